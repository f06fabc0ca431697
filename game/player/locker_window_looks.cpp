// The look steps of the locker window and the door of the player's locker.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/player/locker_window.h"
#include "game/schedule/school_day.h"

namespace locker_window {

namespace {

constexpr int kFemale = 0;
constexpr int kBoysCostumes = 11;
constexpr int kGirlsLastPlainCostume = 12, kGirlsFirstShopCostume = 30;
constexpr int kBoysHairColors = 5, kGirlsHairColors = 13;
constexpr int kBoysEyeColors = 8, kGirlsEyeColors = 13;
constexpr int kBoysHairStyles = 4;
constexpr int kGirlsLastPlainHair = 16, kGirlsFirstLongHair = 32, kGirlsLastHair = 33;
constexpr int kGlasses = 5;
constexpr float kTurnSeconds = 1.4f;  // the "Roll" on the spot before the new clothes show

// The count is one past the last value: with 11 costumes, 10 is kept and 11 becomes 0.
int wrap(int next, int count) { return next >= count ? 0 : next; }

}  // namespace

// The jump over the gap comes before the limit, so a girl's 12 becomes 30 and is then checked: if
// her body's last costume is below 30, she goes back to 0. For models 0 and 1 the limit is the
// last valid number, for model 2 it is a count, hence the two forms of the test.
int nextCostume(const Character& player, const Main& director) {
  int c = player.cosNo + 1;
  if (player.sex != kFemale) return wrap(c, kBoysCostumes);
  if (c == kGirlsLastPlainCostume + 1) c = kGirlsFirstShopCostume;
  switch (player.model) {
    case 0: return c > director.cosNoMax ? 0 : c;
    case 1: return c > director.cosNoMax1 ? 0 : c;
    case 2: return wrap(c, static_cast<int>(director.naokoMaterials.size()));
    default: return c;
  }
}

int nextHairColor(int sex, int hairColor) {
  return wrap(hairColor + 1, sex == kFemale ? kGirlsHairColors : kBoysHairColors);
}

int nextEyeColor(int sex, int eyeColor) {
  return wrap(eyeColor + 1, sex == kFemale ? kGirlsEyeColors : kBoysEyeColors);
}

// A girl's steps run 15, 16, 32, 33, 1; style 0 leads to 1 but is not reached again.
int nextHairStyle(int sex, int hairNo) {
  if (sex != kFemale) return wrap(hairNo + 1, kBoysHairStyles);
  if (hairNo == kGirlsLastPlainHair) return kGirlsFirstLongHair;
  if (hairNo == kGirlsLastHair) return 1;
  return hairNo + 1;
}

int nextGlasses(int megane) { return wrap(megane + 1, kGlasses); }

// Locker names count from 1 and player numbers from 0, so player 0 has locker1. The result is
// empty when the scene lacks the door, which is logged once per path.
engine::Ref<engine::SceneObject> door(const Character& player) {
  const std::string path = player.sex != kFemale
                               ? std::string("/SCHOOL_ALL/Menslockers/locker1/door")
                               : "/SCHOOL_ALL/lockers/locker" + std::to_string(player.no + 1) + "/door";
  engine::Ref<engine::SceneObject> found = engine::find(path);
  if (!found) engine::log::once("locker door " + path, "the player's locker has no door " + path);
  return found;
}

void shutDoor(const Character& player) { school_day::closeDoor(door(player)); }

// The costume number changes at once but the clothes follow after the turn, so another press
// during the turn steps on from the new number. The change is scheduled even without an animator.
void changeCostume(Character& player) {
  if (!player.main) return;
  player.playSound(player.main->se22);
  player.cosNo = nextCostume(player, *player.main);
  if (player.anim) {
    player.anim->applyRootMotion = true;
    player.anim->setTrigger("Roll");
  }
  player.callLater(&Character::delayedChange, kTurnSeconds);
}

}  // namespace locker_window
