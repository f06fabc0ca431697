// The keyboard character's scene: a figure walked with the stick, its wind vane, the follow camera
// and a button back to the game.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/devtools/body_controller.h"
#include "game/devtools/demo_follow_camera.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_controllers.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/scenes/doll.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

// The doll is built without ragdoll parts, so the capsule and body added to its root are the
// figure's only physics.
void buildCharacterScene(engine::Scene& scene) {
  floor(scene, 25);
  sun(scene);
  SceneObject* figure = buildDoll(scene, {.name = "Character",
                                          .colour = Vec4(0.2f, 0.5f, 0.3f, 1),
                                          .ragdollParts = false,
                                          .controller = keyboardCharacterController()});
  auto* capsule = figure->addComponent<engine::CapsuleCollider>();
  capsule->setHeight(1.6f);
  capsule->setRadius(0.25f);
  // Half the height of 1.6 puts the capsule's bottom at the figure's origin, level with the
  // floor's top.
  capsule->setCentre(Vec3(0, 0.8f, 0));
  auto* rb = figure->addComponent<engine::RigidBody>();
  rb->setMass(50);
  // Without this, contacts could tip the upright capsule over; turning is left to code.
  rb->setConstraints(engine::kFreezeRotation);

  // The wind object has no parent, so it does not move with the figure by itself. The vane is 0.6
  // long and centred 0.3 ahead, so one end sits on the pivot and turning the wind swings the
  // other.
  SceneObject* wind = scene.create("Wind", Vec3(0, 2.2f, 0)).get();
  ::scene::box(scene, "vane", wind, Vec3(0, 0, 0.3f), Vec3(0.05f, 0.2f, 0.6f),
               ::scene::paint("DemoVane", Vec4(0.9f, 0.9f, 1, 1)), ::scene::Solid::None);
  auto* controller = figure->addComponent<BodyController>();
  controller->windObj = wind;

  camera(scene, "Camera", Vec3(0, 2, -5), Vec3(0, 1.3f, 0))->addComponent<Demo02Camera>()->follow = figure;

  engine::Ref<BodyController> back = controller;
  canvasButton(scene, "Back", "Back to the game", 10, 10, [back] {
    if (back) back->ButtonDown();
  });
}

}  // namespace devtools::scenes
