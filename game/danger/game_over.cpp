// The game-over screens shown every frame until A starts the scene afresh: the arrest of a living
// player with its reason, and the death of the player.
#include <iterator>
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/adverts.h"
#include "game/ui/game_over_line.h"

namespace {

constexpr float kLanding = 2;  // metres a player caught in flight drops at once

// What the arrest screen names the capture reason.
std::string reasonText(int reason) {
  static const char* const kReasons[] = {"违反", "接吻", "侵入厕所", "武器使用", "窃盗", "更衣室入侵"};
  if (reason < 0 || reason >= static_cast<int>(std::size(kReasons))) return "不明";
  return kReasons[reason];
}

void putAwayScopeAndPhone(Main& m) {
  m.isSniper = false;
  if (m.ScopeFrame) m.ScopeFrame->setEnabled(false);
  if (m.SmartPhoneFrame) m.SmartPhoneFrame->setEnabled(false);
}

void hideTalkWindowOutsideTalk(Main& m, const Character& player) {
  if (m.talkWindow && m.talkWindow->activeSelf() && !player.isCommunicate) m.talkWindow->setActive(false);
}

// The Chinese screens ask the host for the losing advert once per game over.
void askLosingAdvertOnce(Character& player) {
  if (player.isDie) return;
  OpenAD::Instance().YSAD("OpenLose", true);
  player.isDie = true;
}

// The screen's words on the action line, drawn large while the game is over.
void showOverLine(Character& player, const std::string& text) {
  player.showActionText1(text);
  if (player.ActionText1) game_over_line::showLarge(*player.ActionText1);
}

void tryAgainOnA(const Main& m) {
  if (m.buttonA()) engine::Scene::current().requestReload();
}

}  // namespace

void Character::GameOver() {
  Main* m = main.get();
  if (m) {
    hideTalkWindowOutsideTalk(*m, *this);
    putAwayScopeAndPhone(*m);
  }
  BaloonUpdate();
  playerStatusUpdate();
  if (!isMobile && isJump && cc && cc->enabled()) {
    isJump = false;
    if (anim) anim->setInteger("FlyMove", 0);
    cc->move(engine::Vec3(0, -kLanding, 0));
  }
  if (Main::English) {
    showOverLine(*this, "GAME OVER\nYou were Arrested\n(A)Try Again");
  } else {
    showOverLine(*this, "游戏结束\n你被抓住了(" + reasonText(captureReason) + ")\n(A)开始");
    askLosingAdvertOnce(*this);
  }
  if (m) tryAgainOnA(*m);
}

void Character::GameOver2() {
  Main* m = main.get();
  playerStatusUpdate();
  if (m) {
    putAwayScopeAndPhone(*m);
    hideTalkWindowOutsideTalk(*m, *this);
  }
  BaloonUpdate();
  clearMurderNo(playerNo);
  if (m) m->stopSound2();
  showActionText("");
  showActionText2("");
  showActionStatic("");
  showMessage("");
  if (Main::English) {
    showOverLine(*this, "Game over\nYou died\n(A)Try Again");
  } else {
    showOverLine(*this, "游戏结束\n你死了\n(A)重新开始");
    askLosingAdvertOnce(*this);
  }
  if (m) tryAgainOnA(*m);
}
