// The player's right hand: a kinematic body with the joints a dragged body is tied to.
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "game/person/character.h"

void Character::playerRightHandSetJoint() {
  if (!playerRightHand) return;
  engine::SceneObject& hand = *playerRightHand;
  // A new body rebinds the hand once more; its parts are made only the first time.
  if (hand.getComponent<engine::CharacterJoint>()) return;
  auto* body = hand.getComponent<engine::RigidBody>();
  if (!body) body = hand.addComponent<engine::RigidBody>();
  body->setKinematic(true);
  hand.addComponent<engine::FixedJoint>();
  auto* joint = hand.addComponent<engine::CharacterJoint>();
  joint->setAxis(engine::Vec3(1, 0, 0));
  joint->setSwingAxis(engine::Vec3(0, 0, 1));
  joint->setTwistLimits(-30, 30);
  joint->setSwingLimits(0, 0);
  joint->setEnableCollision(false);
  // A body dragged by a running player stays at the hand instead of trailing behind it.
  joint->setEnableProjection(true);
}
