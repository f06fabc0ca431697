// Standing on a ski board, and the board under the player: the player stands fixed on it, the stick
// turns it toward where it points as seen from the camera and pushes it along, hard from a slow start
// and gently at speed.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

using engine::Vec3;

namespace {
constexpr float kTurnRate = 10;
constexpr float kPace = 3.5f;  // speed per unit of stick pressure, and the speed from kTopFrom on
constexpr float kTopFrom = 3;
constexpr float kSlowBelow = 5;  // board speed in m/s
constexpr float kSlowPush = 16, kFastPush = 3.5f;
}  // namespace

void Character::standOnBoard(engine::SceneObject& board, const Vec3& feet) {
  transform().setParent(&board.transform(), false);
  transform().setLocalPosition(feet);
  transform().setLocalRotation(engine::kIdentity);
  for (engine::RigidBody* rb : board.getComponentsInChildren<engine::RigidBody>()) rb->setCollisionFamily(&object());
}

void Character::onPhysicsStep() {
  if (no != people::player || !isSki || freeze || !skiRb || isDead) return;
  const float step = engine::Time::physicsStep();
  skiRb->setAngularVelocity(Vec3(0));
  transform().setLocalPosition(Vec3(0));
  transform().setLocalRotation(engine::kIdentity);
  isJump = false;
  if (anim) anim->setInteger("FlyMove", 0);
  if (ax == 0 && ay == 0) return;

  const engine::Transform* cam = cameraTransform ? &cameraTransform->transform() : nullptr;
  const Vec3 direction =
      (cam ? cam->right() : engine::vec3::right) * ax + (cam ? cam->forward() : engine::vec3::forward) * ay;
  const float yaw = engine::eulerAngles(engine::lookRotation(direction)).y;
  engine::Transform& board = *transform().root();
  board.setRotation(engine::lerp(board.rotation(), engine::euler(0, yaw, 0), kTurnRate * step));

  speed = (ax * ax + ay * ay) * kPace;
  if (speed >= kTopFrom) speed = kPace;
  const float push = engine::length(skiRb->velocity()) < kSlowBelow ? kSlowPush : kFastPush;
  skiRb->addForce(board.forward() * speed * push * step, engine::ForceMode::VelocityChange);
}
