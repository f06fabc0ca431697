#pragma once
// An animator controller as data: parameters, layers, their states and the transitions between them.
// Built once in code, then shared by every animator that plays it. Name parameters and states before
// the transitions that use them: names are resolved as things are added, and a bad name is logged
// and leaves the thing out.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/human_bone.h"
#include "engine/anim/pose.h"

namespace engine {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

// If/IfNot test bools and triggers, Greater/Less floats and ints, Equals/NotEqual ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
  std::string parameter;
  ConditionMode mode;
  float threshold = 0;
};

struct AnimationEvent {
  float time;  // normalised, within the state's cycle
  std::string function;
};

struct StateSettings {
  float length = 1;  // seconds of one cycle at speed 1
  bool loop = true;
  float speed = 1;
  // Members default to {} so states can be written with designated initializers naming only a few.
  std::string speedParameter{};  // a float that multiplies the speed, or empty
  std::string pose{};            // a pose generator's name; empty drives nothing (an idle upper layer)
  std::vector<AnimationEvent> events{};
  std::string tag{};  // a label code may test the current state for
};

struct TransitionSettings {
  bool hasExitTime = false;
  float exitTime = 1;               // normalised; below 1 on a looping state it is tested once per cycle
  float duration = 0.25f;           // seconds of cross-fade; 0 switches at once
  float offset = 0;                 // normalised time the next state starts at
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  StateSettings settings;
  int speedParameter = -1;
  PoseGenerator pose = nullptr;
  std::vector<int> transitions;  // into AnimatorLayer::transitions, in the order they were added
};

struct ResolvedCondition {
  int parameter;
  ConditionMode mode;
  float threshold;
};

struct StateTransition {
  int from;  // kAnyState for an any-state transition
  int to;
  std::vector<ResolvedCondition> conditions;
  TransitionSettings settings;
  std::string name;  // "From -> To", "AnyState -> To"
};

struct AnimatorLayer {
  std::string name;
  float weight = 1;
  bool ikPass = false;
  BoneMask mask = allBones();
  std::vector<AnimatorState> states;
  std::vector<StateTransition> transitions;
  std::vector<int> anyStateTransitions;  // tested before the current state's own
  int defaultState = -1;
};

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  // Starts with layer 0, "Base Layer", at weight 1 over every bone.
  explicit AnimatorController(std::string name = "Controller");

  const std::string& name() const { return name_; }

  int addParameter(std::string name, ParameterType type, float defaultValue = 0);
  // Layers above 0 override the ones below with their weight, on the bones of their mask.
  int addLayer(std::string name, float weight = 1, bool ikPass = false, BoneMask mask = allBones());
  // The first state added to a layer is its default until setDefaultState says otherwise.
  int addState(int layer, std::string name, StateSettings settings = {});
  void setDefaultState(int layer, std::string_view state);
  // -1 when a name does not resolve or a condition does not suit its parameter (logged).
  int addTransition(int layer, std::string_view from, std::string_view to, std::vector<Condition> conditions,
                    TransitionSettings settings = {});
  int addAnyStateTransition(int layer, std::string_view to, std::vector<Condition> conditions,
                            TransitionSettings settings = {});

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  int findParameter(std::string_view name) const;
  int findState(int layer, std::string_view name) const;
  bool hasLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(layers_.size()); }

 private:
  int add(int layer, int from, std::string_view to, std::vector<Condition> conditions, TransitionSettings settings);
  bool resolve(const Condition& c, ResolvedCondition& out) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
