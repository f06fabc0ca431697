// A police officer and the player's helicopter: it walks to the helicopter and gets in, and later flies
// it to its landing place and leaves it standing there.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

using namespace school_day;

namespace {
constexpr size_t kLandingPlace = 31;
constexpr float kWalkPace = 3, kFlyPace = 4;
const engine::Vec3 kSeat(0, -0.9f, -1.223f);  // where the helicopter hangs below its pilot

// The player's helicopter; none when the player has none.
ObjectRef helicopter() {
  const Character* player = Main::personAt(people::player);
  return player && vehicle::helicopter < static_cast<int>(player->mobiles.size()) ? player->mobiles[vehicle::helicopter]
                                                                                  : ObjectRef();
}

bool flies(const Character& c) { return c.isMobile && c.mobileNo == vehicle::helicopter; }

// The player, or anybody the director has as its pilot, is in it.
bool taken(const Character& c) {
  const Character* player = Main::personAt(people::player);
  if (player && player->mobileNo == vehicle::helicopter) return true;
  const Main* m = c.main.get();
  return m && vehicle::helicopter < static_cast<int>(m->mobiles.size()) && m->mobiles[vehicle::helicopter] != -1;
}

void setPilot(Character& c, int pilot) {
  Main* m = c.main.get();
  if (m && vehicle::helicopter < static_cast<int>(m->mobiles.size())) m->mobiles[vehicle::helicopter] = pilot;
}

void controllerOn(engine::SceneObject& heli, bool on) {
  if (auto* cc = heli.getComponent<engine::CharacterController>()) cc->setEnabled(on);
}
}  // namespace

engine::Routine Character::stateVuruzu() {
  if (flies(*this) || taken(*this)) co_return;
  ObjectRef heli = helicopter();
  if (!heli) {
    engine::log::once("no helicopter", "the player's helicopter is missing: #" + std::to_string(no) + " stays afoot");
    co_return;
  }
  const int savedGoalNo = goalNo;
  speed = kWalkPace;
  goal = heli;
  goalNo = -1;
  planWalk(*this);
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  // The player may have flown off in it, or the officer got stuck: it stays afoot.
  if (isGoal2 || !heli || taken(*this)) {
    goalNo = savedGoalNo;
    co_return;
  }

  speed = kFlyPace;
  if (anim) anim->setBool("SitDown", true);
  isSitdown = true;
  controllerOn(*heli, false);
  heli->transform().setParent(&transform(), false);
  heli->transform().setLocalPosition(kSeat);
  heli->transform().setLocalRotation(engine::kIdentity);
  isMobile = true;
  mobileNo = vehicle::helicopter;
  setPilot(*this, no);
  BikeZenrin = FindDeep(heli.get(), "Special_Forces_Helicopter_mainrotor8");
  BikeKourin = FindDeep(heli.get(), "Special_Forces_Helicopter_backrotor8");
  goalNo = savedGoalNo;
}

engine::Routine Character::stateVuruzu2() {
  if (!flies(*this)) co_return;
  const ObjectRef pad = wayPoint(*this, kLandingPlace);
  if (!pad) {
    engine::log::once("helicopter pad", "way point 31 is missing: the police helicopter stays in the air");
    co_return;
  }
  goalPos = pad->transform().position();
  goalNo = -1;
  planWalk(*this);  // the rider flies there
  while (!isGoal && !isGoal2) co_await engine::nextFrame();

  isMobile = false;
  setPilot(*this, -1);
  mobileNo = -1;
  ObjectRef heli = helicopter();
  if (!heli) co_return;
  heli->transform().setParent(nullptr, true);
  controllerOn(*heli, true);
  if (pad) heli->transform().setPosition(pad->transform().position());
}
