#include "engine/render/render_settings.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"

namespace engine::render {
namespace {
const Vec4 kDefaultAmbient{0.4f, 0.4f, 0.45f, 1};
// How much of a sky's colour reaches the faces as light: with this a day sky gives a wall out of the
// sun about the flat default.
constexpr float kSkyLightScale = 0.6f;
// Light scattered from a sky is much less coloured than the sky looks: this much of its tint is kept.
constexpr float kSkyTint = 0.4f;

struct State {
  AmbientSource ambientSource = AmbientSource::Sky;
  Vec4 ambient = kDefaultAmbient;
  Fog fog;
  std::map<std::string, Sky, std::less<>> skies;
  std::string skyName;
  float flash = 0;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

AmbientSource RenderSettings::ambientSource() { return state().ambientSource; }
void RenderSettings::setAmbientSource(AmbientSource source) { state().ambientSource = source; }
const Vec4& RenderSettings::ambient() { return state().ambient; }
void RenderSettings::setAmbient(const Vec4& colour) { state().ambient = colour; }

AmbientLight RenderSettings::ambientLight(const Vec3& sunOnGround) {
  const Sky* s = sky();
  if (state().ambientSource == AmbientSource::Flat || !s) {
    const Vec3 flat(state().ambient);
    return {flat, flat, flat};
  }
  const auto light = [](const Vec4& c) {
    const float luma = glm::dot(Vec3(c), Vec3(0.2126f, 0.7152f, 0.0722f));
    return glm::mix(Vec3(luma), Vec3(c), kSkyTint) * kSkyLightScale;
  };
  // A face turned up sees the whole sky dome; one turned down sees the ground, which gives back in its
  // own colour what the dome and the sun cast on it; one turned sideways sees the horizon and the ground.
  const Vec3 dome = (light(s->zenith) + light(s->horizon)) * 0.5f;
  const Vec3 ground = Vec3(s->ground) * (dome + sunOnGround);
  return {dome, (light(s->horizon) + ground) * 0.5f, ground};
}

Fog& RenderSettings::fog() { return state().fog; }

float RenderSettings::flash() { return state().flash; }
void RenderSettings::setFlash(float amount) { state().flash = std::clamp(amount, 0.0f, 1.0f); }

void RenderSettings::addSky(std::string_view name, const Sky& sky) { state().skies[std::string(name)] = sky; }

bool RenderSettings::setSky(std::string_view name) {
  if (!name.empty() && state().skies.find(name) == state().skies.end()) {
    log::once("sky:" + std::string(name), "render: no sky material named '" + std::string(name) + "'");
    return false;
  }
  state().skyName = std::string(name);
  return true;
}

const std::string& RenderSettings::skyName() { return state().skyName; }

const Sky* RenderSettings::sky() {
  auto it = state().skies.find(state().skyName);
  return it == state().skies.end() ? nullptr : &it->second;
}

void RenderSettings::reset() {
  State& s = state();
  s.ambientSource = AmbientSource::Sky;
  s.ambient = kDefaultAmbient;
  s.fog = Fog{};
  s.skyName.clear();
  s.flash = 0;
}

}  // namespace engine::render
