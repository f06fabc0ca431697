// The end of the player's action step: the free seats the people share, the player's own locker, the
// B button's poses (crouch, bath, kneel, lie, sleep) and, last of all, the bag and item prompts.
#include <string>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/locker_window.h"

using engine::Vec3;

namespace {

constexpr float kSeatReach = 1;   // a free seat is offered under this
constexpr float kHolderNear = 3;  // a holder further from the seat than this has given it up
constexpr float kLockerReach = 1;
constexpr int kLastPose = 5;        // sitType 0 stands; 1 crouch, 2 bath, 3 kneel, 4 lie, 5 sleep
constexpr int kFirstGatedPose = 3;  // with the content gate closed the cycle stops short of these
const Vec3 kDoorOpenAt(0.015f, 0, 0.523f);
const Vec3 kDoorOpenTurn(0, 90, 0);
// The shield held low while crouching, up at the chest while standing.
const Vec3 kShieldCrouchAt(-0.143f, 0.589f, 0.106f), kShieldCrouchTurn(-52, -19.4f, 5.97f);
const Vec3 kShieldStandAt(-0.216f, 0.065f, 0.2f), kShieldStandTurn(0, -39.5f, 0);
// The controller's capsule: low while crouching.
constexpr float kCrouchHeight = 0.15f, kStandHeight = 1.2f;
const Vec3 kCrouchCentre(0, 0.2f, 0), kStandCentre(0, 0.6f, 0);

// The nearest free seat under a metre (the lower number on a tie), -1 for none.
int freeSeatInReach(const Character& player, const Main& m) {
  int best = -1;
  float bestDistance = kSeatReach;
  for (int j = 0; j < static_cast<int>(m.freeSeat.size()); ++j) {
    const engine::SceneObject* seat = m.freeSeat[j].get();
    if (!seat) continue;
    const float d = engine::distance(seat->transform().position(), player.transform().position());
    if (d < bestDistance) {
      best = j;
      bestDistance = d;
    }
  }
  return best;
}

// A holder who walked more than 3 m from the seat has given it up: the seat is freed and the holder
// chooses anew in free time.
void freeAbandonedSeat(Main& m, int j) {
  if (j >= static_cast<int>(m.FreeSeats.size())) return;
  const int holder = m.FreeSeats[j];
  if (holder < 0) return;
  Character* p = Main::personAt(holder);
  if (!p) {
    engine::log::once("seat holder gone " + std::to_string(j),
                      "free seat " + std::to_string(j) + " is held by #" + std::to_string(holder) + ", who is gone");
    return;
  }
  if (engine::distance(p->transform().position(), m.freeSeat[j]->transform().position()) <= kHolderNear) return;
  p->state = Character::st::freetime;
  p->newGoal();
  m.FreeSeats[j] = -1;
}

void takeFreeSeat(Character& player, Main& m, int j) {
  const engine::Transform& seat = m.freeSeat[j]->transform();
  player.gunDrop();
  player.playSound(m.se22);
  player.transform().setPosition(seat.position());
  animFloat(player.anim, "speed", 0);
  animBool(player.anim, "Crouch", false);
  player.isCrouch = false;
  player.isSitdown = true;
  animBool(player.anim, "SitDown", true);
  animBool(player.anim, "SitDown2", false);
  animBool(player.anim, "SitDown3", false);
  player.transform().setRotation(seat.rotation());
  if (j < static_cast<int>(m.FreeSeats.size()) && j < static_cast<int>(m.sittingSeat.size())) {
    m.FreeSeats[j] = player.no;
    m.sittingSeat[j] = -1;
  }
  player.updateSeat();
}

void openLocker(Character& player) {
  player.gunDrop();
  player.playSound(player.main->se22);
  if (auto door = locker_window::door(player)) {
    door->transform().setLocalEulerAngles(kDoorOpenTurn);
    door->transform().setLocalPosition(kDoorOpenAt);
  }
  player.lockerWindow = true;
  if (player.PanelImage) player.PanelImage->setEnabled(true);
}

void standPose(Character& p) {
  p.isCrouch = false;
  animBool(p.anim, "Sleep", false);
  animBool(p.anim, "Bath", false);
  animBool(p.anim, "Crouch", false);
  animFadeNow(p.anim, "idle");
}

// The pose for the cycle's position; `gateOpen` gives pose 2 the bath, else a kneel.
void takePose(Character& p, int pose, bool gateOpen) {
  switch (pose) {
    case 1:
      p.isCrouch = true;
      animFadeNow(p.anim, "idle");
      animBool(p.anim, "Crouch", true);
      animBool(p.anim, "Bath", false);
      p.isPoseDanceAnime = false;
      return;
    case 2:
      p.isCrouch = false;
      animFadeNow(p.anim, "idle");
      animBool(p.anim, "Crouch", false);
      if (gateOpen) {
        animBool(p.anim, "Bath", true);
      } else {
        animFadeNow(p.anim, "Seiza");
        p.isPoseDanceAnime = true;
      }
      return;
    case 3:
    case 4:
      p.isCrouch = false;
      animBool(p.anim, "Crouch", false);
      animBool(p.anim, "Bath", false);
      animFadeNow(p.anim, pose == 3 ? "Seiza" : "Sleep2");
      p.isPoseDanceAnime = true;
      if (pose == 3) p.loverComeOn();
      return;
    case 5:
      animFadeNow(p.anim, "idle");
      p.isCrouch = false;
      animBool(p.anim, "Crouch", false);
      animBool(p.anim, "Bath", false);
      animBool(p.anim, "Sleep", true);
      return;
    default: standPose(p);
  }
}

// The shield and the controller's capsule follow the crouch.
void fitToCrouch(Character& p) {
  if (p.holdItem && p.holdItem->name() == "shield") {
    p.holdItem->transform().setLocalPosition(p.isCrouch ? kShieldCrouchAt : kShieldStandAt);
    p.holdItem->transform().setLocalEulerAngles(p.isCrouch ? kShieldCrouchTurn : kShieldStandTurn);
  }
  if (!p.cc || !p.cc->enabled()) return;
  animBool(p.anim, "Crouch", p.isCrouch);
  p.cc->setHeight(p.isCrouch ? kCrouchHeight : kStandHeight);
  p.cc->setCentre(p.isCrouch ? kCrouchCentre : kStandCentre);
}

void nextPose(Character& p) {
  const bool gateOpen = p.main->caniOS();
  p.sitType = p.sitType >= kLastPose ? 0 : p.sitType + 1;
  if (!gateOpen && p.sitType >= kFirstGatedPose) p.sitType = 0;
  takePose(p, p.sitType, gateOpen);
  fitToCrouch(p);
}

void equipStored(Character& p) {
  const std::string stored = p.holdItem2->name();
  if (stored == "Anbumask" || stored == "Anbumask2") p.clearMurderNo(p.no);
  p.isItemHave = p.isItemHave2;
  p.isItemHave2 = -1;
  p.holdItem = p.holdItem2;
  p.holdItem2 = {};
  p.itemEquipRightHand(p.holdItem.get());
  if (p.isAimWeapon()) p.AimWeaponOn();
}

}  // namespace

void Character::freeSeatAndPoseLine(ActionFrame&) {
  Main& m = *main;
  if (const int j = freeSeatInReach(*this, m); j >= 0) {
    freeAbandonedSeat(m, j);
    showActionText1(Main::pickText("(A)Sit down", "(A)坐下"));
    if (m.buttonA()) takeFreeSeat(*this, m, j);
    return;
  }
  if (myLocker && !lockerWindow &&
      engine::distance(myLocker->transform().position(), transform().position()) < kLockerReach) {
    showActionText1("(A)Open MyLocker");
    if (m.buttonA()) openLocker(*this);
    return;
  }
  if (m.buttonB()) {
    nextPose(*this);
    return;
  }
  if (!holdItem && holdItem2 && Main::isBag(holdItem2.get()) && !m.emptyInventory()) {
    showActionText2(Main::pickText("(A)take out of bag", "(A)从包里拿出来"));
    if (m.buttonA()) {
      playSound(m.se22);
      m.rotateInventory();
    }
    return;
  }
  if (holdItem && !itemWindow && !isStateEat) {
    showActionText2(Main::pickText("(A)Item Menu", "(A)道具菜单"));
    if (m.buttonA()) {
      playSound(m.se22);
      itemWindow = true;
      if (PanelImage) PanelImage->setEnabled(true);
    }
    return;
  }
  if (!holdItem && holdItem2 && !isStateEat) {
    showActionText2(Main::pickText("(A)Item equip", "(A)道具装备"));
    if (m.buttonA()) {
      playSound(m.se22);
      equipStored(*this);
    }
  }
}
