/*
 * Carries a shot along fw at 5 m/s for up to 12 s, about 60 m, and sorts what it touches in a
 * fixed order. Things it passes through come first, then a shield or helmet, then a person, and
 * whatever is left makes it burst. firstFlag limits it to one victim.
 */
#include "game/danger/police_bullet.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/impact_spark.h"
#include "game/danger/shot_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kLife = 12;  // seconds
constexpr float kSpeed = 5;  // metres a second
constexpr int kPower = 30;
constexpr float kDamage = 20;
constexpr float kAfterHit = 0.2f;  // seconds the shot lingers after a hit
constexpr float kSparkLife = 2;

// The match is by name, so a touched part counts as the victim's own item when it is called the
// same as something in either hand.
bool isOwnItem(const Character& victim, const std::string& name) {
  return (victim.holdItem && victim.holdItem->name() == name) || (victim.holdItem2 && victim.holdItem2->name() == name);
}

}  // namespace

void PoliceBullet::onStart() {
  firstFlag = true;
  timer = kLife;
}

void PoliceBullet::onFrame() {
  const float dt = engine::Time::frameTime();
  object().transform().translate(fw * dt * kSpeed);
  timer -= dt;
  if (timer <= 0) engine::destroy(&object());
}

void PoliceBullet::onTriggerEnter(engine::Collider& other) {
  using namespace shot_names;
  engine::SceneObject& hit = other.object();
  const std::string& name = hit.name();
  engine::SceneObject* root = hit.root();
  const std::string& rootName = root->name();
  if (isNet(name) || isWaterZone(name) || isOneOf(name, {"M4_Rifile2", "M4_Rifile", "PoliceBullet"})) return;
  // A shield or helmet skips the person branch, so the shot bursts on it and the wearer takes no
  // damage.
  const bool blocked = isOneOf(name, {"shield", "Soldier_helmet"});
  // An officer's body stops the shot unhurt; an officer of any body is never hurt.
  if (!blocked && firstFlag && isPerson(rootName) && rootName != "Vuruzu") {
    if (auto* victim = root->getComponent<Character>()) {
      // Leaves the hit unspent: a shot that meets the gun in the victim's hand goes on and can
      // still strike the body behind it.
      if (victim->type == kind::vuruzu || isOwnItem(*victim, name)) return;
      engine::Transform& self = object().transform();
      victim->getDamage3(owner, name, self.position(), self.forward(), kPower, kDamage);
      firstFlag = false;
      // In this time the shot still flies about 1 m; with firstFlag cleared it hurts nobody else,
      // and a further touch on a body makes it burst at once.
      engine::destroy(&object(), kAfterHit);
      return;
    }
  }
  engine::destroy(&object());
  ps = "Explosion";
  impactSpark(object(), ps, kSparkLife);
}
