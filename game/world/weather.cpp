// The weather: long fine spells broken by short showers that fall around the player, the move
// menu's weathers, and the snow that whitens the scenery.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/vocab/people.h"

namespace {

constexpr const char* kRainTemplate = "Rain Storm Parent Mobile";
constexpr const char* kLightningTemplate = "Lightning Parent Mobile";
constexpr const char* kSnowTemplate = "Snow Blizzard Parent Mobile";
constexpr const char* kPlainShader = "Mobile/Diffuse";
constexpr const char* kSnowShader = "Custom/Snow2";

}  // namespace

// The weather turns on the call after the timer runs out. With 0.01 s left and a dt of 0.02 the
// timer drops to -0.01 and the call returns; the next call makes the change.
void Main::turnWeather(float dt) {
  if (weatherTimer > 0) {
    weatherTimer -= dt;
    return;
  }
  // 1 stands for rain, thunder and snow alike, so each of them is followed by fine weather. A sun
  // shower leaves 0 and is followed by rain.
  if (whether == 1) {
    Sunny();
    // About one fine spell in five is short, 2 to 5 minutes; the others last 40 to 80 minutes.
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
  // A snowfall under way goes on: rain clears the snow, and its next step puts it back.
}

// Without a player the result is empty. The callers have set whether by then, so the weather still
// counts as changed, just without a visible effect.
engine::Ref<engine::SceneObject> Main::makeOverPlayer(const char* effect) {
  engine::SceneObject* player = objectAt(people::player).get();
  if (!player) {
    engine::log::once("weather:noplayer", "weather: no player's person to make " + std::string(effect) + " around");
    return {};
  }
  return engine::Templates::create(effect, player->transform().position(), engine::kIdentity, player);
}

void Main::weatherOverPlayer(const char* effect, const char* inner, const char* outer) {
  whether1 = makeOverPlayer(effect);
  if (!whether1) return;
  // Searches below the effect just stored in whether1. A missing emitter gives null, and the other
  // one still plays.
  auto emitter = [this](const char* name) -> engine::render::ParticleEmitter* {
    engine::SceneObject* o = FindDeep2(whether1.get(), name);
    return o ? o->getComponent<engine::render::ParticleEmitter>() : nullptr;
  };
  RainInner = emitter(inner);
  RainOuter = emitter(outer);
  if (RainInner) RainInner->play();
  if (RainOuter) RainOuter->play();
}

// Leaves snow on the scenery as it is; Rainny and sunShower are the ones that reset it.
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
  // Has to follow Rainny, whose clearWeatherEffects would destroy the lightning.
  whether2 = makeOverPlayer(kLightningTemplate);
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
  snowFall = startRoutine(makeSnow());
}

// 50 steps of 2 s build the snow up to 0.6 over 100 s.
engine::Routine Main::makeSnow() {
  float amount = 0;
  int step = 0;
  for (;;) {
    co_await engine::waitSeconds(2);
    amount += 0.02f;
    // Step 1 gives 0.02 * 0.6 = 0.012, step 25 gives 0.3 and step 50 gives 0.6.
    setSnow(amount * 0.6f);
    if (amount >= 1) co_return;
    // Ends the build-up even if rounding leaves the sum of fifty 0.02 steps just below 1.
    if (++step >= 50) co_return;
  }
}

// Zero puts the plain shader back; any other amount selects the snow shader and passes the amount
// to it. A material that is not found is logged once and skipped, and the rest are still changed.
void Main::setSnow(float snow) {
  using engine::render::Shaders;
  const engine::render::Shader* plain = Shaders::find(kPlainShader);
  const engine::render::Shader* snowy = Shaders::find(kSnowShader);
  if (!plain || !snowy) engine::log::once("weather:shaders", "weather: the plain or the snow shader is missing");
  for (const std::string& name : snowMaterials) {
    engine::render::Material* m = engine::render::Materials::find(name);
    if (!m) {
      engine::log::once("weather:material:" + name, "weather: no scenery material " + name + " to carry snow");
      continue;
    }
    if (snow != 0) {
      m->setShader(snowy);
      m->setFloat("_Snow", snow);
    } else {
      m->setShader(plain);
    }
  }
}
