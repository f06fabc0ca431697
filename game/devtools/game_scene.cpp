/*
 * Logs the switch, then leaves the loading to the world's own function.
 */
#include "game/devtools/game_scene.h"

#include "engine/core/log.h"
#include "game/scene/world.h"

namespace devtools {

void loadGameScene() {
  engine::log::info("developer scene: loading the game's own scene");
  loadWorldScene();
}

}  // namespace devtools
