// The ragdoll tests' scene: the kissing and the hugging body, a ragdoll that space throws up, and a
// block walked with the keyboard.
#include "engine/physics/rigid_body.h"
#include "game/devtools/keyboard_mover.h"
#include "game/devtools/ragdoll_impulse.h"
#include "game/devtools/ragdoll_pose_test.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/scenes/doll.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {
constexpr float kThrow = 120;  // kg m/s on the ragdoll's hips
}

void buildRagdollScene(engine::Scene& scene) {
  floor(scene, 15);
  camera(scene, "Camera", Vec3(0, 3, -7), Vec3(0, 1, 0));
  sun(scene);

  buildDoll(scene, {.name = "f02_h_zizade", .position = Vec3(-1.5f, 0, 0), .colour = Vec4(0.15f, 0.2f, 0.45f, 1)})
      ->addComponent<Velmora::test2>();
  buildDoll(scene,
            {.name = "f02_h_ragdoll", .position = Vec3(0, 0, 0), .yaw = 180, .colour = Vec4(0.5f, 0.15f, 0.2f, 1)})
      ->addComponent<Velmora::test2>();

  SceneObject* limp = buildDoll(scene, {.name = "ragdoll", .position = Vec3(2, 0.05f, 1), .animated = false});
  auto* thrower = limp->addComponent<RagdollTest>();
  thrower->rb = engine::findDeepByName(limp, "Hips")->getComponent<engine::RigidBody>();
  thrower->force = kThrow;

  ::scene::box(scene, "Mover", nullptr, Vec3(-3, 0.3f, 2), Vec3(0.6f),
               ::scene::paint("DemoMover", Vec4(0.9f, 0.7f, 0.2f, 1)), ::scene::Solid::None)
      ->addComponent<Player>();
}

}  // namespace devtools::scenes
