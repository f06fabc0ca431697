// The sun, the sky and the school's clock hands, following the game clock once a real second.
#include <algorithm>
#include <cmath>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/director/main.h"
#include "game/vocab/clock_time.h"

namespace {

using engine::Vec4;
using engine::render::Sky;

// The sky materials are the weather's own, registered on first use (the registry outlives scenes).
void ensureSkies(const Main& m) {
  static bool made = false;
  if (made) return;
  made = true;
  const Vec4 ground{0.4f, 0.42f, 0.38f, 1};
  engine::render::RenderSettings::addSky(m.skyboxMorning, Sky{{0.45f, 0.6f, 0.85f, 1}, {0.95f, 0.8f, 0.65f, 1}, ground});
  engine::render::RenderSettings::addSky(m.skyboxDay, Sky{{0.3f, 0.52f, 0.9f, 1}, {0.72f, 0.84f, 0.96f, 1}, ground});
  engine::render::RenderSettings::addSky(m.skyboxEvening, Sky{{0.35f, 0.3f, 0.55f, 1}, {0.95f, 0.55f, 0.3f, 1}, ground});
  engine::render::RenderSettings::addSky(m.skyboxNight, Sky{{0.02f, 0.03f, 0.08f, 1}, {0.08f, 0.1f, 0.18f, 1}, ground});
  engine::render::RenderSettings::addSky(m.rainSkyBox, Sky{{0.4f, 0.42f, 0.45f, 1}, {0.55f, 0.57f, 0.6f, 1}, ground});
}

// Bright through the day, a quick fall at dusk and dawn, a faint glow at night.
float sunIntensity(float clock) {
  float a = std::fabs(at(12) - clock) / 36000 + 1;
  a = 1.33f - 0.25f * a * a;
  if (a < 0.65f) a *= 0.25f;
  return std::clamp(a, 0.0f, 1.0f);
}

void setHand(const engine::Ref<engine::SceneObject>& hand, float degrees) {
  if (hand) hand->transform().setLocalRotation(engine::euler(0, 0, degrees));
}

}  // namespace

void Main::followTime(int h, int m) {
  if (sun) sun->setIntensity(sunIntensity(datetime));

  ensureSkies(*this);
  const std::string* sky = &skyboxNight;
  if (whether == 1) sky = &rainSkyBox;
  else if (h == 6) sky = &skyboxMorning;
  else if (h >= 7 && h <= 16) sky = &skyboxDay;
  else if (h == 17 || h == 18) sky = &skyboxEvening;
  if (engine::render::RenderSettings::skyName() != *sky) engine::render::RenderSettings::setSky(*sky);

  const float shortAngle = (h + m / 60.0f) * 30, longAngle = m * 6.0f;
  setHand(ClockShort, shortAngle);
  setHand(ClockLong, longAngle);
  for (size_t k = 0; k < ClockLong2.size(); ++k) {
    if (k < ClockShort2.size()) setHand(ClockShort2[k], shortAngle);
    setHand(ClockLong2[k], longAngle);
  }
}
