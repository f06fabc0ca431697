// The street lights tagged "LIGHT", switched as one group at dusk and at dawn. A lamp's glass glows
// while its light is on and is plain dark glass while it is off.
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/director/main.h"

namespace {

void glassOf(engine::SceneObject& lamp, bool lit) {
  auto* glass = lamp.getComponent<engine::render::MeshRenderer>();
  if (!glass) return;
  glass->setMaterial(engine::render::Materials::get(lit ? "LampGlassLit" : "LampGlass"));
}

}  // namespace

void Main::LightOn() {
  if (env1.quality == 0 || LightFlag) return;  // the lowest quality draws no lamps
  LightFlag = true;
  for (auto& o : lights) {
    if (!o) continue;
    auto* lamp = o->getComponent<engine::render::Light>();
    if (!lamp) continue;
    lamp->setEnabled(true);
    lamp->setIntensity(4);
    lamp->setRange(7);
    glassOf(*o, true);
  }
}

void Main::LightOff() {
  if (!LightFlag) return;
  LightFlag = false;
  for (auto& o : lights) {
    if (!o) continue;
    auto* lamp = o->getComponent<engine::render::Light>();
    if (!lamp) continue;
    lamp->setIntensity(0);
    lamp->setRange(0);
    lamp->setEnabled(false);
    glassOf(*o, false);
  }
}
