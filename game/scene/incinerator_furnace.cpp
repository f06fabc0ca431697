// The school's incinerator east of the building: a brick furnace whose mouth, closed by two sliding
// leaves, faces the control spot (the director's point 22) south of it.
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_emitter.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/world/incinerator.h"

namespace scene {

namespace {

// The furnace's local +x faces south, towards the control spot; its forward (+z) points east.
const Vec3 kFurnace{-84, 0, 16.5f};
constexpr float kFurnaceYaw = 90;
constexpr float kHalf = 1, kHeight = 2;

SceneObject* leaf(engine::Scene& scene, const char* name, SceneObject* furnace, float z, Material* steel) {
  SceneObject* l =
      box(scene, name, furnace, Vec3(kHalf + 0.14f, 0.9f, z), Vec3(0.06f, 1.8f, 0.7f), steel, Solid::Blocker);
  l->addComponent<engine::RigidBody>()->setKinematic(true);  // it slides
  return l;
}

engine::render::ParticleEmitter* fire(engine::Scene& scene, SceneObject* furnace, float z) {
  auto* flames = marker(scene, "fire", furnace, Vec3(0, 0.1f, z))->addComponent<engine::render::ParticleEmitter>();
  flames->setRate(40);
  flames->setLife(0.8f);
  flames->setSpeed(1.5f);
  flames->setColour(Vec4(1, 0.45f, 0.1f, 1));
  flames->setSize(0.25f);
  flames->stop();  // lit by the player
  return flames;
}

}  // namespace

void buildIncinerator(engine::Scene& scene) {
  Material* brick = paint("FurnaceBrick", Vec4(0.55f, 0.3f, 0.25f, 1));
  Material* steel = paint("FurnaceDoor", Vec4(0.3f, 0.3f, 0.32f, 1));
  SceneObject* furnace = marker(scene, "Incinerator", nullptr, kFurnace, kFurnaceYaw);
  wall(scene, "Wall", furnace, Vec3(-kHalf, 0, -kHalf), Vec3(-kHalf, 0, kHalf), kHeight, {}, brick);
  wall(scene, "Wall", furnace, Vec3(-kHalf, 0, -kHalf), Vec3(kHalf, 0, -kHalf), kHeight, {}, brick);
  wall(scene, "Wall", furnace, Vec3(-kHalf, 0, kHalf), Vec3(kHalf, 0, kHalf), kHeight, {}, brick);
  wall(scene, "Wall", furnace, Vec3(kHalf, 0, -kHalf), Vec3(kHalf, 0, kHalf), kHeight, {{0, 1.4f}}, brick);
  box(scene, "roof", furnace, Vec3(0, kHeight + 0.1f, 0), Vec3(2.2f, 0.2f, 2.2f), brick, Solid::Blocker);
  box(scene, "chimney", furnace, Vec3(-0.5f, kHeight + 1.2f, 0), Vec3(0.5f, 2, 0.5f), brick, Solid::Blocker);

  auto* burner = furnace->addComponent<incinerator>();
  burner->doorR = leaf(scene, "doorR", furnace, -0.35f, steel);
  burner->doorL = leaf(scene, "doorL", furnace, 0.35f, steel);
  burner->central = marker(scene, "central", furnace, Vec3(0));
  burner->p1 = fire(scene, furnace, -0.4f);
  burner->p2 = fire(scene, furnace, 0.4f);
}

}  // namespace scene
