// The procedural town block on a ground of its own: "/AutoCity" lays its streets, houses and
// buildings under "/AutoCity/Road" on the first frame, seen from above by a camera dragged with the
// mouse. The quarter spans x -230 to 250 and z -200 to 250, which the school's town already fills.
#include "engine/render/camera.h"
#include "game/devtools/orbit_camera.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/templates/templates.h"
#include "game/world/auto_city.h"

namespace devtools::scenes {

void buildTownBlockScene(engine::Scene& scene) {
  ::scene::registerTownBlockTemplates();  // the block's pieces, also where the game's were never registered
  floor(scene, 270);
  sun(scene);
  SceneObject* city = scene.create("AutoCity").get();
  scene.create("Road", city);
  city->addComponent<AutoCity>();
  SceneObject* view = camera(scene, "Viewport", Vec3(10, 220, -330), Vec3(10, 0, 25));
  view->getComponent<engine::render::Camera>()->setFarClip(1200);
  view->addComponent<Viewport_0020navigation>();
}

}  // namespace devtools::scenes
