/*
 * Plays one animator layer: advance moves the current state's normalised time, collects the events
 * it passed, then looks for a transition to take. While a fade runs, both states play and no
 * transition is tested; when it ends, the next state moves into the current slot. Times keep
 * growing over the cycles of a looping state, and posePhase folds them back for posing. reset,
 * jump and crossFade set the same playback fields from outside that loop.
 */
#include "engine/anim/state_machine.h"

#include <cmath>

namespace engine {

namespace {

// Past this many cycles in one frame the older event crossings are dropped, so a huge speed or a
// long stall cannot flood the handlers.
constexpr int kMaxEventCyclesPerFrame = 4;

// Gives cycles per second: a state 2 seconds long at speed 1 gains 0.5 a second. The length is a
// divisor and must not be zero. A negative speed or parameter plays backwards.
float rate(const AnimatorState& s, const std::vector<float>& values, float speed) {
  const float param = s.speedParameter >= 0 ? values[s.speedParameter] : 1.0f;
  return speed * s.settings.speed * param / s.settings.length;
}

// The span tested is open at prev and closed at now, so an event exactly on a frame boundary fires
// once, in the frame that reaches it. A fresh state also includes its starting time. Playing
// backwards fires nothing.
void collectEvents(const AnimatorState& s, int layer, int state, float prev, float now, bool fresh,
                   std::vector<FiredEvent>& out) {
  const auto& events = s.settings.events;
  if (events.empty() || now < prev || (now == prev && !fresh)) return;
  const auto crossed = [&](float t) { return (t > prev || (fresh && t == prev)) && t <= now; };
  if (!s.settings.loop) {
    for (size_t e = 0; e < events.size(); ++e)
      if (crossed(events[e].time)) out.push_back({layer, state, static_cast<int>(e)});
    return;
  }
  const int last = static_cast<int>(std::floor(now));
  // Going from 0.5 to 10.2, last is 10 and first is max(0, 10 - 4 + 1) = 7, so only cycles 7 to 10
  // are scanned.
  const int first = std::max(static_cast<int>(std::floor(prev)), last - kMaxEventCyclesPerFrame + 1);
  for (int k = first; k <= last; ++k)
    for (size_t e = 0; e < events.size(); ++e)
      if (crossed(k + events[e].time)) out.push_back({layer, state, static_cast<int>(e)});
}

void play(StatePlayback& p, const AnimatorState& s, int layer, float delta, std::vector<FiredEvent>& events) {
  const float prev = p.time;
  // Backward play stops at the start of the state instead of going below zero.
  p.time = std::max(0.0f, prev + delta);
  collectEvents(s, layer, p.state, prev, p.time, p.fresh, events);
  p.fresh = false;
}

bool exitTimeReached(const StateTransition& t, const AnimatorState& s, float prev, float now) {
  if (!t.settings.hasExitTime) return true;
  const float exit = t.settings.exitTime;
  // Here the test stays true once the exit is passed, so conditions that come true later can still
  // use it. An exit of 1 or more counts whole cycles since the state was entered.
  if (!s.settings.loop || exit >= 1) return now >= exit;
  // A looping state offers the exit once per cycle, when its time passes the exit point.
  const float k = std::floor(now - exit);
  // With exit 0.8, moving from 1.7 to 1.9 gives k = 1, and 1.8 > 1.7 offers the exit. The next
  // frame, 1.9 to 2.1, has k = 1 again but 1.8 is behind prev, so it waits for 2.8. A negative k
  // means the first exit point is still ahead.
  return k >= 0 && k + exit > prev;
}

bool holds(const ResolvedCondition& c, float v) {
  switch (c.mode) {
    case ConditionMode::If: return v != 0;
    case ConditionMode::IfNot: return v == 0;
    case ConditionMode::Greater: return v > c.threshold;
    case ConditionMode::Less: return v < c.threshold;
    // Both sides are rounded to whole numbers, so 2.4 equals 2.
    case ConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
    case ConditionMode::NotEqual: return std::lround(v) != std::lround(c.threshold);
  }
  return false;
}

bool conditionsHold(const StateTransition& t, const std::vector<float>& values) {
  // All conditions must hold; a transition without any passes here and depends on its exit time
  // alone.
  for (const auto& c : t.conditions)
    if (!holds(c, values[c.parameter])) return false;
  return true;
}

void consumeTriggers(const StateTransition& t, const std::vector<AnimatorParameter>& parameters,
                     std::vector<float>& values) {
  for (const auto& c : t.conditions)
    if (parameters[c.parameter].type == ParameterType::Trigger) values[c.parameter] = 0;
}

}  // namespace

float posePhase(const AnimatorState& state, float time) {
  return state.settings.loop ? time - std::floor(time) : clamp01(time);
}

const std::string& LayerPlayback::transitionName(const AnimatorLayer& layer) const {
  static const std::string none;
  if (!inTransition() || transition == kNoTransition) return none;
  return transition == kCrossFade ? crossFadeName : layer.transitions[transition].name;
}

void LayerPlayback::reset(const AnimatorLayer& layer) {
  weight = layer.weight;
  jump(layer.defaultState, 0);
}

void LayerPlayback::jump(int state, float time) {
  current = {state, std::max(0.0f, time), true};
  next = {};
  transition = kNoTransition;
  fadeElapsed = fadeDuration = 0;
}

void LayerPlayback::crossFade(const AnimatorLayer& layer, int to, float duration, float offset) {
  // A fade cut short continues from the state it was heading to, at that state's present time; the
  // older one is dropped at once.
  if (inTransition()) current = next;
  // This also covers a layer with no current state, whose negative index must not reach the name
  // lookup below.
  if (duration <= 0 || current.state < 0) {
    jump(to, offset);
    return;
  }
  crossFadeName = layer.states[current.state].name + " -> " + layer.states[to].name;
  next = {to, std::max(0.0f, offset), true};
  transition = kCrossFade;
  fadeElapsed = 0;
  fadeDuration = duration;
}

void LayerPlayback::start(const StateTransition& t, int id) {
  if (t.settings.duration <= 0) {
    jump(t.to, t.settings.offset);
    return;
  }
  next = {t.to, std::max(0.0f, t.settings.offset), true};
  transition = id;
  fadeElapsed = 0;
  fadeDuration = t.settings.duration;
}

void LayerPlayback::advance(const AnimatorLayer& layer, int layerIndex,
                            const std::vector<AnimatorParameter>& parameters, std::vector<float>& values, float dt,
                            float speed, std::vector<FiredEvent>& events) {
  if (current.state < 0) return;
  const AnimatorState& state = layer.states[current.state];

  if (inTransition()) {
    // Both states play on while they blend; a running transition is not interrupted.
    play(current, state, layerIndex, dt * rate(state, values, speed), events);
    const AnimatorState& to = layer.states[next.state];
    play(next, to, layerIndex, dt * rate(to, values, speed), events);
    fadeElapsed += dt;
    if (fadeElapsed >= fadeDuration) {
      current = next;
      next = {};
      transition = kNoTransition;
    }
    return;
  }

  // Kept from before play moves the time, since the exit test needs both ends of this frame's
  // span.
  const float prev = current.time;
  play(current, state, layerIndex, dt * rate(state, values, speed), events);
  const auto ready = [&](int id) {
    const StateTransition& t = layer.transitions[id];
    if (t.from == AnimatorController::kAnyState && t.to == current.state && !t.settings.canTransitionToSelf)
      return false;
    return exitTimeReached(t, state, prev, current.time) && conditionsHold(t, values);
  };
  // Any-state transitions are tried before the state's own, each list in its stored order. The
  // first ready one wins and ends the search, so at most one is taken per call and triggers used
  // only by others stay set.
  for (const auto* list : {&layer.anyStateTransitions, &state.transitions})
    for (int id : *list)
      if (ready(id)) {
        consumeTriggers(layer.transitions[id], parameters, values);
        start(layer.transitions[id], id);
        return;
      }
}

}  // namespace engine
