// The viewport camera's scene: a few blocks around the orbit point to look at from every side.
#include <string>

#include "game/devtools/idle_behaviours.h"
#include "game/devtools/orbit_camera.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

void buildOrbitScene(engine::Scene& scene) {
  floor(scene, 10);
  sun(scene);
  // The height of each centre also sets the block's size: the side is twice at.y, so each block
  // rests on y = 0. A centre at 0.25 gives a side of 0.5.
  const struct {
    Vec3 at;
    Vec4 colour;
  } blocks[] = {{{0, 0.5f, 0}, {0.8f, 0.3f, 0.3f, 1}},
                {{2, 0.25f, 1}, {0.3f, 0.7f, 0.3f, 1}},
                {{-1.5f, 0.75f, -1}, {0.3f, 0.4f, 0.8f, 1}}};
  for (size_t i = 0; i < std::size(blocks); ++i) {
    // The number also goes into the paint's name, "DemoBlock0" and so on, which keeps the three
    // colours under separate names.
    const std::string name = "Block" + std::to_string(i);
    ::scene::box(scene, name, nullptr, blocks[i].at, Vec3(blocks[i].at.y * 2),
                 ::scene::paint("Demo" + name, blocks[i].colour), ::scene::Solid::Blocker)
        ->addComponent<paintTest>();
  }
  // Looks at the centre of the first block.
  SceneObject* view = camera(scene, "Viewport", Vec3(0, 1.5f, 5), Vec3(0, 0.5f, 0));
  view->addComponent<Viewport_0020navigation>();
  view->addComponent<Viewportnavigation>();
}

}  // namespace devtools::scenes
