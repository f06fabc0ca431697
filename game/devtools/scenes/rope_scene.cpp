// The rope and bear scene: a bear hangs from the end of a rope the mouse drags about, a second bear
// is dragged over the floor and dropped, and a button goes back to the game.
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/devtools/bear_control.h"
#include "game/devtools/rope_attach.h"
#include "game/devtools/rope_controller.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {

constexpr float kDragHeight = 0.6f;

// A teddy bear of three spheres around `root`.
void dressBear(engine::Scene& scene, SceneObject* root) {
  engine::render::Material* fur = ::scene::paint("DemoBear", Vec4(0.55f, 0.38f, 0.22f, 1));
  ::scene::shape(scene, "body", root, engine::render::Primitive::Sphere, Vec3(0), Vec3(0.4f, 0.5f, 0.35f), fur);
  ::scene::shape(scene, "head", root, engine::render::Primitive::Sphere, Vec3(0, 0.35f, 0), Vec3(0.3f), fur);
  for (float side : {-1.f, 1.f})
    ::scene::shape(scene, "ear", root, engine::render::Primitive::Sphere, Vec3(side * 0.12f, 0.5f, 0), Vec3(0.1f), fur);
}

}  // namespace

void buildRopeScene(engine::Scene& scene) {
  floor(scene, 10);
  camera(scene, "Camera", Vec3(0, 5, -7), Vec3(0, 1, 0));
  sun(scene);
  // The plane the mouse drags on: a trigger, so nothing stands on it.
  SceneObject* plane = ::scene::box(scene, "DragPlane", nullptr, Vec3(0, kDragHeight, 0), Vec3(20, 0.01f, 20), nullptr,
                                    ::scene::Solid::Trigger);
  plane->getComponent<engine::render::MeshRenderer>()->setEnabled(false);
  auto* planeCollider = plane->getComponent<engine::BoxCollider>();

  SceneObject* ropeEnd = ::scene::shape(scene, "RopeEnd", nullptr, engine::render::Primitive::Sphere, Vec3(-2, 2, 0),
                                        Vec3(0.3f), ::scene::paint("DemoRope", Vec4(0.8f, 0.75f, 0.6f, 1)));
  auto* handle = ropeEnd->addComponent<engine::SphereCollider>();
  handle->setTrigger(true);
  auto* rope = ropeEnd->addComponent<RopeController>();
  rope->ropeCollider = handle;
  rope->planeCollider = planeCollider;

  SceneObject* hung = scene.create("Bear", Vec3(-2, 1.4f, 0)).get();
  dressBear(scene, hung);
  auto* attach = scene.create("BearOnRope")->addComponent<Attach>();
  attach->ropeEnd = ropeEnd;
  attach->bear = hung;
  attach->offset = Vec3(0, -0.6f, 0);

  SceneObject* free = scene.create("Bear2", Vec3(2, 0.5f, 0)).get();
  dressBear(scene, free);
  auto* capsule = free->addComponent<engine::CapsuleCollider>();
  capsule->setRadius(0.22f);
  capsule->setHeight(0.9f);
  capsule->setCentre(Vec3(0, 0.15f, 0));
  free->addComponent<engine::RigidBody>()->setMass(2);
  auto* bear = free->addComponent<BearControl>();
  bear->bearCollider = capsule;
  bear->planeCollider = planeCollider;

  engine::Ref<BearControl> back = bear;
  canvasButton(scene, "Back", "Back to the game", 10, 10, [back] {
    if (back) back->ButtonDown();
  });
}

}  // namespace devtools::scenes
