#pragma once
// A bare engine world for engine tests: a scene and its frame loop, stepped at a fixed frame time.
#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace test {

struct EngineWorld {
  engine::Scene scene;
  engine::App app{scene};
  int64_t frameMicros = engine::Time::kDefaultFrameMicros;

  EngineWorld() {
    engine::Scheduler::instance().clear();
    engine::Time::reset();
    engine::Scene::setCurrent(&scene);
    engine::log::setQuiet(true);
    engine::log::clear();
    engine::Random::setRunSeed(1234u);
  }
  ~EngineWorld() {
    scene.clear();
    engine::Scheduler::instance().clear();
    engine::Scene::setCurrent(nullptr);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.frame(frameMicros);
  }
};

}  // namespace test
