// The weather: long fine spells broken by short showers that fall around the player.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/vocab/people.h"

namespace {

constexpr const char* kRainTemplate = "Rain Storm Parent Mobile";

engine::render::ParticleEmitter* addRain(engine::Scene& scene, engine::SceneObject* parent, const char* name,
                                         float height, float rate, float spread) {
  auto o = scene.create(name, parent);
  o->transform().setLocalPosition(engine::Vec3(0, height, 0));
  o->transform().setLocalRotation(engine::euler(180, 0, 0));  // emit downwards
  auto* rain = o->addComponent<engine::render::ParticleEmitter>();
  rain->setRate(rate);
  rain->setLife(1.5f);
  rain->setSpeed(8);
  rain->setSpread(spread);
  rain->setGravity(9.8f);
  rain->setColour(engine::Vec4(0.7f, 0.75f, 0.85f, 0.6f));
  rain->setSize(0.03f);
  rain->stop();
  return rain;
}

// The rain is the weather's own effect, made the first time it rains.
void ensureRainTemplate() {
  if (engine::Templates::has(kRainTemplate)) return;
  engine::Templates::add(kRainTemplate, [](engine::Scene& scene) {
    auto root = scene.create(kRainTemplate);
    addRain(scene, root.get(), "RainInner", 6, 200, 20);
    addRain(scene, root.get(), "RainOuter", 10, 300, 60);
    return root;
  });
}

}  // namespace

void Main::turnWeather(float dt) {
  if (weatherTimer > 0) {
    weatherTimer -= dt;
    return;
  }
  if (whether == 1) {
    Sunny();
    weatherTimer = engine::Random::range(0, 10000) < 2000 ? engine::Random::range(120.0f, 300.0f)
                                                          : engine::Random::range(2400.0f, 4800.0f);
  } else {
    Rainny();
    weatherTimer = engine::Random::range(20.0f, 60.0f);
  }
}

void Main::Sunny() {
  whether = 0;
  if (rainEffect) engine::destroy(rainEffect.get());
}

void Main::Rainny() {
  setSnow(0);
  whether = 1;
  if (rainEffect) engine::destroy(rainEffect.get());
  engine::SceneObject* player = objectAt(people::player).get();
  if (!player) {
    engine::log::once("rain:noplayer", "Rainny: no player's person to rain around");
    return;
  }
  ensureRainTemplate();
  rainEffect = engine::Templates::create(kRainTemplate, player->transform().position(), engine::kIdentity, player);
  if (!rainEffect) return;
  for (auto* part : rainEffect->children()) {
    auto* emitter = part->getComponent<engine::render::ParticleEmitter>();
    if (!emitter) continue;
    emitter->play();
    if (part->name() == "RainInner") RainInner = emitter;
    if (part->name() == "RainOuter") RainOuter = emitter;
  }
}
