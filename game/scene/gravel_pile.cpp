// The gravel pile by the school garden, where the player digs a pit with the shovel and fills it again,
// and the grain the filling sprays. The pile's parent marks its centre; the "gravel" object is the zone
// the player stands in, and it sinks along its parent's z axis, which points up, as the pit deepens.
// Its heap is a child named "gravel" too, so clearing the grains away leaves it standing.
#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"
#include "game/world/suna.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr float kGrainSize = 0.06f;  // metres
constexpr float kGrainMass = 0.02f;  // kilograms
const Vec3 kZoneSize{3, 3, 2};       // across, across, and up (the pile's local z)
const Vec4 kGravelColour{0.55f, 0.5f, 0.42f, 1};

}  // namespace

void registerGravelTemplates() {
  engine::Templates::add("suna", [](engine::Scene& scene) {
    auto root = scene.create("suna");
    shape(scene, "grain", root.get(), Primitive::Sphere, Vec3(0), Vec3(kGrainSize), paint("Gravel", kGravelColour));
    root->addComponent<engine::SphereCollider>()->setRadius(kGrainSize / 2);
    root->addComponent<engine::RigidBody>()->setMass(kGrainMass);
    // Grains lie about without blocking the sight lines and ground probes cast through them.
    setLayerDeep(*root, engine::Layers::kIgnoreRaycast);
    return root;
  });
}

void buildGravelPile(engine::Scene& scene) {
  SceneObject* pile = marker(scene, "GravelPile", nullptr, kGravelPileAt);
  pile->transform().setLocalRotation(engine::euler(-90, 0, 0));  // local z up
  SceneObject* gravel = marker(scene, "gravel", pile, Vec3(0));
  auto* zone = gravel->addComponent<engine::BoxCollider>();
  zone->setSize(kZoneSize);
  zone->setCentre(Vec3(0, 0, kZoneSize.z / 2));
  zone->setTrigger(true);
  gravel->addComponent<suna>();
  shape(scene, "gravel", gravel, Primitive::Sphere, Vec3(0), Vec3(2.4f, 2.4f, 0.8f), paint("Gravel", kGravelColour));
}

}  // namespace scene
