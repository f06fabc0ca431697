#pragma once
// A developer scene built headless for a test: fresh time, routines, log, seed and scripted input,
// stepped at the fixed 1/30 s frame.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/scripted.h"
#include "game/devtools/demo_scenes.h"
#include "tests/support/engine_world.h"

namespace test {

struct DemoWorld : EngineWorld {
  static constexpr int64_t kFrameMicros = 33'334;  // one physics step a frame at 20'000

  explicit DemoWorld(std::string_view sceneName) {
    frameMicros = kFrameMicros;
    engine::Random::seed(1234u);
    engine::ScriptedInput::install(app);
    devtools::registerScenes();
    const devtools::DemoScene* demo = devtools::findDemoScene(sceneName);
    EXPECT_NE(demo, nullptr) << sceneName;
    if (demo) scene.setBuilder(demo->build);
    scene.load();
  }
  ~DemoWorld() { engine::Time::reset(); }
  DemoWorld(const DemoWorld&) = delete;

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
