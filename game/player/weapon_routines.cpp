// What leaves the player's hand: the spray can's fire, throwing knives, arrows and the wand's spell.
#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr int kMaxFires = 20;
constexpr float kFireAhead = 2, kFireUp = 0.8f;
constexpr float kLaunchUp = 1, kLaunchAhead = 0.3f;
constexpr float kFlightSpeed = 10;
const Vec3 kKnifeSpin(0, 5, 0);
constexpr float kKnifeMaxSpin = 20;
constexpr float kBowTurn = 90;
constexpr float kBowHeldFor = 4;  // the bow stays sideways this many delays after the shot

// Chest high, just in front of the body: where knives, arrows and spells start.
Vec3 launchPoint(const Character& shooter) {
  const engine::Transform& t = shooter.transform();
  return t.position() + Vec3(0, kLaunchUp, 0) + t.forward() * kLaunchAhead;
}

// The aim point, or straight ahead for a shooter that has none.
Vec3 aimPoint(const Character& shooter, const Vec3& from) {
  if (shooter.gunTarget) return shooter.gunTarget->transform().position();
  return from + shooter.transform().forward();
}

Vec3 directionTo(const Vec3& from, const Vec3& to, const Vec3& otherwise) {
  const Vec3 d = to - from;
  return engine::length(d) > 1e-5f ? engine::normalized(d) : otherwise;
}

void trigger(Character& c, const char* name) {
  if (c.anim) c.anim->setTrigger(name);
}

// One taken from the bundle in hand; the count shown follows it.
void takeOneFromBundle(Main& m, Character& shooter) {
  ball2* bundle = shooter.holdItem ? shooter.holdItem->getComponent<ball2>() : nullptr;
  if (!bundle) return;
  --bundle->zansu;
  m.zanKnife = bundle->zansu;
}

// A knife or an arrow made at the launch point, flying straight at the aim point on its own solid collider.
engine::Ref<engine::SceneObject> launch(const char* resource, Character& shooter) {
  const Vec3 from = launchPoint(shooter);
  auto ob = engine::Templates::create(resource, from, engine::kIdentity);
  if (!ob) return ob;
  removeCloneSuffix(ob.get());
  const Vec3 to = aimPoint(shooter, from);
  ob->transform().lookAt(to);
  if (auto* solid = ob->getComponent<engine::Collider>()) solid->setTrigger(false);
  if (auto* body = ob->getComponent<engine::RigidBody>()) {
    body->setUseGravity(false);
    body->setKinematic(false);
    body->setVelocity(directionTo(from, to, shooter.transform().forward()) * kFlightSpeed);
  }
  return ob;
}

void setFlight(engine::SceneObject& ob, int owner, float lifeTimer) {
  if (auto* b = ob.getComponent<ball2>()) {
    b->timer = lifeTimer;
    b->owner = owner;
    b->zansu = 1;
  }
}

}  // namespace

engine::Routine Main::FireSystem() {
  Character* player = personAt(playerNo);
  if (player && FireCount < kMaxFires) {
    const engine::Transform& t = player->transform();
    if (auto fire = engine::Templates::create("fire", t.position() + t.forward() * kFireAhead + Vec3(0, kFireUp, 0)))
      removeCloneSuffix(fire.get());
  }
  co_await engine::nextFrame();
}

engine::Routine Main::setThrowingKnife(int no2, float delay, float lifeTimer) {
  Character* shooter = personAt(no2);
  if (!shooter) co_return;
  trigger(*shooter, "Swing3");
  takeOneFromBundle(*this, *shooter);
  co_await engine::waitSeconds(delay);

  shooter = personAt(no2);
  if (!shooter) co_return;
  shooter->playSound(se39);
  auto knife = launch("ThrowingKnife", *shooter);
  if (knife) {
    if (auto* body = knife->getComponent<engine::RigidBody>()) {
      body->addTorque(kKnifeSpin, engine::ForceMode::Force);
      body->setMaxAngularVelocity(kKnifeMaxSpin);
    }
  }
  shooter->setNowSwing();
  // The empty bundle leaves the hand with its last knife; whatever else is in hand by now stays.
  if (shooter->holdItem && shooter->holdItem->name() == "ThrowingKnife") {
    const ball2* bundle = shooter->holdItem->getComponent<ball2>();
    if (bundle && bundle->zansu <= 0) {
      engine::destroy(shooter->holdItem.get());
      shooter->holdItem = nullptr;
      shooter->isItemHave = -1;
    }
  }
  if (knife) setFlight(*knife, no2, lifeTimer);
}

engine::Routine Main::setArrow(int no2, float delay, float lifeTimer) {
  Character* shooter = personAt(no2);
  if (!shooter) co_return;
  shooter->transform().rotate(Vec3(0, kBowTurn, 0));
  trigger(*shooter, "ShootArrow");
  takeOneFromBundle(*this, *shooter);
  co_await engine::waitSeconds(delay);

  shooter = personAt(no2);
  if (!shooter) co_return;
  shooter->playSound(se39);
  if (auto arrow = launch("arrow", *shooter)) setFlight(*arrow, no2, lifeTimer);
  shooter->setNowSwing();
  co_await engine::waitSeconds(kBowHeldFor * delay);

  if ((shooter = personAt(no2))) shooter->transform().rotate(Vec3(0, -kBowTurn, 0));
}

engine::Routine Main::setMagic(int magicType, int no2, float delay, float lifeTimer) {
  co_await engine::waitSeconds(delay);
  Character* caster = personAt(no2);
  if (!caster) co_return;
  caster->setNowSwing();
  auto spell = engine::Templates::create("Effect23");
  if (!spell) co_return;
  removeCloneSuffix(spell.get());
  if (auto* m = spell->getComponent<magic>()) {
    m->owner = no2;
    m->timer = lifeTimer;
    m->type = magicType;
  }
  const Vec3 from = launchPoint(*caster);
  spell->transform().setPosition(from);
  spell->transform().lookAt(aimPoint(*caster, from));
}
