// The path test's scene: a wall between the start and "GOAL", the three corner markers, and a
// spawner that space makes boxes with.
#include "engine/nav/nav_agent.h"
#include "engine/render/line_renderer.h"
#include "game/devtools/nav_test.h"
#include "game/devtools/scenes/demo_builders.h"
#include "game/devtools/scenes/demo_stage.h"
#include "game/devtools/spawn_test.h"
#include "game/scene/authoring.h"

namespace devtools::scenes {

namespace {

constexpr const char* kSpawnBox = "DevTools/SpawnBox";

// Templates are kept by name outside the scene, so building this scene again finds the name and
// leaves the first entry in place.
void registerSpawnBox() {
  if (engine::Templates::has(kSpawnBox)) return;
  // Captures nothing and works on the scene it is passed, so the template is not tied to the scene
  // being built now.
  engine::Templates::add(kSpawnBox, [](engine::Scene& scene) {
    engine::Ref<SceneObject> box = scene.create("SpawnBox");
    ::scene::shape(scene, "shape", box.get(), engine::render::Primitive::Box, Vec3(0), Vec3(0.5f),
                   ::scene::paint("DemoSpawn", Vec4(0.9f, 0.5f, 0.1f, 1)));
    return box;
  });
}

SceneObject* flag(engine::Scene& scene, const char* name, const Vec3& at, const Vec4& colour) {
  return ::scene::shape(scene, name, nullptr, engine::render::Primitive::Cylinder, at, Vec3(0.2f, 0.5f, 0.2f),
                        ::scene::paint(std::string("Demo") + name, colour));
}

}  // namespace

void buildNavTestScene(engine::Scene& scene) {
  registerSpawnBox();
  floor(scene, 12);
  ::scene::box(scene, "Wall", nullptr, Vec3(-2, 1, 0), Vec3(12, 2, 0.4f),
               ::scene::paint("DemoWall", Vec4(0.6f, 0.55f, 0.5f, 1)), ::scene::Solid::Blocker);
  camera(scene, "Camera", Vec3(0, 16, -12), Vec3(0, 0, 0));
  sun(scene);
  // Comes after the floor and the wall, so both exist when the mesh is built. The wall covers x -8
  // to 4, which makes its x = 4 end the shorter way round from the walker to "GOAL".
  buildNavMesh(scene, "navtest");

  flag(scene, "GOAL", Vec3(0, 0.5f, 8), Vec4(0.1f, 0.8f, 0.2f, 1));
  // All three start on the same spot and look like one flag until they are moved apart.
  for (const char* marker : {"NAV1", "NAV2", "NAV3"})
    flag(scene, marker, Vec3(-10, 0.5f, -10), Vec4(0.9f, 0.9f, 0.2f, 1));
  SceneObject* walker = scene.create("NavTest", Vec3(0, 0, -8)).get();
  walker->addComponent<engine::render::LineRenderer>();
  walker->addComponent<engine::NavAgent>();
  walker->addComponent<navtest>();

  // The spawner holds the template's name, not an object, so the name must match the one
  // registered above.
  scene.create("Spawner")->addComponent<Test>()->testObject = kSpawnBox;
}

}  // namespace devtools::scenes
