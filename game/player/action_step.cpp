// The player's action step: the movement, then one fixed list of situations. The first situation that
// applies shows its prompt, reads the buttons and as a rule ends the frame, so the list is also the
// order of priority: a situation earlier on hides every later one from that frame's clicks.
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/player/action_frame.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/trump.h"

namespace {

// While the card game runs it owns the buttons; on the player's turn A plays, B passes, R quits.
void cardGameTurn(Character& player, trump& game) {
  const bool myTurn = game.playerNo == 0 && game.state == trumpRules::kTurn;
  const std::string status = game.status2 + "\n" + game.status;
  if (!myTurn) {
    player.showActionText2(status);
    return;
  }
  player.showActionText2(status + "\n(A)出牌 (B)跳过 (R)取消游戏");
  Main& m = *player.main;
  if (m.buttonA()) game.dropCard();
  else if (m.buttonB())
    game.passCard();
  else if (m.buttonR())
    game.endGame();
}

}  // namespace

void Character::actionUpkeep() {
  if (Main::isZombie) clearMurderNo(no);
  if (informationWindow && informationNo >= 0) information(informationNo);
  if (main->isGunUse && (!isAimWeapon() || isCrouch || isMobile || isJump || isJump2)) AimWeaponOff();
}

ActionFrame Character::nearestForAction() {
  if (lookableNearestNo >= 0 && !Main::objectAt(lookableNearestNo)) lookableNearestNo = GetNearest0(nearest::living);
  ActionFrame f;
  const engine::SceneObject* nearestBody = lookableNearestNo >= 0 ? Main::objectAt(lookableNearestNo).get() : nullptr;
  if (!nearestBody) return f;
  f.nearestNo = lookableNearestNo;
  f.noNearest = false;
  f.nearestDistance = engine::distance(transform().position(), nearestBody->transform().position());
  return f;
}

void Character::Player2() {
  if (Main::isGameOver) return;
  Main& m = *main;
  PlayerControl();
  actionUpkeep();

  if (kind::isZombie(type)) {
    zombiePlayerLine();
    return;
  }
  flightLine();
  handHoldingLine();
  if (isMobile) {
    ridingControls();
    return;
  }
  if (m.MiniGameMode == 1 && m.trumpGame) {
    cardGameTurn(*this, *m.trumpGame);
    return;
  }

  // The windows: a handled button ends the frame; with none the frame goes on to the window guard.
  if (itemWindow && holdItem && itemWindowLine()) return;
  if (lockerWindow && lockerWindowLine()) return;
  if (conversationRequestLine()) return;
  if (m.useDynamite && !holdItem && dynamiteLine()) return;
  if (isCommunicate && !(m.talkWindow && m.talkWindow->activeSelf())) talkWindowSetUp();
  if (isCommunicate) return;
  if (m.talkWindow && m.talkWindow->activeSelf()) m.talkWindow->setActive(false);
  if (itemWindow || lockerWindow) return;
  if (!messageWindow && PanelImage) PanelImage->setEnabled(false);
  if (phoneLine()) return;

  buttonLegend();
  if (ghostGiftLine()) return;
  if (heldWeaponLine()) return;
  if (rumourLine()) return;

  ActionFrame f = nearestForAction();
  if (personAttackLine(f)) return;
  if (swingLine(f)) return;
  flightStartLine();
  if (placesInReachLine(f)) return;
  if (furnitureLine(f)) return;
  if (trayAndPurchaseLine(f)) return;

  if (chairLine(f)) return;
  if (isSki) {
    skiBoardOffLine();
    return;
  }
  if (barberLine(f)) return;
  if (toyPickUpLine(f)) return;
  if (itemPickUpLine(f)) return;
  if (petsAndBodiesLine(f)) return;
  if (serveCustomerLine(f)) return;
  if (sleepingPersonLine(f)) return;
  // Astride a person, getting off stands for everything after; dragging a body, its drop and throw
  // stands for the dropping and everything after it.
  if (isStraddle >= 0) {
    getOffAstrideLine(f);
    return;
  }
  if (personInReachLine(f)) return;
  if (isDrag >= 0) {
    dragDropLine(f);
    return;
  }
  if (dropCarriedLine(f)) return;
  if (drinkAndFoodCounterLine(f)) return;
  if (rideExitLine(f)) return;
  if (goHomeLine(f)) return;  // only near the school's arrival point
  if (toiletAndSeatLine(f)) return;
  if (roomPointLine(f)) return;
  freeSeatAndPoseLine(f);
}
