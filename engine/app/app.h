#pragma once
// The frame loop. Nothing else calls behaviours. One frame, in order:
//  1. scenes loading in the background look at their readiness; onStart for behaviours not started yet
//  2. fixed physics steps (0.02 s each, at most 5 a frame): onPhysicsStep, the step, its callbacks
//  3. input: poll the source, then the canvas dispatches pointer events, then the button panel's
//     pass (onGui)
//  4. onFrame
//  5. routines whose wait is over, then delayed calls, then the host's adverts and reports
//  6. animation (the animator service also calls onIK)
//  7. onAfterAnimation
//  8. removals of destroyed objects; a requested scene reload
//  9. render (windowed runs only), then the screen captures asked for in the frame
#include <cstdint>
#include <functional>

#include "engine/app/phase_times.h"
#include "engine/scene/scene.h"

namespace engine {

class App {
 public:
  static constexpr int kMaxPhysicsStepsPerFrame = 5;

  explicit App(Scene& scene) : scene_(scene) {}

  // Runs one frame of the given length.
  void frame(int64_t frameMicros);
  // Polls the window or the scripted input source (set by the runner); may be empty.
  void setInputPoll(std::function<void()> poll) { inputPoll_ = std::move(poll); }
  void setRendering(bool on) { rendering_ = on; }

  Scene& scene() { return scene_; }
  // The application asks to end: the runner stops after the frame under way. False withdraws it.
  static void requestQuit(bool on = true);
  static bool quitRequested();
  // Wall time per phase over every frame so far.
  const PhaseTimes& phaseTimes() const { return phaseTimes_; }

 private:
  void stepPhysics(int64_t frameMicros);

  Scene& scene_;
  std::function<void()> inputPoll_;
  int64_t physicsAccumulator_ = 0;
  bool rendering_ = false;
  PhaseTimes phaseTimes_;
};

}  // namespace engine
