// One blast for the rocket, the time bombs and the mines; their figures differ, the order of what
// happens does not.
#include "game/danger/blast.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr float kEffectLife = 6;  // seconds the smoke and the fire stay
constexpr float kPowerPerMetre = 5;

void effects(const engine::Vec3& at, float fireScale) {
  if (auto fire = engine::Templates::create("Explosion", at)) {
    fire->transform().setLocalScale(engine::Vec3(fireScale));
    engine::destroy(fire.get(), kEffectLife);
  }
  if (auto smoke = engine::Templates::create("Smoke", at)) engine::destroy(smoke.get(), kEffectLife);
}

}  // namespace

namespace blast {

void letGoOfCarried(Character& carried) {
  Character* player = Main::personAt(people::player);
  if (!player || player->isDakko != carried.no) return;
  carried.object().transform().setParent(nullptr, true);
  carried.restoreRagDoll(carried.no, false, false);
  carried.dropPositionY = carried.object().transform().position().y;
  player->isDakko = -1;
}

void goOff(Main* main, const engine::Vec3& at, const Reach& reach) {
  effects(at, reach.fireScale);
  if (main) main->playSound(main->se34);
  for (size_t n = 0; n < Main::ch.size() && n < Main::chcc.size(); ++n) {
    Character* c = Main::chcc[n].get();
    if (!c || !Main::ch[n]) continue;
    engine::Transform& root = Main::ch[n]->transform();
    const float d = glm::distance(root.position(), at);
    engine::SceneObject* bone = reach.torso ? c->playerTorso.get() : c->playerHipmaster.get();
    if (d > reach.radius || !bone) continue;
    const float power = reach.power - kPowerPerMetre * d;
    if (c->isDead) {
      if (auto* rb = bone->getComponent<engine::RigidBody>())
        rb->addForce(engine::vec3::up * power, engine::ForceMode::Impulse);
      continue;
    }
    if (reach.dropCarried) letGoOfCarried(*c);
    c->getDamage(people::player, bone->name(), root.position(), -root.forward(), static_cast<int>(power), reach.damage);
    // Standing in a blast loses the game even when the hit itself does not kill.
    if (static_cast<int>(n) != people::player || (reach.overOnce && Main::isGameOver)) continue;
    c->clearMurderNo(people::player);
    Main::isGameOver = true;
    if (main) main->playBGM(main->se20);
  }
}

}  // namespace blast
