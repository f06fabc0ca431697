// The ground everything stands on, the main camera with its split-screen partner and two audio
// sources (music and effects), the sun and the flat shadow drawn in its place at low quality.
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/scene/areas.h"
#include "game/scene/authoring.h"

namespace scene {

void buildGround(engine::Scene& scene) {
  // One walkable plane from the ski hills in the north to the shore at z = -210.
  box(scene, "Ground", nullptr, Vec3(-125, -0.25f, -75), Vec3(220, 0.5f, 270),
      paint("Grass", Vec4(0.45f, 0.62f, 0.35f, 1)), Solid::Walkable);
}

void buildStage(engine::Scene& scene) {
  SceneObject* camera = scene.create("Camera", Vec3(-92, 2, -52)).get();
  camera->setTag("MainCamera");
  camera->addComponent<engine::render::Camera>()->setFarClip(400);
  camera->addComponent<engine::AudioSource>();
  camera->addComponent<engine::AudioSource>();
  // The split screen's second view; the director hides it until the split screen is on.
  SceneObject* sub = scene.create("Camera", camera).get();
  sub->addComponent<engine::render::Camera>()->setRect(Vec4(0.5f, 0, 0.5f, 1));
  sub->setActive(false);

  SceneObject* sun = scene.create("Directional light").get();
  sun->transform().setRotation(engine::euler(50, -30, 0));
  sun->addComponent<engine::render::Light>(engine::render::LightKind::Directional);
  // The painted shade the school throws on its forecourt, shown while the sun casts no shadows.
  shape(scene, "shadow", nullptr, engine::render::Primitive::Plane, kGate + Vec3(0, 0.02f, 8), Vec3(3, 1, 1.2f),
        paint("FlatShadow", Vec4(0.1f, 0.12f, 0.1f, 0.45f)));
}

}  // namespace scene
