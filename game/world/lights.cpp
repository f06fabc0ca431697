// The street and building lights tagged "LIGHT", switched on at dusk.
#include "engine/render/light.h"
#include "game/director/main.h"

void Main::LightOn() {
  if (LightFlag) return;  // already on since the last switch off
  LightFlag = true;
  if (env1.quality == 0) return;  // the lowest quality draws no lamps
  for (auto& o : lights) {
    if (!o) continue;
    auto* lamp = o->getComponent<engine::render::Light>();
    if (!lamp) continue;
    lamp->setEnabled(true);
    lamp->setIntensity(4);
    lamp->setRange(7);
  }
}
