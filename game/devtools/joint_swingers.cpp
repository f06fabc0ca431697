/*
 * Runs a swing as a chain of tweens in which each phase starts the next from its `done` callback.
 * An entry stays locked from AnimateFor to Finish, so it has one chain at a time while other
 * entries swing beside it. The routines carry indices into VelocityList and motors_, so the list
 * must keep its length after onStart.
 */
#include "game/devtools/joint_swingers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

void JointVelocitySwinger::onStart() {
  for (auto& entry : VelocityList) entry.isLocked = false;
  motors_.assign(VelocityList.size(), {});
}

void JointVelocitySwinger::onFrame() {
  for (size_t i = 0; i < VelocityList.size(); ++i)
    if (engine::Input::pressed(VelocityList[i].InputKey)) {
      engine::log::info("Key Down " + std::to_string(i));
      AnimateFor(static_cast<int>(i));
    }
}

void JointVelocitySwinger::AnimateFor(int entry) {
  AnimState& s = VelocityList[entry];
  if (s.isLocked) return;
  s.isLocked = true;
  // Works on a copy of the hinge's motor, so drive changes the target velocity and writes the
  // other settings back as they were read.
  if (s.hJoin) motors_[entry] = s.hJoin->motor();
  startRoutine(value1(0, -peak_, s.SwingBack, driver(entry), [this, entry] { returnPhase(entry); }));
}

void JointVelocitySwinger::returnPhase(int entry) {
  startRoutine(value1(-peak_, 0, VelocityList[entry].SwingBack, driver(entry), [this, entry] { forwardPhase(entry); }));
}

void JointVelocitySwinger::forwardPhase(int entry) {
  const AnimState& s = VelocityList[entry];
  if (s.UponRelease && engine::Input::held(s.InputKey)) {
    startRoutine(WaitForKeyRelease(entry));
    return;
  }
  // Released already (or never held back): the swing starts at full speed.
  drive(entry, peak_);
  startRoutine(value1(peak_, 0, s.SwingForward, driver(entry), [this, entry] { Finish(entry); }));
}

// After the release the forward swing has two phases, 0 up to the peak and back to 0, each lasting
// SwingForward seconds.
engine::Routine JointVelocitySwinger::WaitForKeyRelease(int entry) {
  while (engine::Input::held(VelocityList[entry].InputKey)) co_await engine::nextFrame();
  if (const auto& hinge = VelocityList[entry].hJoin) motors_[entry] = hinge->motor();
  // Copied into the callbacks because they run after this routine has ended and its locals are
  // gone.
  const float forward = VelocityList[entry].SwingForward;
  startRoutine(value1(0, peak_, forward, driver(entry), [this, entry, forward] {
    startRoutine(value1(peak_, 0, forward, driver(entry), [this, entry] { Finish(entry); }));
  }));
}

void JointVelocitySwinger::Finish(int entry) {
  VelocityList[entry].isLocked = false;
  engine::log::info("Finished for key " + VelocityList[entry].InputKey);
}

// The callbacks are taken by value so that they live in the suspended routine. Time is added
// before the first update: with 0.1 s and frames of 0.04 s, `update` gets 40%, 80% and 100% of the
// way. A time of 0 goes straight to `to`.
engine::Routine JointVelocitySwinger::value1(float from, float to, float time, std::function<void(float)> update,
                                             std::function<void()> done) {
  float elapsed = 0;
  while (elapsed <= time) {
    elapsed += engine::Time::frameTime();
    const float k = time > 0 ? std::min(elapsed / time, 1.0f) : 1.0f;
    update(from + (to - from) * k);
    co_await engine::nextFrame();
  }
  if (done) done();
}

engine::RoutineHandle JointVelocitySwinger::value(std::function<void(float)> update, float from, float to, float time,
                                                  std::function<void()> done) {
  return startRoutine(value1(from, to, time, std::move(update), std::move(done)));
}

// An entry without a hinge is skipped here and not earlier, so its phases still run and Finish
// unlocks it.
void JointVelocitySwinger::drive(int entry, float velocity) {
  const auto& hinge = VelocityList[entry].hJoin;
  if (!hinge) return;
  motors_[entry].targetVelocity = velocity;
  hinge->setMotor(motors_[entry]);
}

std::function<void(float)> JointVelocitySwinger::driver(int entry) {
  return [this, entry](float velocity) { drive(entry, velocity); };
}
