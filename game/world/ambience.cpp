// Snow on the materials and the school's lights.
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "game/director/main.h"

// Hands one snow amount to each listed material that can be found, and puts the school's lights
// out once: LightFlag turns a second LightOff away.
void Main::setSnow(float amount) {
  for (const std::string& name : snowMaterials)
    if (auto* m = engine::render::Materials::find(name)) m->setFloat("_Snow", amount);
}

void Main::LightOff() {
  if (!LightFlag) return;
  LightFlag = false;
  for (auto& o : lights) {
    if (!o) continue;
    if (auto* l = o->getComponent<engine::render::Light>()) {
      l->setIntensity(0);
      l->setRange(0);
      l->setEnabled(false);
    }
  }
}
