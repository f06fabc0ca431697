#include "game/devtools/game_scene.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/scene/world.h"

namespace devtools {

void loadGameScene() {
  engine::log::info("developer scene: loading the game's own scene");
  engine::Scene& scene = engine::Scene::current();
  scene.setBuilder(buildWorld);
  scene.requestReload();
}

}  // namespace devtools
