// The weather: long fine spells broken by short showers that fall around the player, and the move
// menu's weathers.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/vocab/people.h"

namespace {

constexpr const char* kRainTemplate = "Rain Storm Parent Mobile";
constexpr const char* kSnowTemplate = "Snow Blizzard Parent Mobile";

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

void Main::clearWeatherEffects() {
  if (whether1) engine::destroy(whether1.get());
  if (whether2) engine::destroy(whether2.get());
}

void Main::weatherOverPlayer(const char* effect, const char* inner, const char* outer) {
  engine::SceneObject* player = objectAt(people::player).get();
  if (!player) {
    engine::log::once("weather:noplayer", "weather: no player's person to make " + std::string(effect) + " around");
    return;
  }
  whether1 = engine::Templates::create(effect, player->transform().position(), engine::kIdentity, player);
  if (!whether1) return;
  auto emitter = [this](const char* name) -> engine::render::ParticleEmitter* {
    engine::SceneObject* o = FindDeep2(whether1.get(), name);
    return o ? o->getComponent<engine::render::ParticleEmitter>() : nullptr;
  };
  RainInner = emitter(inner);
  RainOuter = emitter(outer);
  if (RainInner) RainInner->play();
  if (RainOuter) RainOuter->play();
}

void Main::Sunny() {
  whether = 0;
  clearWeatherEffects();
}

void Main::Rainny() {
  setSnow(0);
  whether = 1;
  clearWeatherEffects();
  weatherOverPlayer(kRainTemplate, "RainInner", "RainOuter");
}

void Main::ThunderStorm() {
  Rainny();
  engine::log::info("ThunderStorm: rain without lightning");
}

void Main::sunShower() {
  setSnow(0);
  whether = 0;
  clearWeatherEffects();
  weatherOverPlayer(kRainTemplate, "RainInner", "RainOuter");
}

void Main::snowStorm() {
  whether = 1;  // snow counts as rain
  clearWeatherEffects();
  weatherOverPlayer(kSnowTemplate, "SnowInner", "SnowOuter");
  startRoutine(makeSnow());
}

engine::Routine Main::makeSnow() { co_return; }
