// The umbrellas people put up in the rain: "Umbrella" for men and the school's grown-ups, "Umbrella2"
// for everyone else. The shaft runs along local -z from the canopy at the origin, so a person holds it
// by turning -z down. They carry no collider: an open umbrella never stops its carrier or anyone
// walking under it.
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/scene/authoring.h"
#include "game/scene/templates/templates.h"

namespace scene {

namespace {

using engine::render::Primitive;

engine::Ref<SceneObject> umbrella(engine::Scene& scene, const char* name, const Vec4& cloth) {
  auto root = scene.create(name);
  shape(scene, "canopy", root.get(), Primitive::Sphere, Vec3(0), Vec3(1.0f, 1.0f, 0.25f),
        paint(std::string(name) + "/cloth", cloth));
  shape(scene, "shaft", root.get(), Primitive::Box, Vec3(0, 0, -0.35f), Vec3(0.02f, 0.02f, 0.7f),
        paint("UmbrellaShaft", Vec4(0.2f, 0.2f, 0.2f, 1)));
  return root;
}

}  // namespace

void registerUmbrellaTemplates() {
  engine::Templates::add("Umbrella",
                         [](engine::Scene& s) { return umbrella(s, "Umbrella", Vec4(0.15f, 0.15f, 0.2f, 1)); });
  engine::Templates::add("Umbrella2",
                         [](engine::Scene& s) { return umbrella(s, "Umbrella2", Vec4(0.95f, 0.55f, 0.7f, 1)); });
}

}  // namespace scene
