/*
 * Runs a frame as a fixed sequence of timed phases, passing control to the scene's behaviours and
 * services in turn. The current scene and the clock are set first, because the phases read frame
 * time from that clock. Physics alone runs a varying number of times per frame, fed by an
 * accumulator that carries unused time over.
 */
#include "engine/app/app.h"

#include "engine/core/time.h"
#include "engine/host/host_calls.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene_catalog.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

namespace {
// One flag for the whole process, shared by every App; it stays set until requestQuit(false).
bool quitAsked = false;
}

void App::requestQuit(bool on) { quitAsked = on; }
bool App::quitRequested() { return quitAsked; }

void App::frame(int64_t frameMicros) {
  Scene::setCurrent(&scene_);
  Time::beginFrame(frameMicros);

  {
    ScopedPhase t(phaseTimes_, FramePhase::Starts);
    SceneLoad::stepAll(Time::frameTime());
    scene_.runStarts();
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Physics);
    stepPhysics(frameMicros);
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Input);
    if (inputPoll_) inputPoll_();
    for (auto* s : scene_.services()) s->inputStep();
    ui::beginGuiPass();
    scene_.forEachBehaviour(Behaviour::Hook::gui, &Behaviour::onGui);
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Frame);
    scene_.forEachBehaviour(Behaviour::Hook::frame, &Behaviour::onFrame);
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Routines);
    Scheduler::instance().step();
    host::step(Time::frameTime());
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Animation);
    for (auto* s : scene_.services()) s->animationStep(Time::frameTime());
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::AfterAnimation);
    scene_.forEachBehaviour(Behaviour::Hook::afterAnimation, &Behaviour::onAfterAnimation);
  }
  {
    ScopedPhase t(phaseTimes_, FramePhase::Removals);
    for (auto* s : scene_.services()) s->beforeRemovals();
    scene_.removeDue();
    if (scene_.reloadRequested()) {
      // Left-over time belongs to the old scene, so the reloaded one starts with an empty
      // accumulator.
      physicsAccumulator_ = 0;
      scene_.reloadNow();
    }
  }
  if (rendering_) {
    ScopedPhase t(phaseTimes_, FramePhase::Render);
    for (auto* s : scene_.services()) s->render();
  }
  // A capture asked for in this frame shows this frame; a headless one finds nothing drawn and says so.
  render::runFrameEndCaptures();
}

// With a 20000 microsecond step, a 50000 frame runs two steps and keeps 10000 for the next. A
// 130000 frame stops at five steps with 30000 left, and the remainder cuts that to 10000.
void App::stepPhysics(int64_t frameMicros) {
  const int64_t step = Time::physicsStepMicros();
  physicsAccumulator_ += frameMicros;
  int steps = 0;
  while (physicsAccumulator_ >= step && steps < kMaxPhysicsStepsPerFrame) {
    // Within each step the behaviours run before any service steps.
    scene_.forEachBehaviour(Behaviour::Hook::physicsStep, &Behaviour::onPhysicsStep);
    for (auto* s : scene_.services()) s->physicsStep(Time::physicsStep());
    physicsAccumulator_ -= step;
    ++steps;
  }
  // A long frame drops the steps it could not run rather than catching up later.
  if (physicsAccumulator_ >= step) physicsAccumulator_ %= step;
}

}  // namespace engine
