/*
 * Carries a shot along fw at 12 m/s for up to 20 s, about 240 m, and decides what each touch does.
 * Nets, water zones and guns let it through, a person can be hurt by it once, and other things end
 * it in an explosion. onStart sets the life and the single hit that the other two methods use up.
 */
#include "game/danger/npc_bullet.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/impact_spark.h"
#include "game/danger/shot_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kLife = 20;   // seconds
constexpr float kSpeed = 12;  // metres a second
constexpr int kPower = 30;
constexpr float kDamage = 30;
}  // namespace

void NPCbullet::onStart() {
  firstFlag = true;
  timer = kLife;
}

void NPCbullet::onFrame() {
  const float dt = engine::Time::frameTime();
  object().transform().translate(fw * dt * kSpeed);
  timer -= dt;
  if (timer <= 0) engine::destroy(&object());
}

void NPCbullet::onTriggerEnter(engine::Collider& other) {
  using namespace shot_names;
  engine::SceneObject& hit = other.object();
  const std::string& name = hit.name();
  engine::SceneObject* root = hit.root();
  const std::string& rootName = root->name();
  if (isNet(name) || isWaterZone(name) || isOneOf(name, {"M4_Rifle", "Pistol"})) return;
  if (isOneOf(rootName, {"Pistol", "M4_Rifle"})) return;
  if (firstFlag && isPerson(rootName)) {
    if (auto* victim = root->getComponent<Character>()) {
      // The shooter and human kinds let the shot pass with its hit unspent, so it can still hurt
      // someone behind them.
      if (victim->no == owner || kind::isHuman(victim->type)) return;
      engine::Transform& self = object().transform();
      victim->getDamage3(owner, name, self.position(), self.forward(), kPower, kDamage);
      // The shot flies on after the hit, but the next body it meets ends it, even another collider
      // of the same victim.
      firstFlag = false;
      return;
    }
  }
  engine::destroy(&object());
  impactSpark(object(), "Explosion");
}
