#pragma once
// Animator: plays a shared controller on a humanoid body. Each frame the animation service advances
// its layers, poses the skeleton from the states' pose generators (blended through cross-fades and
// layer weights), calls onIK on the behaviours of its object (for layer 0 and every layer with an IK
// pass), then applies the IK goals and look-at they set, once, to the posed body.
//
// The bones are found by name below the object the first time they are needed and again whenever
// the animator is enabled; the pose they are found in is their rest pose.
//
// Animation events go to handlers registered by function name with onEvent(); registering a name
// again replaces its handler. An event without a handler is logged once.
//
// Disabling the animator stops it where it is: states and parameters are kept for when it is
// enabled again.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/controller.h"
#include "engine/anim/ik.h"
#include "engine/anim/pose.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/state_machine.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationService;

class Animator : public Component {
 public:
  float speed = 1;
  bool applyRootMotion = false;  // kept for the game to read; poses move no body root

  // Starts every layer in its default state with the parameters at their defaults.
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Parameters by name. An unknown name or a type that does not match is logged once and ignored.
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  // Stays set until a transition that tests it is taken.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // The state a layer plays; during a transition, the one it leaves.
  bool stateIs(std::string_view name, int layer = 0) const;
  const std::string& currentStateName(int layer = 0) const;
  // Whether the state a layer plays (the one it leaves, during a transition) carries the tag.
  bool currentStateHasTag(std::string_view tag, int layer = 0) const;
  // The state a transition leads to, empty when none runs.
  const std::string& nextStateName(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  // "From -> To" ("AnyState -> To"), empty when none runs.
  const std::string& transitionName(int layer = 0) const;
  bool transitionIs(std::string_view name, int layer = 0) const { return transitionName(layer) == name; }
  // Normalised time of the current state; past 1 once a state has played a whole cycle.
  float stateProgress(int layer = 0) const;

  // Fades into the state over `seconds` (0: at once), starting it at the normalised offset.
  void crossFade(std::string_view state, float seconds, int layer = 0, float normalizedOffset = 0);
  // Goes to the state at once at the normalised time, ending any transition.
  void play(std::string_view state, int layer = 0, float normalizedTime = 0);
  float layerWeight(int layer) const;
  void setLayerWeight(int layer, float weight);

  void onEvent(std::string function, std::function<void()> handler);
  // A member of a behaviour (or any scene part); the call is skipped once the owner is destroyed.
  template <class T>
  void onEvent(std::string function, T& owner, void (T::*member)()) {
    T* self = &owner;
    std::weak_ptr<Life> life = owner.life();
    onEvent(std::move(function), [self, member, life] {
      if (auto l = life.lock(); l && l->alive) (self->*member)();
    });
  }

  // A bone of the body below this object, or null when it has none by that name.
  Transform* bone(HumanBone b);
  // Looks the bones up again (after the body was replaced); bones still in place keep their rest pose.
  void rebind();

  // IK goals and look-at, for the IK pass only (inside onIK): read once after it and then cleared.
  void setIKPosition(IKGoal goal, const Vec3& position);
  void setIKPositionWeight(IKGoal goal, float weight);
  void setIKRotation(IKGoal goal, const Quat& rotation);
  void setIKRotationWeight(IKGoal goal, float weight);
  // Where the goal is this pass: the position set for it, else where the pose put its end bone.
  Vec3 getIKPosition(IKGoal goal) const;
  // Moves the posed body by its hips to the point (world) before the limbs and the look-at bend it.
  void setBodyPosition(const Vec3& position);
  void setLookAtPosition(const Vec3& position);
  // clampWeight 0 leaves the turn free, 0.5 limits it to 90 degrees off the body's forward, 1 stops it.
  void setLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);

  void attached() override;
  void detached() override;
  void activityChanged() override;

 private:
  struct BoneBinding {
    Ref<SceneObject> object;
    Quat restRotation{1, 0, 0, 0};
    Vec3 restPosition{0};
    Vec3 localFacing{0, 0, 1};  // the body's forward at rest, in the bone's axes
    Vec3 localBend{1, 0, 0};    // the body's axis a straight limb folds about, in the bone's axes
  };
  struct GoalRequest {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
    bool positionSet = false;
  };
  struct LookRequest {
    Vec3 position{0};
    float weight = 0, body = 0, head = 1, eyes = 0, clamp = 0.5f;
  };

  friend class AnimationService;
  // The service's frame step: advance, events, pose, IK pass.
  void step(float dt);
  void advance(float dt);
  void dispatchEvents();
  void applyPose();
  void evaluateLayer(int layer, Pose& out, float& coverage);
  void runIKPass();
  void applyIK();
  void ensureBound();
  Transform* boneTransform(HumanBone b) const;
  bool inIKPass(std::string_view call) const;

  int parameter(std::string_view name, ParameterType type, const char* call) const;
  void setValue(std::string_view name, ParameterType type, float value, const char* call);
  float value(std::string_view name, ParameterType type, const char* call) const;
  const AnimatorLayer* layerData(int layer, const char* call) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::vector<LayerPlayback> layers_;
  std::vector<FiredEvent> firedEvents_;
  std::vector<std::pair<std::string, std::function<void()>>> handlers_;

  std::array<BoneBinding, kHumanBoneCount> bones_;
  bool bound_ = false;
  bool hasBones_ = false;
  float bodyScale_ = 1;
  Pose pose_, layerPose_, statePose_;

  bool ikPass_ = false;
  std::array<GoalRequest, kIKGoalCount> goals_;
  LookRequest look_;
  std::optional<Vec3> bodyPosition_;
};

}  // namespace engine
