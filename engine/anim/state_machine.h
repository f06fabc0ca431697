#pragma once
// Playing one layer of a controller: the current state's normalised time, and the cross-fade into the
// next state while a transition runs. Kept apart from the Animator so the rules of states and
// transitions read in one place.
#include <string>
#include <vector>

#include "engine/anim/controller.h"

namespace engine {

struct StatePlayback {
  int state = -1;
  float time = 0;     // normalised; grows past 1 as a state plays on
  bool fresh = true;  // just entered: events at the start time still fire
};

struct FiredEvent {
  int layer;
  int state;
  int event;
};

struct LayerPlayback {
  static constexpr int kNoTransition = -1;
  static constexpr int kCrossFade = -2;  // a fade asked for by code rather than by the controller

  StatePlayback current;
  StatePlayback next;  // next.state >= 0 while a transition runs
  int transition = kNoTransition;
  std::string crossFadeName;
  float fadeElapsed = 0;
  float fadeDuration = 0;
  float weight = 1;

  bool inTransition() const { return next.state >= 0; }
  // How far the cross-fade has come, 0 to 1.
  float fade() const { return fadeDuration > 0 ? clamp01(fadeElapsed / fadeDuration) : 1.0f; }
  const std::string& transitionName(const AnimatorLayer& layer) const;

  void reset(const AnimatorLayer& layer);
  // Goes to the state at once, ending any transition.
  void jump(int state, float time);
  // Fades from the current state (the next one, when already fading) into `to`.
  void crossFade(const AnimatorLayer& layer, int to, float duration, float offset);

  // Advances by dt seconds at the animator's speed, takes the first transition whose tests pass,
  // and appends the events whose times were crossed. Triggers a transition uses are consumed.
  void advance(const AnimatorLayer& layer, int layerIndex, const std::vector<AnimatorParameter>& parameters,
               std::vector<float>& values, float dt, float speed, std::vector<FiredEvent>& events);

 private:
  void start(const StateTransition& t, int id);
};

// The point of the state's cycle to pose, 0 to 1.
float posePhase(const AnimatorState& state, float time);

}  // namespace engine
