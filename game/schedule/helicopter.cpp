// A police officer flying the player's helicopter lands it at its pad and leaves it there.
#include <string>

#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

using namespace school_day;

namespace {
constexpr size_t kLandingPlace = 31;
}  // namespace

engine::Routine Character::stateVuruzu2() {
  if (!isMobile || mobileNo != vehicle::helicopter) co_return;
  const Main2* spots = main2.get();
  const ObjectRef pad =
      spots && kLandingPlace < spots->wayPoints.size() ? spots->wayPoints[kLandingPlace] : ObjectRef();
  if (!pad) {
    engine::log::once("helicopter pad", "way point 31 is missing: the police helicopter stays in the air");
    co_return;
  }
  goalPos = pad->transform().position();
  goalNo = -1;
  planWalk(*this);  // the rider flies there
  while (!isGoal && !isGoal2) co_await engine::nextFrame();

  isMobile = false;
  if (main && mobileNo >= 0 && mobileNo < static_cast<int>(main->mobiles.size())) main->mobiles[mobileNo] = -1;
  mobileNo = -1;
  const Character* player = Main::personAt(people::player);
  ObjectRef helicopter = player && vehicle::helicopter < static_cast<int>(player->mobiles.size())
                             ? player->mobiles[vehicle::helicopter]
                             : ObjectRef();
  if (!helicopter || !pad) co_return;
  helicopter->transform().setParent(nullptr, true);
  if (auto* cc = helicopter->getComponent<engine::CharacterController>()) cc->setEnabled(true);
  helicopter->transform().setPosition(pad->transform().position());
}
