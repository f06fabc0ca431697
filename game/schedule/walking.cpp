// Walks a routine yields in the middle of its own steps; each ends only when the person is there, and
// is then put exactly on the spot. A rider on a deck walks in the deck's own coordinates and has
// stopped on its spot already: the world point would pull it off the floor it rides.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
constexpr float kStuckPause = 2;  // real seconds before a stuck walk is planned again
constexpr float kBiasRadius = 1;
}  // namespace

engine::Routine Character::gotoPos(engine::Vec3 target) {
  while (true) {
    goal = {};
    goalNo = -1;
    goalPos = target;
    planWalk(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal) {
      if (!isBus) object().transform().setPosition(target);
      co_return;
    }
    wait = true;
    co_await engine::waitSeconds(kStuckPause);
    wait = false;
  }
}

engine::Routine Character::gotoPosBias(engine::Vec3 target) {
  engine::Vec3 spread = getEscapePos(kBiasRadius) - object().transform().position();
  spread.y = 0;  // to the side only: the person ends at the target's height
  co_await startRoutine(gotoPos(target + spread));
}

namespace {
void standUp(Character& person) {
  person.isCrouch = false;
  person.isSitdown = false;
  standUpAnimator(person);
  if (person.anim) person.anim->setBool("Crouch", false);
}

void planMove(Character& person, const engine::Vec3& target) {
  person.goalNo = -1;
  person.goal = {};
  person.goalPos = target;
  planWalk(person);
  standUp(person);
}
}  // namespace

engine::Routine Character::move(ObjectRef target) {
  if (!target) {
    engine::log::warn("#" + std::to_string(no) + " was sent to walk to a place that is not there");
    co_return;
  }
  planMove(*this, target->transform().position());
  while (true) {
    co_await engine::nextFrame();
    if (!target) {
      engine::log::warn("#" + std::to_string(no) + " stops walking: the place it walked to was removed");
      co_return;
    }
    if (isGoal) {
      if (!isBus)
        object().transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
      co_return;
    }
    if (isGoal2) planMove(*this, target->transform().position());
  }
}

engine::Routine Character::move(engine::Vec3 target, engine::Quat rotation) {
  planMove(*this, target);
  while (true) {
    co_await engine::nextFrame();
    if (isGoal) {
      if (!isBus) object().transform().setPositionAndRotation(target, rotation);
      co_return;
    }
    if (isGoal2) planMove(*this, target);
  }
}
