// The street lights tagged "LIGHT", switched as one group at dusk and at dawn.
#include "engine/render/light.h"
#include "game/director/main.h"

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
  }
}
