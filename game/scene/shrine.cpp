// "/Shrine": the small hall north of the shrine's way point, where visitors stand facing it to pray,
// and the gate behind them on the approach. Only the hall's body is solid, so the nav mesh leads
// round it and nobody walks through it; its platform, roof, gate and the path are drawn only.
#include <cmath>

#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

using engine::render::Primitive;

// In the shrine's frame: the way point at the origin, +z towards the hall.
constexpr float kHallZ = 9;  // the hall's centre; its front is 6.5 m from the way point
constexpr float kHallWidth = 6, kHallDepth = 5, kHallHeight = 2.8f, kPlatform = 0.4f;
constexpr float kRoofPitch = 30;       // degrees
constexpr float kEaves = 0.8f;         // the roof's overhang past the walls
constexpr float kEavesHeight = 2.45f;  // above the platform: the roof rests on the walls
constexpr float kGateZ = -5;           // behind the visitors, who stand up to 3 m back from the way point
constexpr float kGateHalfSpan = 2.2f, kGateHeight = 4;

void buildHall(engine::Scene& scene, SceneObject* shrine, Material* vermilion) {
  Material* stone = paint("ShrineStone", Vec4(0.62f, 0.6f, 0.56f, 1));
  Material* plaster = paint("ShrineWall", Vec4(0.95f, 0.93f, 0.87f, 1));
  Material* wood = paint("ShrineWood", Vec4(0.3f, 0.2f, 0.13f, 1));
  Material* tiles = paint("ShrineRoof", Vec4(0.25f, 0.3f, 0.3f, 1));
  SceneObject* hall = marker(scene, "Hall", shrine, Vec3(0, 0, kHallZ));
  shape(scene, "platform", hall, Primitive::Box, Vec3(0, kPlatform / 2, 0),
        Vec3(kHallWidth + 0.6f, kPlatform, kHallDepth + 0.6f), stone);
  box(scene, "body", hall, Vec3(0, kPlatform + kHallHeight / 2, 0), Vec3(kHallWidth, kHallHeight, kHallDepth), plaster,
      Solid::Blocker);
  const float front = -kHallDepth / 2;
  shape(scene, "doors", hall, Primitive::Box, Vec3(0, kPlatform + 1.1f, front - 0.02f), Vec3(2.4f, 2.2f, 0.04f), wood);
  for (float x : {-1, 1})
    for (float z : {-1, 1})
      shape(scene, "pillar", hall, Primitive::Cylinder,
            Vec3(x * (kHallWidth / 2 + 0.1f), kPlatform + kHallHeight / 2, z * (kHallDepth / 2 + 0.1f)),
            Vec3(0.3f, kHallHeight / 2, 0.3f), vermilion);
  // Two slabs pitched up from the eaves to the ridge over the hall's middle, and the ridge beam.
  const float run = kHallDepth / 2 + kEaves;
  const float rise = run * std::tan(kRoofPitch * engine::kDeg2Rad);
  const Vec3 slab(kHallWidth + 2 * kEaves, 0.2f, run / std::cos(kRoofPitch * engine::kDeg2Rad));
  for (float side : {-1, 1}) {
    SceneObject* roof = shape(scene, "roof", hall, Primitive::Box,
                              Vec3(0, kPlatform + kEavesHeight + rise / 2, side * run / 2), slab, tiles);
    roof->transform().setLocalRotation(engine::euler(side * kRoofPitch, 0, 0));
  }
  // The gables under the roof's ends: a square turned on its corner, flattened to the roof's pitch, its
  // lower half in the walls.
  SceneObject* gable = marker(scene, "gable", hall, Vec3(0, kPlatform + kHallHeight, 0));
  gable->transform().setLocalScale(Vec3(1, std::tan(kRoofPitch * engine::kDeg2Rad), 1));
  const float diagonal = kHallDepth / std::sqrt(2.0f);
  shape(scene, "wall", gable, Primitive::Box, Vec3(0), Vec3(kHallWidth, diagonal, diagonal), plaster)
      ->transform()
      .setLocalRotation(engine::euler(45, 0, 0));
  shape(scene, "ridge", hall, Primitive::Box, Vec3(0, kPlatform + kEavesHeight + rise + 0.05f, 0),
        Vec3(slab.x + 0.2f, 0.25f, 0.3f), tiles);
  // The offering box on the ground before the steps.
  shape(scene, "offeringBox", hall, Primitive::Box, Vec3(0, 0.35f, front - 0.9f), Vec3(1.2f, 0.7f, 0.6f), wood);
}

void buildGate(engine::Scene& scene, SceneObject* shrine, Material* vermilion) {
  SceneObject* gate = marker(scene, "Gate", shrine, Vec3(0, 0, kGateZ));
  for (float x : {-kGateHalfSpan, kGateHalfSpan})
    shape(scene, "pillar", gate, Primitive::Cylinder, Vec3(x, kGateHeight / 2, 0), Vec3(0.4f, kGateHeight / 2, 0.4f),
          vermilion);
  shape(scene, "tieBeam", gate, Primitive::Box, Vec3(0, kGateHeight - 0.7f, 0),
        Vec3(2 * kGateHalfSpan + 0.8f, 0.25f, 0.25f), vermilion);
  shape(scene, "topBeam", gate, Primitive::Box, Vec3(0, kGateHeight + 0.1f, 0),
        Vec3(2 * kGateHalfSpan + 2, 0.35f, 0.5f), vermilion);
  shape(scene, "cap", gate, Primitive::Box, Vec3(0, kGateHeight + 0.33f, 0), Vec3(2 * kGateHalfSpan + 2.2f, 0.1f, 0.6f),
        paint("ShrineCap", Vec4(0.12f, 0.12f, 0.12f, 1)));
}

}  // namespace

void buildShrine(engine::Scene& scene) {
  SceneObject* shrine = scene.create("Shrine").get();
  shrine->transform().setPosition(kShrineSpot);
  Material* vermilion = paint("ShrineVermilion", Vec4(0.8f, 0.22f, 0.12f, 1));
  // The stone path from the gate to the hall, level with the ground.
  shape(scene, "path", shrine, Primitive::Box, Vec3(0, 0.01f, (kGateZ + kHallZ) / 2), Vec3(2, 0.02f, kHallZ - kGateZ),
        paint("ShrinePath", Vec4(0.7f, 0.68f, 0.62f, 1)));
  buildHall(scene, shrine, vermilion);
  buildGate(scene, shrine, vermilion);
}

}  // namespace scene
