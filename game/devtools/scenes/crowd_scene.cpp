// The crowd stress test's scene: the square where the ghost crowd sits, the camera flown over it,
// the sun and the frame rate.
#include "game/devtools/crowd_test.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

void buildCrowdScene(engine::Scene& scene) {
  ::scene::box(scene, "Square", nullptr, Vec3(-63, -0.25f, 20), Vec3(16, 0.5f, 16),
               ::scene::paint("DemoSquare", Vec4(0.6f, 0.6f, 0.62f, 1)), ::scene::Solid::Walkable);
  camera(scene, "Camera", Vec3(-63, 4, 10), Vec3(-63, 1, 20));
  sun(scene);
  frameRateLabel(scene);
  scene.create("CrowdTest")->addComponent<test3>();
}

}  // namespace devtools::scenes
