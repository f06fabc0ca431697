/*
 * Builds a vending machine around its outlet: the returned object's origin is the outlet, and the
 * solid cabinet stands behind it on local -z.
 */
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

const Vec3 kCabinet(0.8f, 1.8f, 0.6f);
constexpr float kFrontGap = 0.05f;  // between the cabinet's front and the outlet

}  // namespace

SceneObject* vendingMachine(engine::Scene& scene, const char* name, SceneObject* parent, const Vec3& outlet,
                            float yawDegrees) {
  SceneObject* machine = marker(scene, name, parent, outlet, yawDegrees);
  // Boxes are placed by their centre: z = -0.3 - 0.05 = -0.35 leaves the front face at -0.05, and
  // y = 0.9 puts the base level with the outlet's origin.
  box(scene, "cabinet", machine, Vec3(0, kCabinet.y / 2, -kCabinet.z / 2 - kFrontGap), kCabinet,
      paint("Fridge", Vec4(0.85f, 0.9f, 0.95f, 1)), Solid::Blocker);
  return machine;
}

}  // namespace scene
