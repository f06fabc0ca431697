// The player dragging a body by one of its parts: the part is put into the right hand and held
// there by the hand's character joint until it lets go.
#include <string>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"

void Character::dragConnect(int no2, const std::string& part) {
  dragPart = part;
  engine::log::debug("drag=" + part);
  Character* body = Main::personAt(no2);
  if (!body || !playerRightHand) return;
  engine::SceneObject* root = body->mecanim ? body->mecanim.get() : &body->object();
  engine::SceneObject* bone = engine::findDeepByName(root, part);
  if (!bone) bone = engine::findDeepByNamePart(root, part);
  // A joint given no body would hold the hand to the world.
  if (!bone) {
    engine::log::warn("dragConnect : no part " + part + " on person " + std::to_string(no2));
    return;
  }
  auto* rb = bone->getComponent<engine::RigidBody>();
  if (!rb) {
    engine::log::warn("dragConnect : rb=null error");
    return;
  }
  engine::Collider* collider = bone->getComponent<engine::CapsuleCollider>();
  if (!collider) collider = bone->getComponent<engine::BoxCollider>();
  if (collider) collider->setTrigger(true);
  engine::Transform& t = body->transform();
  t.setRotation(transform().rotation() * engine::euler(0, 0, 180));
  t.setPosition(t.position() + playerRightHand->transform().position() - bone->transform().position());
  if (auto* joint = playerRightHand->getComponent<engine::CharacterJoint>()) joint->setConnectedBody(rb);
}

void Character::dragDisConnect(int no2) {
  if (no2 < 0) return;
  if (playerRightHand) {
    if (auto* joint = playerRightHand->getComponent<engine::FixedJoint>()) joint->setConnectedBody(nullptr);
    if (auto* joint = playerRightHand->getComponent<engine::CharacterJoint>()) joint->setConnectedBody(nullptr);
  }
  if (auto body = Main::objectAt(no2))
    if (auto* part = engine::findDeepByName(body.get(), dragPart))
      if (auto* rb = part->getComponent<engine::RigidBody>()) rb->setConstraints(engine::kFreezeNone);
}
