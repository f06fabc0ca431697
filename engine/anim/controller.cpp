/*
 * Builds a controller's tables, turning the names given for parameters, states and transitions
 * into indices as each is added. Entries are only appended, so an index once returned stays good.
 * Both ways of adding a transition end in one routine, which checks the target and the conditions
 * before it stores anything. Bad input is logged once and then either refused with -1 or replaced
 * by a workable default, so building goes on after a mistake.
 */
#include "engine/anim/controller.h"

#include "engine/core/log.h"

namespace engine {

namespace {
bool suits(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot: return type == ParameterType::Bool || type == ParameterType::Trigger;
    case ConditionMode::Greater:
    case ConditionMode::Less: return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual: return type == ParameterType::Int;
  }
  // Reached only by a mode value outside the enum, since each named mode returns above.
  return false;
}
}  // namespace

// The body runs once the members are initialised, so every controller has a layer 0 before the
// caller adds states.
AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) { addLayer("Base Layer"); }

// A repeated name returns the first entry's index and drops the new type and default. Adding
// "Speed" as Float and then as Int leaves a Float, and an Equals test on it is later refused.
int AnimatorController::addParameter(std::string name, ParameterType type, float defaultValue) {
  if (int existing = findParameter(name); existing >= 0) {
    log::once("anim.dupparam." + name_ + "." + name,
              "Animator controller '" + name_ + "': parameter '" + name + "' added twice; the first stays");
    return existing;
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return static_cast<int>(parameters_.size()) - 1;
}

// Layers are addressed by the index returned here. Names are not compared, so adding the same name
// twice makes two layers.
int AnimatorController::addLayer(std::string name, float weight, bool ikPass, BoneMask mask) {
  AnimatorLayer l;
  l.name = std::move(name);
  l.weight = layers_.empty() ? 1.0f : clamp01(weight);  // the base layer always counts in full
  l.ikPass = ikPass;
  l.mask = mask;
  layers_.push_back(std::move(l));
  return static_cast<int>(layers_.size()) - 1;
}

// Refuses a missing layer, and for a name already in the layer returns the existing state with its
// old settings. Faults in the settings are mended instead, so the state still exists for
// transitions to name.
int AnimatorController::addState(int layer, std::string name, StateSettings settings) {
  if (!hasLayer(layer)) {
    log::once("anim.nolayer." + name_ + "." + std::to_string(layer),
              "Animator controller '" + name_ + "': no layer " + std::to_string(layer) + " for state '" + name + "'");
    return -1;
  }
  AnimatorLayer& l = layers_[layer];
  if (findState(layer, name) >= 0) {
    log::once("anim.dupstate." + name_ + "." + name,
              "Animator controller '" + name_ + "': state '" + name + "' added twice; the first stays");
    return findState(layer, name);
  }
  AnimatorState s;
  // Zero and negative lengths are replaced here, before the settings are stored, so playback does
  // not meet them.
  if (settings.length <= 0) {
    log::once("anim.length." + name_ + "." + name,
              "Animator controller '" + name_ + "': state '" + name + "' has no length; it plays for 1 s");
    settings.length = 1;
  }
  // The parameter has to be added before this state. Adding it later does not mend the link, which
  // stays at -1.
  if (!settings.speedParameter.empty()) {
    s.speedParameter = findParameter(settings.speedParameter);
    if (s.speedParameter < 0 || parameters_[s.speedParameter].type != ParameterType::Float) {
      log::once("anim.speedparam." + name_ + "." + name,
                "Animator controller '" + name_ + "': state '" + name + "' names speed parameter '" +
                    settings.speedParameter + "', which is not a float parameter; it plays at its own speed");
      s.speedParameter = -1;
    }
  }
  // An empty name leaves the generator null, which the animator takes as a state that drives
  // nothing. An unknown name falls back to a standing pose, so the state still drives the body.
  if (!settings.pose.empty()) {
    s.pose = findPose(settings.pose);
    if (!s.pose) {
      log::once("anim.pose." + settings.pose, "Animator controller '" + name_ + "': state '" + name +
                                                  "' names unknown pose '" + settings.pose + "'; it stands");
      s.pose = findPose("stand");
    }
  }
  // Moved only now, because the messages above still read the name and the settings.
  s.name = std::move(name);
  s.settings = std::move(settings);
  l.states.push_back(std::move(s));
  const int id = static_cast<int>(l.states.size()) - 1;
  // True for the first state only; after that the default changes through setDefaultState.
  if (l.defaultState < 0) l.defaultState = id;
  return id;
}

void AnimatorController::setDefaultState(int layer, std::string_view state) {
  const int id = findState(layer, state);
  // findState gives -1 for a bad layer as well, so past this check the layer index is in range. On
  // failure the earlier default stays.
  if (id < 0) {
    log::once("anim.default." + name_ + "." + std::string(state), "Animator controller '" + name_ + "': no state '" +
                                                                      std::string(state) + "' to start layer " +
                                                                      std::to_string(layer) + " in");
    return;
  }
  layers_[layer].defaultState = id;
}

int AnimatorController::addTransition(int layer, std::string_view from, std::string_view to,
                                      std::vector<Condition> conditions, TransitionSettings settings) {
  const int source = findState(layer, from);
  // This check must come before add(): "not found" and kAnyState are both -1, so a misspelt source
  // passed on would become a transition from any state.
  if (source < 0) {
    log::once("anim.from." + name_ + "." + std::string(from) + ">" + std::string(to),
              "Animator controller '" + name_ + "': transition from unknown state '" + std::string(from) + "' to '" +
                  std::string(to) + "' left out");
    return -1;
  }
  return add(layer, source, to, std::move(conditions), settings);
}

int AnimatorController::addAnyStateTransition(int layer, std::string_view to, std::vector<Condition> conditions,
                                              TransitionSettings settings) {
  return add(layer, kAnyState, to, std::move(conditions), settings);
}

// Shared end of both adders; `from` is a state index already checked, or kAnyState. The transition
// is built aside and appended last, so a refused one leaves the layer as it was.
int AnimatorController::add(int layer, int from, std::string_view to, std::vector<Condition> conditions,
                            TransitionSettings settings) {
  const int target = findState(layer, to);
  if (target < 0) {
    log::once("anim.to." + name_ + "." + std::string(to),
              "Animator controller '" + name_ + "': transition to unknown state '" + std::string(to) + "' left out");
    return -1;
  }
  StateTransition t;
  t.from = from;
  t.to = target;
  t.settings = settings;
  for (const auto& c : conditions) {
    ResolvedCondition r;
    // One bad condition drops the whole transition. Leaving out just that condition would let the
    // transition run with fewer tests than were asked for.
    if (!resolve(c, r)) return -1;
    t.conditions.push_back(r);
  }
  AnimatorLayer& l = layers_[layer];
  t.name = (from == kAnyState ? std::string("AnyState") : l.states[from].name) + " -> " + l.states[target].name;
  l.transitions.push_back(std::move(t));
  // The index goes into exactly one list, the any-state list or that of the source state. The
  // third transition of a layer gets 2, whichever list holds it.
  const int id = static_cast<int>(l.transitions.size()) - 1;
  if (from == kAnyState) l.anyStateTransitions.push_back(id);
  else
    l.states[from].transitions.push_back(id);
  return id;
}

// Turns a condition's parameter name into an index. `out` is written only on success.
bool AnimatorController::resolve(const Condition& c, ResolvedCondition& out) const {
  const int p = findParameter(c.parameter);
  if (p < 0) {
    log::once("anim.condparam." + name_ + "." + c.parameter, "Animator controller '" + name_ +
                                                                 "': a transition tests unknown parameter '" +
                                                                 c.parameter + "'; the transition is left out");
    return false;
  }
  if (!suits(c.mode, parameters_[p].type)) {
    log::once("anim.condtype." + name_ + "." + c.parameter,
              "Animator controller '" + name_ + "': a transition's test does not suit the type of parameter '" +
                  c.parameter + "'; the transition is left out");
    return false;
  }
  out = {p, c.mode, c.threshold};
  return true;
}

// Linear search for an exact match, case included; -1 when there is none.
int AnimatorController::findParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findState(int layer, std::string_view name) const {
  // Callers rely on this: a bad layer reads as "no such state", so they need no layer check of
  // their own.
  if (!hasLayer(layer)) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
