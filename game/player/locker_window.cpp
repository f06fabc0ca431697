// The locker window: the player dresses up at the own locker, one look step per button, until A or
// walking away shuts the door.
#include "game/player/locker_window.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

void closeLocker(Character& player) {
  if (player.anim) player.anim->applyRootMotion = false;
  locker_window::shutDoor(player);
  player.lockerWindow = false;
  if (player.PanelImage) player.PanelImage->setEnabled(false);
}

// One look field stepped and put on at once.
void stepLook(Character& player, int& field, int next) {
  player.playSound(player.main->se22);
  field = next;
  player.callLater(&Character::delayedChange, 0);
}

}  // namespace

bool Character::lockerWindowLine() {
  if (!main) return false;
  Main& m = *main;
  if (!myLocker) engine::log::once("lockerWindow/noLocker", "the player has no locker: the locker window shuts");
  if (!myLocker || engine::distance(transform().position(), myLocker->transform().position()) > locker_window::kReach) {
    closeLocker(*this);
    return true;
  }
  showActionText1(Main::pickText("(A)Cancel (B)Costume (X)HairColor\n (Y)EyeColor (R)HairStyle (L)EyeGlasses",
                                 "(A)取消 (B)服装 (X)发色 \n(Y)瞳色 (R)发型 (L)眼镜"));
  if (m.buttonA()) {
    playSound(m.se22);
    closeLocker(*this);
  } else if (m.buttonB()) {
    locker_window::changeCostume(*this);
  } else if (m.buttonX()) {
    stepLook(*this, hairColor, locker_window::nextHairColor(sex, hairColor));
  } else if (m.buttonY()) {
    stepLook(*this, eyeColor, locker_window::nextEyeColor(sex, eyeColor));
  } else if (m.buttonL()) {
    stepLook(*this, megane, locker_window::nextGlasses(megane));
  } else if (m.buttonR()) {
    stepLook(*this, hairNo, locker_window::nextHairStyle(sex, hairNo));
  } else {
    return false;
  }
  return true;
}
