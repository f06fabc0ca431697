#pragma once
// The hinge-motor swingers: each entry's key winds its hinge back, returns it and swings it forward
// by tweening the motor's target velocity between 0 and a peak of minus and plus V. With UponRelease
// the forward swing waits for the key to be let go. The flail and the chain differ only in V.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/joints.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class JointVelocitySwinger : public engine::Behaviour {
 public:
  struct AnimState {
    std::string StateName;       // a label nothing reads
    std::string InputKey = "a";  // the key's name
    engine::Ref<engine::HingeJoint> hJoin;
    float SwingBack = 0;     // seconds of each of the two backward phases
    float SwingForward = 0;  // seconds of each forward phase
    bool UponRelease = false;
    bool isLocked = false;
  };

  std::vector<AnimState> VelocityList;  // set in the scene

  void onStart() override;
  void onFrame() override;

  void AnimateFor(int entry);
  // The tween: `update` gets from..to over `time` seconds, one value a frame ending on `to`, and
  // `done` runs one frame after the last value.
  engine::Routine value1(float from, float to, float time, std::function<void(float)> update,
                         std::function<void()> done);
  engine::RoutineHandle value(std::function<void(float)> update, float from, float to, float time,
                              std::function<void()> done);
  engine::Routine WaitForKeyRelease(int entry);
  void Finish(int entry);

  float peakVelocity() const { return peak_; }

 protected:
  explicit JointVelocitySwinger(float peakVelocity) : peak_(peakVelocity) {}

 private:
  void drive(int entry, float velocity);
  std::function<void(float)> driver(int entry);
  void returnPhase(int entry);
  void forwardPhase(int entry);

  float peak_;
  std::vector<engine::JointMotor> motors_;  // each entry's working motor, read when its swing starts
};

class FlailJointVelocityController : public JointVelocitySwinger {
 public:
  static constexpr float kPeakVelocity = 10000;
  FlailJointVelocityController() : JointVelocitySwinger(kPeakVelocity) {}
};

class ChainJointVelocityController : public JointVelocitySwinger {
 public:
  static constexpr float kPeakVelocity = 70000;
  ChainJointVelocityController() : JointVelocitySwinger(kPeakVelocity) {}
};
