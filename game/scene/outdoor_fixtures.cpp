// Outdoor fixtures: the street lamps along the main road and the avenue, which the director switches
// at dusk and dawn as the objects tagged "LIGHT", and the empty parents the stone fences are laid
// under.
#include "engine/render/light.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

namespace {

constexpr float kLampHeight = 4.2f;

void lamp(engine::Scene& scene, SceneObject* parent, const Vec3& foot, Material* pole, Material* glass) {
  SceneObject* post = marker(scene, "StreetLamp", parent, foot);
  shape(scene, "pole", post, engine::render::Primitive::Cylinder, Vec3(0, kLampHeight / 2, 0),
        Vec3(0.15f, kLampHeight, 0.15f), pole);
  SceneObject* head =
      shape(scene, "Lamp", post, engine::render::Primitive::Sphere, Vec3(0, kLampHeight, 0), Vec3(0.5f), glass);
  head->setTag("LIGHT");
  auto* light = head->addComponent<engine::render::Light>(engine::render::LightKind::Point);
  light->setColour(Vec4(1, 0.85f, 0.6f, 1));
}

}  // namespace

void buildOutdoorFixtures(engine::Scene& scene) {
  Material* pole = paint("LampPole", Vec4(0.2f, 0.22f, 0.25f, 1));
  // Frosted glass while the lamp is off; glowing warm while it is lit.
  Material* glass = paint("LampGlass", Vec4(0.55f, 0.55f, 0.52f, 1));
  paint("LampGlassLit", Vec4(1, 0.92f, 0.7f, 1))->setUnlit(true);
  SceneObject* lamps = scene.create("StreetLamps").get();
  // The north kerb of the main road, and the east kerb of the avenue.
  for (float x = -200; x <= -20; x += 20) lamp(scene, lamps, Vec3(x, 0, -26), pole, glass);
  for (float z = -50; z >= -170; z -= 20) lamp(scene, lamps, Vec3(-55, 0, z), pole, glass);

  SceneObject* all = scene.find("/SCHOOL_ALL").get();
  if (!all) all = scene.create("SCHOOL_ALL").get();
  marker(scene, "Fence2", all, Vec3(0));
  scene.create("Fence2");
}

}  // namespace scene
