#include "engine/render/render_settings.h"

#include <map>

#include "engine/core/log.h"

namespace engine::render {
namespace {
const Vec4 kDefaultAmbient{0.4f, 0.4f, 0.45f, 1};

struct State {
  Vec4 ambient = kDefaultAmbient;
  Fog fog;
  std::map<std::string, Sky, std::less<>> skies;
  std::string skyName;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

const Vec4& RenderSettings::ambient() { return state().ambient; }
void RenderSettings::setAmbient(const Vec4& colour) { state().ambient = colour; }
Fog& RenderSettings::fog() { return state().fog; }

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
  s.ambient = kDefaultAmbient;
  s.fog = Fog{};
  s.skyName.clear();
}

}  // namespace engine::render
