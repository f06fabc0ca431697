#include "game/danger/spray_fire.h"

#include "engine/scene/scene.h"
#include "game/director/main.h"

// Counted from the moment it exists, so two sprays in one frame cannot pass the cap together.
void SprayFire::onCreate() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  if (main) ++main->FireCount;
}

void SprayFire::onStart() { engine::destroy(&object(), kBurnSeconds); }

void SprayFire::onDestroy() {
  if (main) --main->FireCount;
}
