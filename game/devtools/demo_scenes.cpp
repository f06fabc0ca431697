/*
 * Keeps one table of named scene builders and derives the lookup, the registration and the printed
 * list from it, so a new row reaches all three. The table is built on the first call and lives
 * until the program ends, which keeps the references and pointers handed out valid.
 */
#include "game/devtools/demo_scenes.h"

#include "engine/scene/scene_catalog.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/scene/world.h"

namespace devtools {

const std::vector<DemoScene>& demoScenes() {
  using namespace scenes;
  // A local static is initialised once, on first use. Its views refer to string literals, so they
  // cannot dangle, and the row order is also the order of registration and of the printed list.
  static const std::vector<DemoScene> all{
      {"controller", "the test controller walking, probing the nav mesh and pulling faces; the frame counter",
       buildControllerScene},
      {"ragdoll", "the kiss and hug pose test, a ragdoll space throws up, a block walked with the keys",
       buildRagdollScene},
      {"crowd", "the crowd stress test", buildCrowdScene},
      {"swingers", "a flail (A, S) and a chain (D) swung by hinge motors", buildSwingerScene},
      {"ship", "the cannon ship: arrows to sail, Z X C to fire, the wheel to zoom", buildShipScene},
      {"rope", "a bear on a rope and a bear dragged with the mouse", buildRopeScene},
      {"character", "the keyboard character and its wind vane", buildCharacterScene},
      {"car", "the wheel-collider car", buildCarScene},
      {"orbit", "the viewport camera: drag with the mouse's buttons", buildOrbitScene},
      {"animation", "the animation button panel and the paired models", buildAnimationScene},
      {"meshtools", "the mesh swap (space), the texture atlas, a camera dragged to look around", buildMeshToolsScene},
      {"navtest", "the path test (pad A) and the spawn test (space)", buildNavTestScene},
      {"loading", "the loading screen: a button switches to the school after at least 3 s", buildLoadingScene},
      {"menubutton", "a menu button that opens the loading scene, escape held to quit, no mouse pointer",
       buildMenuButtonScene},
      {"adverts", "the desktop's adverts: one every 30 s, and a flight unlock for a watched advert", buildAdvertsScene},
      {"autocity", "the procedural town block: streets, terraces and buildings laid on the first frame",
       buildTownBlockScene},
      {"followcam", "the follow camera behind a doll: W S walk, A D turn, the arrows look around",
       buildFollowCameraScene},
      {"decals", "the decal picker: the mouse wheel scrolls the list, the buttons light their indicators",
       buildDecalScene},
  };
  return all;
}

// The match is exact, case included, and the first row wins if a name occurs twice. The result
// points into the static table, so the caller must not free it.
const DemoScene* findDemoScene(std::string_view name) {
  for (const auto& s : demoScenes())
    if (s.name == name) return &s;
  return nullptr;
}

// The game's world goes in under its own name beside the demo rows, so both kinds are loaded by
// name in the same way.
void registerScenes() {
  engine::SceneCatalog::add(kWorldScene, buildWorld);
  for (const auto& s : demoScenes()) engine::SceneCatalog::add(std::string(s.name), s.build);
}

std::string demoSceneList() {
  std::string line = "scenes:";
  // The separator goes in front of each name, a space for the first and a comma with a space for
  // the rest, so nothing trails.
  for (size_t i = 0; i < demoScenes().size(); ++i) line += (i ? ", " : " ") + std::string(demoScenes()[i].name);
  return line;
}

}  // namespace devtools
