#include "engine/app/app.h"

#include "engine/core/time.h"

namespace engine {

void App::frame(int64_t frameMicros) {
  Scene::setCurrent(&scene_);
  Time::beginFrame(frameMicros);

  scene_.runStarts();

  physicsAccumulator_ += frameMicros;
  int steps = 0;
  while (physicsAccumulator_ >= Time::kPhysicsStepMicros && steps < kMaxPhysicsStepsPerFrame) {
    scene_.forEachBehaviour([](Behaviour& b) { b.onPhysicsStep(); });
    for (auto* s : scene_.services()) s->physicsStep(Time::physicsStep());
    physicsAccumulator_ -= Time::kPhysicsStepMicros;
    ++steps;
  }
  // A long frame drops the steps it could not run rather than catching up later.
  if (physicsAccumulator_ >= Time::kPhysicsStepMicros) physicsAccumulator_ %= Time::kPhysicsStepMicros;

  if (inputPoll_) inputPoll_();
  for (auto* s : scene_.services()) s->inputStep();

  scene_.forEachBehaviour([](Behaviour& b) { b.onFrame(); });

  Scheduler::instance().step();

  for (auto* s : scene_.services()) s->animationStep(Time::frameTime());

  scene_.forEachBehaviour([](Behaviour& b) { b.onAfterAnimation(); });

  for (auto* s : scene_.services()) s->beforeRemovals();
  scene_.removeDue();
  if (scene_.reloadRequested()) {
    physicsAccumulator_ = 0;
    scene_.reloadNow();
  }

  if (rendering_)
    for (auto* s : scene_.services()) s->render();
}

}  // namespace engine
