#pragma once
// A developer scene built headless for a test: fresh time, routines, log, seed and scripted input,
// stepped at the fixed 1/30 s frame.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/scripted.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "game/devtools/demo_scenes.h"

namespace test {

struct DemoWorld {
  static constexpr int64_t kFrameMicros = 33'334;

  engine::Scene scene;
  engine::App app{scene};
  int64_t frameMicros = kFrameMicros;  // one physics step a frame at 20'000

  explicit DemoWorld(std::string_view sceneName) {
    engine::Scheduler::instance().clear();
    engine::Time::reset();
    engine::Scene::setCurrent(&scene);
    engine::log::setQuiet(true);
    engine::log::clear();
    engine::Random::setRunSeed(1234u);
    engine::Random::seed(1234u);
    engine::ScriptedInput::install(app);
    const devtools::DemoScene* demo = devtools::findDemoScene(sceneName);
    EXPECT_NE(demo, nullptr) << sceneName;
    if (demo) scene.setBuilder(demo->build);
    scene.load();
  }
  ~DemoWorld() {
    scene.clear();
    engine::Scheduler::instance().clear();
    engine::Scene::setCurrent(nullptr);
    engine::Time::reset();
  }
  DemoWorld(const DemoWorld&) = delete;

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.frame(frameMicros);
  }
  engine::SceneObject* find(std::string_view path) const { return scene.find(path).get(); }
  template <class T>
  T* part(std::string_view path) const {
    engine::SceneObject* o = find(path);
    return o ? o->getComponent<T>() : nullptr;
  }
  // How many log lines contain the text.
  static int logCount(std::string_view text) {
    int n = 0;
    for (const auto& e : engine::log::entries()) n += e.text.find(text) != std::string::npos;
    return n;
  }
};

}  // namespace test
