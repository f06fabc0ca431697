// The sun, the sky and the school's clock hands, following the game clock once a real second.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/director/main.h"

namespace {

using engine::Vec4;
using engine::render::Sky;

const Vec4 kGround{0.4f, 0.42f, 0.38f, 1};
const Sky kMorning{{0.45f, 0.6f, 0.85f, 1}, {0.95f, 0.8f, 0.65f, 1}, kGround};
const Sky kDay{{0.3f, 0.52f, 0.9f, 1}, {0.72f, 0.84f, 0.96f, 1}, kGround};
const Sky kEvening{{0.35f, 0.3f, 0.55f, 1}, {0.95f, 0.55f, 0.3f, 1}, kGround};
const Sky kNight{{0.02f, 0.03f, 0.08f, 1}, {0.08f, 0.1f, 0.18f, 1}, kGround};
const Sky kOvercast{{0.4f, 0.42f, 0.45f, 1}, {0.55f, 0.57f, 0.6f, 1}, kGround};

// The sky materials are the weather's own, registered on first use (the registry outlives scenes).
void ensureSkies(const Main& m) {
  static bool made = false;
  if (made) return;
  made = true;
  engine::render::RenderSettings::addSky(m.skyboxMorning, kMorning);
  engine::render::RenderSettings::addSky(m.skyboxDay, kDay);
  engine::render::RenderSettings::addSky(m.skyboxEvening, kEvening);
  engine::render::RenderSettings::addSky(m.skyboxNight, kNight);
  engine::render::RenderSettings::addSky(m.rainSkyBox, kOvercast);
}

// The fine-weather sky of an hour: night to 5, morning at 6, day 7 to 16, evening 17 and 18, night from 19.
struct HourSky {
  const Sky& look;
  const std::string& name;
};
HourSky clearSkyAt(const Main& m, int h) {
  if (h == 6) return {kMorning, m.skyboxMorning};
  if (h >= 7 && h <= 16) return {kDay, m.skyboxDay};
  if (h == 17 || h == 18) return {kEvening, m.skyboxEvening};
  return {kNight, m.skyboxNight};
}

float brightness(const Vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Rain keeps its grey sky at every hour, dimmed as the hour's fine sky is against the day's, so the
// light it gives the town falls at dusk and a rainy night is as dark as a clear one.
Sky rainUnder(const Sky& clear) {
  const float f = brightness(clear.horizon) / brightness(kDay.horizon);
  auto dim = [f](const Vec4& c) { return Vec4(c.r * f, c.g * f, c.b * f, c.a); };
  return Sky{dim(kOvercast.zenith), dim(kOvercast.horizon), kOvercast.ground};
}

// Bright through the day, a quick fall at dusk and dawn, a faint glow at night.
float sunIntensity(float clock) {
  float a = std::fabs(43200 - clock) / 36000 + 1;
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
  const HourSky clear = clearSkyAt(*this, h);
  const std::string* sky = &clear.name;
  if (whether == 1) {
    engine::render::RenderSettings::addSky(rainSkyBox, rainUnder(clear.look));
    sky = &rainSkyBox;
  }
  if (engine::render::RenderSettings::skyName() != *sky) engine::render::RenderSettings::setSky(*sky);

  const float shortAngle = (h + m / 60.0f) * 30, longAngle = m * 6.0f;
  setHand(ClockShort, shortAngle);
  setHand(ClockLong, longAngle);
  for (size_t k = 0; k < ClockLong2.size(); ++k) {
    if (k < ClockShort2.size()) setHand(ClockShort2[k], shortAngle);
    setHand(ClockLong2[k], longAngle);
  }
}
