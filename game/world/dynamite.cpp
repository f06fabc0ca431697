// The detonator: every stick the player has taken goes off where it is now, as often as it is fired.
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/blast.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr int kSticks = 5;
constexpr float kBlastReach = 2.5f;  // metres from the stick to a person's body
constexpr float kBlastPower = 80;    // at the stick, less 5 per metre
constexpr float kPowerPerMetre = 5;
constexpr float kBlastDamage = 150;
constexpr float kEffectLife = 6;  // seconds the smoke and the fire stay
constexpr float kFireScale = 4;

void blastEffects(const engine::Vec3& at) {
  if (auto smoke = engine::Templates::create("Smoke", at)) engine::destroy(smoke.get(), kEffectLife);
  if (auto fire = engine::Templates::create("Explosion", at)) {
    fire->transform().setLocalScale(engine::Vec3(kFireScale));
    engine::destroy(fire.get(), kEffectLife);
  }
}

}  // namespace

void Main::DynamiteExplore() {
  bool first = true;
  for (int i = 0; i < kSticks; ++i) {
    if (i >= static_cast<int>(dynamites.size()) || !dynamites[i]) {
      engine::log::once("dynamite" + std::to_string(i), "DynamiteExplore: dynamite stick " + std::to_string(i) +
                                                            " is not in the scene; it cannot go off");
      continue;
    }
    if (i >= static_cast<int>(dynamiteState.size()) || !dynamiteState[i]) continue;
    const engine::Vec3 at = dynamites[i]->transform().position();
    blastEffects(at);
    if (first) playSound(se34);
    first = false;

    for (size_t n = 0; n < chcc.size() && n < ch.size(); ++n) {
      Character* c = chcc[n].get();
      if (!c || !ch[n] || !c->playerTorso) continue;
      engine::Transform& body = ch[n]->transform();
      const float d = glm::distance(body.position(), at);
      if (d > kBlastReach) continue;
      const float power = kBlastPower - kPowerPerMetre * d;
      if (c->isDead) {
        if (auto* rb = c->playerTorso->getComponent<engine::RigidBody>())
          rb->addForce(engine::vec3::up * power, engine::ForceMode::Impulse);
        continue;
      }
      blast::letGoOfCarried(*c);
      c->getDamage(people::player, c->playerTorso->name(), body.position(), -body.forward(), static_cast<int>(power),
                   kBlastDamage);
      // Standing in the blast ends the game even when the hit itself does not kill.
      if (static_cast<int>(n) == people::player && !isGameOver) {
        c->clearMurderNo(people::player);
        isGameOver = true;
        playBGM(se20);
      }
    }
  }
}
