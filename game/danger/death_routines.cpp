// The death routines: the body drops what it holds, becomes a ragdoll and is thrown by the blow;
// the bloody one leaves a pool of blood where the hips were, and another two frames later.
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/body_bones.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr const char* kBloodPool = "Blood";

// What a death forgets at once: goals, rumours and the crime it saw.
void forgetAll(Character& p) {
  p.goalNo = -1;
  p.goodRumorNo = p.badRumorNo = -1;
  p.reportNo = -1;
  p.goal = nullptr;
  p.isGoal = true;
  p.emotion -= 100;
  p.deadNo = p.murderNo = -1;
}

void dropAll(Character& p) {
  p.ItemDrop();
  p.ItemDrop2();
}

// The blow: along the push and half as much upwards, on the hips and the torso of the new ragdoll.
void throwBody(Character& p, engine::Vec3 push, float power) {
  const engine::Vec3 impulse = push * power + engine::vec3::up * power * 0.5f;
  for (engine::RigidBody* rb : {hipBody(p), torsoBody(p)})
    if (rb) rb->addForce(impulse, engine::ForceMode::Impulse);
}

void hideBalloon(Character& p) {
  if (!kind::isSpawnedZombie(p.type) && p.Baloon) p.Baloon->setActive(false);
}

}  // namespace

engine::Routine Character::stateBlood(engine::Vec3 push, float attackPower, float delay) {
  // The body falls from the next frame on, or once the delay is over.
  if (delay > 0) co_await engine::waitSeconds(delay);
  else
    co_await engine::nextFrame();
  forgetAll(*this);
  dropAll(*this);
  engine::SceneObject* hips = hipBone(*this);
  const engine::Vec3 bloodPlace = hips ? hips->transform().position() : transform().position();
  if (cc && cc->enabled()) cc->setEnabled(false);
  if (anim && anim->enabled()) anim->setEnabled(false);
  if (agent) {
    agent->updatePosition = false;
    agent->updateRotation = false;
    if (agent->enabled()) agent->setEnabled(false);
  }
  hideBalloon(*this);
  const bool bleeds = Main::BloodOk && !kind::isSpawnedZombie(type);
  if (bleeds && !isIced && !isRocked) engine::Templates::create(kBloodPool, bloodPlace);
  restoreRagDoll(no, false, false);
  co_await engine::nextFrame();

  throwBody(*this, push, attackPower);
  UpdateStatusName();
  hideBalloon(*this);
  if (!bleeds) co_return;
  co_await engine::nextFrame();
  engine::Templates::create(kBloodPool, bloodPlace);
}

engine::Routine Character::stateNoBlood(engine::Vec3 push, float attackPower, float delay) {
  if (delay > 0) co_await engine::waitSeconds(delay);
  else
    co_await engine::nextFrame();
  forgetAll(*this);
  dropAll(*this);
  restoreRagDoll(no, false, false);
  co_await engine::nextFrame();
  throwBody(*this, push, attackPower);
}
