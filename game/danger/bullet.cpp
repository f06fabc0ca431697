// The player's bullet. Its collider starts thin and swells to 0.2 m in 0.15 s, so a shot fired from
// inside a crowd does not hit whoever stands beside the muzzle. Every hit on a person lands: the shot
// clears the victim's damage cool-down first.
#include "game/danger/bullet.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/impact_spark.h"
#include "game/danger/mime.h"
#include "game/danger/shot_names.h"
#include "game/danger/time_bomb.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/goat.h"

namespace {

constexpr float kLife = 16;            // seconds
constexpr float kStartRadius = 0.05f;  // metres
constexpr float kFullRadius = 0.2f;
constexpr float kFarShot = 30;  // metres from where the player stood; from here on a shot hurts less
constexpr float kSparkLife = 2;
constexpr float kAfterHit = 0.2f;     // seconds the shot lingers after a hit
constexpr float kAfterWindow = 0.5f;  // the shards fly while the shot lingers
constexpr float kGoatDamage = 5;
constexpr float kKick = 5;  // the impulse on what the shot pushes, forward and up
constexpr int kBigWindowShards = 20, kSmallWindowShards = 6;

// What a shot flies through without a trace.
bool passes(const std::string& name) {
  return shot_names::isWaterZone(name) ||
         shot_names::isOneOf(name, {"Explosion(Clone)", "GunFire(Clone)", "cartridge", "Bullet", "Ak-47", "UZI",
                                    "Shotgun", "Revolver", "M4_Rifle", "M4_Rifile2", "Pistol"});
}

}  // namespace

void bullet::onStart() {
  col = object().getComponent<engine::CapsuleCollider>();
  if (col) col->setRadius(kStartRadius);
  if (auto player = Main::objectAt(people::player)) shootPos = player->transform().position();
  firstFlag = true;
  timer = kLife;
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void bullet::onFrame() {
  const float dt = engine::Time::frameTime();
  object().transform().translate(fw * dt * speed);
  if (timer > 0) {
    timer -= dt;
  } else {
    engine::destroy(&object());
  }
  if (col && col->radius() < kFullRadius) col->setRadius(col->radius() + dt);
}

void bullet::onTriggerEnter(engine::Collider& other) {
  using namespace shot_names;
  engine::SceneObject& hit = other.object();
  const std::string& name = hit.name();
  engine::SceneObject* root = hit.root();
  const std::string& rootName = root->name();
  engine::Transform& self = object().transform();

  if (isNet(name)) return;
  if (name == "glass") {
    strike();
    return;
  }
  if (passes(name)) return;
  if (rootName == "goat" && firstFlag) {
    firstFlag = false;
    if (auto* goat = root->getComponent<Goat>()) goat->getDamage(kGoatDamage, self.position());
    engine::destroy(&object(), kAfterHit);
    return;
  }
  if (isPlayerBody(rootName) || !firstFlag) return;
  if (isTimeBomb(name)) {
    if (auto* bomb = hit.getComponent<TimeBomb>()) bomb->Explore();
    engine::destroy(&object());
    firstFlag = false;
    return;
  }
  if (isMine(name)) {
    if (auto* mine = hit.getComponent<Mime>()) {
      mine->safetyTimer = 0;
      mine->Explore();
    }
    engine::destroy(&object());
    firstFlag = false;
    return;
  }
  if (isWindow(name)) {
    breakWindow(hit);
    return;
  }
  if (name != "shield" && isComputerPerson(rootName)) {
    if (auto* victim = root->getComponent<Character>()) {
      victim->timer3 = 0;
      if (glm::distance(shootPos, root->transform().position()) >= kFarShot) {
        victim->getDamage2b(owner, name, self.position(), self.forward(), damage, damage);
      } else {
        victim->getDamage2(owner, name, self.position(), self.forward(), damage, damage);
      }
    }
    firstFlag = false;
    engine::destroy(&object(), kAfterHit);
    return;
  }
  const engine::Vec3 kick = self.forward() * kKick + engine::vec3::up * kKick;
  if (name == "ZomOyaji_head") {
    if (auto* rb = other.attachedRigidBody()) rb->addForce(kick, engine::ForceMode::Impulse);
    firstFlag = false;
    engine::destroy(&object(), kAfterHit);
    if (main && Main::BloodOk) main->playSound(main->se6);
    return;
  }
  if (auto* rb = other.attachedRigidBody(); rb && !rb->isKinematic()) rb->addForce(kick, engine::ForceMode::Impulse);
  strike();
}

void bullet::breakWindow(engine::SceneObject& window) {
  firstFlag = false;
  if (main) {
    startRoutine(main->GlassBreak(object().transform().position(),
                                  window.name() == "bigWin" ? kBigWindowShards : kSmallWindowShards));
    main->playSound(main->se42);
  }
  window.setActive(false);
  engine::destroy(&object(), kAfterWindow);
}

void bullet::strike() {
  firstFlag = false;
  engine::destroy(&object());
  gm = impactSpark(object(), ps, kSparkLife);
}
