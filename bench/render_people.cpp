// Frames of a hundred low-poly people (15 primitive parts each), a ground and some boxes, drawn
// offscreen at 1280x720 through the whole frame loop; the argument says whether the sun casts shadows.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/window.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

// With the 15 parts of kBody each, the crowd comes to 1,500 part renderers, next to which the
// ground and the 20 boxes add only 21.
constexpr int kPeople = 100;

// One row of the body table. Position and scale are relative to the person the part hangs from, so
// a single table serves the whole crowd. The material is a name looked up while the scene is
// built, so it must match one of those created at the top of buildScene.
struct Part {
  Primitive shape;
  Vec3 position;
  Vec3 scale;
  const char* material;
};

// A standing figure about 1.6 m tall, in the parts a body is made of.
constexpr Part kBody[] = {
    {Primitive::Capsule, {0, 1.1f, 0}, {0.35f, 0.3f, 0.22f}, "Shirt"},
    {Primitive::Box, {0, 0.85f, 0}, {0.34f, 0.12f, 0.2f}, "Trousers"},
    {Primitive::Sphere, {0, 1.5f, 0}, {0.22f, 0.24f, 0.22f}, "Skin"},
    {Primitive::Sphere, {0, 1.56f, -0.02f}, {0.24f, 0.18f, 0.24f}, "Hair"},
    {Primitive::Box, {0, 1.5f, 0.11f}, {0.12f, 0.03f, 0.01f}, "Hair"},
    {Primitive::Cylinder, {0, 1.36f, 0}, {0.08f, 0.05f, 0.08f}, "Skin"},
    {Primitive::Capsule, {-0.23f, 1.15f, 0}, {0.09f, 0.15f, 0.09f}, "Shirt"},
    {Primitive::Capsule, {0.23f, 1.15f, 0}, {0.09f, 0.15f, 0.09f}, "Shirt"},
    {Primitive::Capsule, {-0.25f, 0.88f, 0}, {0.08f, 0.13f, 0.08f}, "Skin"},
    {Primitive::Capsule, {0.25f, 0.88f, 0}, {0.08f, 0.13f, 0.08f}, "Skin"},
    {Primitive::Capsule, {-0.09f, 0.6f, 0}, {0.12f, 0.18f, 0.12f}, "Trousers"},
    {Primitive::Capsule, {0.09f, 0.6f, 0}, {0.12f, 0.18f, 0.12f}, "Trousers"},
    {Primitive::Capsule, {-0.09f, 0.25f, 0}, {0.1f, 0.17f, 0.1f}, "Trousers"},
    {Primitive::Capsule, {0.09f, 0.25f, 0}, {0.1f, 0.17f, 0.1f}, "Trousers"},
    {Primitive::Box, {0, 0.04f, 0.05f}, {0.3f, 0.08f, 0.22f}, "Shoes"},
};

// The materials come first because the parts further down fetch theirs by name. Only the sun's
// shadow setting differs between the two runs; the rest of the scene is the same.
void buildScene(engine::Scene& scene, LightShadows shadows) {
  Materials::create("Shirt", Vec4(0.9f, 0.9f, 0.95f, 1));
  Materials::create("Trousers", Vec4(0.15f, 0.2f, 0.4f, 1));
  Materials::create("Skin", Vec4(0.95f, 0.8f, 0.7f, 1));
  Materials::create("Hair", Vec4(0.2f, 0.12f, 0.08f, 1));
  Materials::create("Shoes", Vec4(0.1f, 0.1f, 0.1f, 1));
  RenderSettings::addSky("Day", Sky{});
  RenderSettings::setSky("Day");
  RenderSettings::fog() = Fog{true, FogMode::Linear, Vec4(0.75f, 0.85f, 0.95f, 1), 30, 120, 0};

  auto camera = scene.create("Main Camera", Vec3(0, 6, -18), engine::euler(15, 0, 0));
  camera->setTag("MainCamera");
  camera->addComponent<Camera>();
  auto sun = scene.create("Sun", Vec3(0), engine::euler(50, -30, 0));
  sun->addComponent<Light>(LightKind::Directional)->setShadows(shadows);

  auto ground = scene.create("Ground");
  ground->transform().setLocalScale(Vec3(10, 1, 10));
  ground->addComponent<MeshRenderer>(primitive(Primitive::Plane),
                                     Materials::create("Grass", Vec4(0.3f, 0.6f, 0.3f, 1)));
  // The boxes run along x from -20 to 18 and cycle through the depths 12, 15 and 18, so they stand
  // in three staggered rows.
  for (int i = 0; i < 20; ++i) {
    auto box = scene.create("Box", Vec3(-20 + 2.0f * i, 1, 12 + (i % 3) * 3));
    box->transform().setLocalScale(Vec3(1.5f, 2, 1.5f));
    box->addComponent<MeshRenderer>(primitive(Primitive::Box), Materials::create("Wall", Vec4(0.8f, 0.7f, 0.6f, 1)));
  }
  for (int p = 0; p < kPeople; ++p) {
    // Ten people to a row, 2 m apart. The division is between integers and gives the row: person
    // 37 is in column 7 of row 3, at x = 5 and z = 2.
    auto person = scene.create("npc", Vec3(-9 + (p % 10) * 2.0f, 0, -4 + (p / 10) * 2.0f));
    for (const Part& part : kBody) {
      // The person itself has no renderer. Its parts are its children, so turning the person
      // carries all of them along.
      auto o = scene.create("part", part.position, engine::kIdentity, person.get());
      o->transform().setLocalScale(part.scale);
      o->addComponent<MeshRenderer>(primitive(part.shape), Materials::get(part.material));
    }
  }
}

// The library may call this function several times while it settles on an iteration count, so each
// call builds its own window and scene and must take down what it set globally.
void BM_RenderPeople(benchmark::State& state) {
  // SDL reads this variable when its video starts, so it has to be set before the window opens.
  // The last argument replaces a value already in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  engine::log::setQuiet(true);
  Window window;
  if (!window.open({1280, 720, "bench", false})) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  engine::Scene scene;
  engine::Scene::setCurrent(&scene);
  buildScene(scene, state.range(0) ? LightShadows::Hard : LightShadows::None);
  engine::App app(scene);
  app.setRendering(true);
  float turn = 0;
  // Opening the window and building the scene stay outside this loop and so out of the measured
  // time.
  for (auto _ : state) {
    // The people turn a little every frame, as walking people would.
    turn += 2;
    // This search by name runs inside the timed loop, so its cost is part of each frame's figure.
    for (auto& o : scene.objects())
      if (o->name() == "npc") o->transform().setLocalRotation(engine::euler(0, turn, 0));
    // Each frame advances by the same game time however long the drawing took, so a slow machine
    // simulates the same steps as a fast one.
    app.frame(engine::Time::kDefaultFrameMicros);
  }
  // The rate divides the iterations by the elapsed time, which UseRealTime makes wall time: 120
  // frames in 3 s give 40.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  scene.clear();
  // The scene is a local variable, so the global pointer to it must be dropped before the function
  // returns.
  engine::Scene::setCurrent(nullptr);
}
// Wall time is used because time the thread spends waiting for the graphics driver would not show
// in its CPU time.
BENCHMARK(BM_RenderPeople)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace
