// The player's chair-lift ride: seated and frozen, the player's top-level object (the ski board when
// on one) glides from one end of the lift to the other, slowing as it comes near.
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
constexpr float kArrived = 2;            // metres from the end, where the ride puts the player on it
constexpr float kGlidePerSecond = 0.3f;  // share of the distance left covered per second of frame time
}  // namespace

engine::Routine Character::moveLift() {
  return rideLift(main ? main->liftStart : nullptr, main ? main->liftGoal : nullptr);
}

engine::Routine Character::moveLift2() {
  return rideLift(main ? main->liftGoal : nullptr, main ? main->liftStart : nullptr);
}

engine::Routine Character::rideLift(ObjectRef from, ObjectRef to) {
  if (!from || !to) {
    engine::log::warn("The chair lift's ends are missing: no ride");
    co_return;
  }
  ObjectRef top = object().root();
  top->transform().setPosition(from->transform().position());
  freeze = true;
  // On a ski board the board is the top-level object; it rides along held still.
  engine::Ref<engine::RigidBody> board = isSki ? top->getComponent<engine::RigidBody>() : nullptr;
  if (board) board->setKinematic(true);
  if (anim) anim->setBool("SitDown", true);
  for (bool first = true;; first = false) {
    if (!top || !to) co_return;
    engine::Transform& t = top->transform();
    const engine::Vec3 end = to->transform().position();
    if (!first && engine::distance(t.position(), end) < kArrived) {
      t.setPosition(end);
      if (anim) anim->setBool("SitDown", false);
      if (board) board->setKinematic(false);
      freeze = false;
      co_return;
    }
    t.setPosition(engine::lerp(t.position(), end, engine::Time::frameTime() * kGlidePerSecond));
    co_await engine::nextFrame();
  }
}
