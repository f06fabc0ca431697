// The follow camera's scene: a doll walked with the keys (W and S walk, A and D turn), the arrows to
// look around, two walls to walk behind, where the camera draws in toward the head, and a button back
// to the game.
#include "game/devtools/keyboard_mover.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/scenes/doll.h"
#include "game/player/fps_camera.h"
#include "game/scene/authoring.h"
#include "game/world/scene_exits.h"

namespace devtools::scenes {

void buildFollowCameraScene(engine::Scene& scene) {
  floor(scene, 15);
  sun(scene);
  SceneObject* doll =
      buildDoll(scene, {.name = "f02_h_ragdoll", .colour = Vec4(0.5f, 0.15f, 0.2f, 1), .ragdollParts = false});
  doll->addComponent<Player>();
  for (float x : {-4.0f, 4.0f})
    ::scene::box(scene, "Wall", nullptr, Vec3(x, 1.5f, 3), Vec3(0.4f, 3, 4), ::scene::paint("DemoWall", Vec4(0.7f)),
                 ::scene::Solid::Blocker);
  scene.create("Target", Vec3(0, 1.5f, 0));
  SceneObject* cam = camera(scene, "Camera", Vec3(0, 1.5f, -2), Vec3(0, 1.5f, 0));
  cam->addComponent<FPScamera>();
  engine::Ref<ReturnHome2> back = cam->addComponent<ReturnHome2>();
  canvasButton(scene, "Back", "Back to the game", 10, 10, [back] {
    if (back) back->ReturnHome();
  });
}

}  // namespace devtools::scenes
