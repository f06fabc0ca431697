// The animator's controls: controller, parameters, state queries, cross-fades and events.
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_service.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// There is no default case, so a compiler that checks enum switches can point out a newly added
// type. The fallback after the switch serves values outside the enum.
const char* typeName(ParameterType t) {
  switch (t) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}
// The name queries return references, so their answer for "no such state" has to be an object that
// outlives the call.
const std::string kNoName;
}  // namespace

void Animator::attached() { scene().service<AnimationService>().add(this); }

// The service keeps raw pointers, so an animator must leave its list before it is destroyed. The
// service is only looked up here, and if there is none, there is no list to leave.
void Animator::detached() {
  if (auto* s = scene().findService<AnimationService>()) s->remove(this);
}

void Animator::activityChanged() {
  // The body may have been swapped while we were off: look the bones up again on the next step.
  if (isActiveAndEnabled()) bound_ = false;
}

// Starts afresh even when given the controller already in use: parameter values, layer states and
// events still waiting are all dropped. A null controller leaves the animator with no parameters
// or layers.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  layers_.clear();
  firedEvents_.clear();
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters, so the index found for a name serves
  // both lists.
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  layers_.resize(controller_->layers().size());
  for (size_t l = 0; l < layers_.size(); ++l) layers_[l].reset(controller_->layers()[l]);
}

// --- parameters ---

int Animator::parameter(std::string_view name, ParameterType type, const char* call) const {
  // The result is an index into values_, or -1 when the call cannot be honoured. The call's name
  // is passed in only for the log message.
  if (!controller_) {
    log::once("anim.nocontroller." + object().name(),
              "Animator on '" + object().name() + "' has no controller; " + call + " is ignored");
    return -1;
  }
  const int p = controller_->findParameter(name);
  if (p < 0) {
    log::once("anim.param." + controller_->name() + "." + std::string(name),
              "Animator on '" + object().name() + "': controller '" + controller_->name() + "' has no parameter '" +
                  std::string(name) + "' (" + call + ")");
    return -1;
  }
  // Types must match exactly, with no conversion: getFloat on an int parameter logs and yields 0
  // rather than the number.
  if (controller_->parameters()[p].type != type) {
    log::once("anim.paramtype." + controller_->name() + "." + std::string(name) + "." + call,
              "Animator on '" + object().name() + "': parameter '" + std::string(name) + "' is a " +
                  typeName(controller_->parameters()[p].type) + ", not a " + typeName(type) + " (" + call + ")");
    return -1;
  }
  return p;
}

// All four parameter types are stored as floats. A name or type that does not fit leaves the
// values untouched.
void Animator::setValue(std::string_view name, ParameterType type, float value, const char* call) {
  if (int p = parameter(name, type, call); p >= 0) values_[p] = value;
}

float Animator::value(std::string_view name, ParameterType type, const char* call) const {
  const int p = parameter(name, type, call);
  return p >= 0 ? values_[p] : 0.0f;
}

void Animator::setBool(std::string_view name, bool v) {
  setValue(name, ParameterType::Bool, v ? 1.0f : 0.0f, "setBool");
}
bool Animator::getBool(std::string_view name) const { return value(name, ParameterType::Bool, "getBool") != 0; }
// A float holds whole numbers exactly only up to 16,777,216; 16,777,217 would be read back as
// 16,777,216.
void Animator::setInteger(std::string_view name, int v) {
  setValue(name, ParameterType::Int, static_cast<float>(v), "setInteger");
}
int Animator::getInteger(std::string_view name) const {
  return static_cast<int>(std::lround(value(name, ParameterType::Int, "getInteger")));
}
void Animator::setFloat(std::string_view name, float v) { setValue(name, ParameterType::Float, v, "setFloat"); }
float Animator::getFloat(std::string_view name) const { return value(name, ParameterType::Float, "getFloat"); }
// A trigger is stored as 1, so setting it again before it has been cleared changes nothing.
void Animator::setTrigger(std::string_view name) { setValue(name, ParameterType::Trigger, 1, "setTrigger"); }
void Animator::resetTrigger(std::string_view name) { setValue(name, ParameterType::Trigger, 0, "resetTrigger"); }

// --- states ---

const AnimatorLayer* Animator::layerData(int layer, const char* call) const {
  // A missing controller gives null without a log line, unlike in parameter(). A non-null result
  // also means that layers_[layer] exists, since setController sizes layers_ from the same list;
  // the callers index it on that ground.
  if (!controller_) return nullptr;
  if (!controller_->hasLayer(layer)) {
    log::once("anim.layer." + controller_->name() + "." + std::to_string(layer),
              "Animator on '" + object().name() + "': controller '" + controller_->name() + "' has no layer " +
                  std::to_string(layer) + " (" + call + ")");
    return nullptr;
  }
  return &controller_->layers()[layer];
}

// Compares with the current state only; the target of a running transition is given by
// nextStateName. The check for a misspelt name is made only after a mismatch, so a match costs no
// search of the controller.
bool Animator::stateIs(std::string_view name, int layer) const {
  if (currentStateName(layer) == name) return true;
  if (controller_ && controller_->hasLayer(layer) && controller_->findState(layer, name) < 0)
    log::once("anim.stateis." + controller_->name() + "." + std::string(name),
              "Animator on '" + object().name() + "': controller '" + controller_->name() + "' has no state '" +
                  std::string(name) + "' on layer " + std::to_string(layer));
  return false;
}

const std::string& Animator::currentStateName(int layer) const {
  const AnimatorLayer* l = layerData(layer, "currentStateName");
  // A negative index means that the layer has no current state, so it must not reach the lookup
  // below.
  if (!l || layers_[layer].current.state < 0) return kNoName;
  return l->states[layers_[layer].current.state].name;
}

bool Animator::currentStateHasTag(std::string_view tag, int layer) const {
  const AnimatorLayer* l = layerData(layer, "currentStateHasTag");
  if (!l || layers_[layer].current.state < 0) return false;
  return l->states[layers_[layer].current.state].settings.tag == tag;
}

const std::string& Animator::nextStateName(int layer) const {
  const AnimatorLayer* l = layerData(layer, "nextStateName");
  // The next state is read only during a transition; outside one its index is not relied on.
  if (!l || !layers_[layer].inTransition()) return kNoName;
  return l->states[layers_[layer].next.state].name;
}

bool Animator::isInTransition(int layer) const {
  return layerData(layer, "isInTransition") && layers_[layer].inTransition();
}

const std::string& Animator::transitionName(int layer) const {
  const AnimatorLayer* l = layerData(layer, "transitionName");
  return l ? layers_[layer].transitionName(*l) : kNoName;
}

// A missing layer also reads as 0, so the result alone does not tell it from a state at its very
// start.
float Animator::stateProgress(int layer) const {
  return layerData(layer, "stateProgress") ? layers_[layer].current.time : 0.0f;
}

// An unknown state or layer leaves whatever is playing as it was. The layer check comes first
// because it also covers a missing controller, which the state search would dereference.
void Animator::crossFade(std::string_view state, float seconds, int layer, float normalizedOffset) {
  const AnimatorLayer* l = layerData(layer, "crossFade");
  if (!l) return;
  const int to = controller_->findState(layer, state);
  if (to < 0) {
    log::once("anim.fade." + controller_->name() + "." + std::string(state),
              "Animator on '" + object().name() + "': no state '" + std::string(state) + "' to cross-fade to");
    return;
  }
  layers_[layer].crossFade(*l, to, seconds, normalizedOffset);
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  if (!layerData(layer, "play")) return;
  const int to = controller_->findState(layer, state);
  if (to < 0) {
    log::once("anim.play." + controller_->name() + "." + std::string(state),
              "Animator on '" + object().name() + "': no state '" + std::string(state) + "' to play");
    return;
  }
  // Unlike crossFade, this takes no blend time.
  layers_[layer].jump(to, normalizedTime);
}

float Animator::layerWeight(int layer) const { return layerData(layer, "layerWeight") ? layers_[layer].weight : 0.0f; }

// Layer 0 and negative numbers are ignored without a log line, as the first test stops before the
// lookup. Other weights are held between 0 and 1, so 1.4 is stored as 1.
void Animator::setLayerWeight(int layer, float weight) {
  // The base layer always counts in full.
  if (layer > 0 && layerData(layer, "setLayerWeight")) layers_[layer].weight = clamp01(weight);
}

// --- events ---

void Animator::onEvent(std::string function, std::function<void()> handler) {
  // Each function name has at most one handler, so registering a name again replaces the old one
  // instead of running both.
  for (auto& h : handlers_)
    if (h.first == function) {
      h.second = std::move(handler);
      return;
    }
  handlers_.emplace_back(std::move(function), std::move(handler));
}

void Animator::dispatchEvents() {
  // Handlers may set parameters, change states, register handlers or even swap the controller, so
  // hold the controller and look everything up afresh for each event.
  const auto controller = controller_;
  // The size is read again on each pass because a handler that calls setController empties this
  // list. The loop then ends, and the old controller's remaining events are dropped.
  for (size_t i = 0; i < firedEvents_.size(); ++i) {
    // Taken by value, since the list may be cleared while the handler runs.
    const FiredEvent f = firedEvents_[i];
    const AnimatorState& state = controller->layers()[f.layer].states[f.state];
    const std::string& function = state.settings.events[f.event].function;
    std::function<void()> handler;  // a copy: the handler may register a replacement for itself
    for (const auto& h : handlers_)
      if (h.first == function) handler = h.second;
    // Calling an empty std::function would throw. A handler registered empty ends up here too, and
    // the events after it still run.
    if (!handler) {
      log::once("anim.event." + object().name() + "." + function, "Animator on '" + object().name() +
                                                                      "': animation event '" + function +
                                                                      "' of state '" + state.name + "' has no handler");
      continue;
    }
    handler();
  }
  firedEvents_.clear();
}

// Needs a controller, which step checks beforehand. The layers advance in index order and share
// one set of parameter values and one event list.
void Animator::advance(float dt) {
  const auto& layers = controller_->layers();
  for (size_t l = 0; l < layers_.size(); ++l)
    layers_[l].advance(layers[l], static_cast<int>(l), controller_->parameters(), values_, dt, speed, firedEvents_);
}

// The order matters: events run after every layer has advanced but before the pose is applied, so
// a state change made by a handler already shows in this frame's pose.
void Animator::step(float dt) {
  if (!controller_) {
    log::once("anim.nocontroller." + object().name(),
              "Animator on '" + object().name() + "' has no controller; it does not animate");
    return;
  }
  advance(dt);
  dispatchEvents();
  if (!controller_) return;  // a handler took it away
  // Binding waits until the handlers have run, and it is here that the bones are looked up again
  // after activityChanged cleared bound_.
  ensureBound();
  if (hasBones_) applyPose();
  // Comes after the pose, so that the pose does not overwrite what the IK pass does. It runs even
  // when no bones were found.
  runIKPass();
}

}  // namespace engine
