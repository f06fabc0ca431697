// "/SkiSlope": the ski slope west of the chair lift with the rails along both sides, and the two
// boards people ski down on. A board is a ball that does not roll: it slides on the snow with its
// rider standing in it, the plank drawn at the rider's feet.
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

using engine::render::Primitive;

constexpr float kRailHeight = 1.2f, kRailThickness = 0.3f;
constexpr float kBoardMass = 1;  // kilograms: the run's pushes are impulses of a few units
constexpr float kBoardDrag = 0.1f;
constexpr float kPlankBelow = 0.36f;  // the rider's feet, below the board's centre

struct Board {
  const char* name;
  Vec3 plank;
  Vec4 colour;
};
// A pair of skis, or a snowboard.
const Board kBoards[] = {{"SkiBall", Vec3(0.3f, 0.03f, 1.6f), Vec4(0.9f, 0.2f, 0.2f, 1)},
                         {"SkiBall2", Vec3(0.35f, 0.04f, 1.3f), Vec4(0.2f, 0.4f, 0.9f, 1)}};

engine::Ref<SceneObject> board(engine::Scene& scene, const Board& b) {
  auto root = scene.create(b.name);
  shape(scene, "plank", root.get(), Primitive::Box, Vec3(0, -kPlankBelow, 0), b.plank, paint(b.name, b.colour));
  root->addComponent<engine::SphereCollider>()->setRadius(kSkiBoardRadius);
  auto* body = root->addComponent<engine::RigidBody>();
  body->setMass(kBoardMass);
  body->setDrag(kBoardDrag);
  body->setConstraints(engine::kFreezeRotation);
  root->setLayer(kSkiBoardLayer);
  return root;
}

// A slab lying along the slope, its underside `above` metres over the snow.
void alongSlope(engine::Scene& scene, const char* name, SceneObject* parent, float x, float width, float above,
                float thickness, Material* material, bool walkable) {
  const float slope = std::atan2(kSkiSlopeRise, kSkiSlopeLength);
  const float run = std::hypot(kSkiSlopeLength, kSkiSlopeRise);
  const engine::Quat tilt = engine::euler(-slope * engine::kRad2Deg, 0, 0);
  const Vec3 middle = Vec3(x, kSkiSlopeFoot.y, kSkiSlopeFoot.z) + Vec3(0, kSkiSlopeRise, kSkiSlopeLength) * 0.5f;
  SceneObject* o = shape(scene, name, parent, Primitive::Box, middle + tilt * Vec3(0, above + thickness * 0.5f, 0),
                         Vec3(width, thickness, run), material);
  o->transform().setLocalRotation(tilt);
  o->addComponent<engine::BoxCollider>()->navWalkable = walkable;
}

}  // namespace

void registerSkiBoardTemplates() {
  engine::Layers::setName(kSkiBoardLayer, "SkiBoard");
  // Every run starts from the same spot, so boards pass through one another.
  for (int layer : {kPersonLayer, kItemSensorLayer, kZoneSensorLayer, kSkiBoardLayer})
    engine::Layers::setCollision(kSkiBoardLayer, layer, false);
  for (const Board& b : kBoards) engine::Templates::add(b.name, [&b](engine::Scene& scene) { return board(scene, b); });
}

void buildSkiSlope(engine::Scene& scene) {
  SceneObject* root = scene.create("SkiSlope").get();
  constexpr float kSnowThickness = 0.2f;
  alongSlope(scene, "snow", root, kSkiSlopeFoot.x, kSkiSlopeWidth, -kSnowThickness, kSnowThickness,
             paint("Snow", Vec4(0.95f, 0.97f, 1, 1)), true);
  Material* wood = paint("SkiRail", Vec4(0.45f, 0.3f, 0.2f, 1));
  for (float side : {-1.0f, 1.0f})
    alongSlope(scene, "rail", root, kSkiSlopeFoot.x + side * (kSkiSlopeWidth + kRailThickness) * 0.5f, kRailThickness,
               -kSnowThickness, kRailHeight + kSnowThickness, wood, false);
}

}  // namespace scene
