#pragma once
// Behaviour: the game's classes derive from it and override the hooks they need. The frame loop is the
// only caller of the hooks, in the order of engine/app/app.h.
#include <cstdint>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
struct Collision;

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // The hooks the frame loop calls on every behaviour. A class that leaves one as it is here is
  // dropped from that hook's list the first time the loop calls it, so it costs nothing after that.
  enum class Hook : uint8_t { physicsStep, gui, frame, afterAnimation };
  static constexpr int kHookCount = 4;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() { skip(Hook::frame); }
  virtual void onPhysicsStep() { skip(Hook::physicsStep); }
  virtual void onAfterAnimation() { skip(Hook::afterAnimation); }
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerExit(Collider& other) {}
  virtual void onContactEnter(const Collision& contact) {}
  virtual void onContactStay(const Collision& contact) {}
  virtual void onIK(int layer) {}
  virtual void onWillRender() {}
  // The button panel's pass (engine/ui/immediate_gui.h), once a frame after input.
  virtual void onGui() { skip(Hook::gui); }
  virtual void onDestroy() {}
  // Each time the behaviour becomes active and enabled (at creation, right after onCreate, when its
  // object is active), and each time it stops being so.
  virtual void onEnable() {}
  virtual void onDisable() {}

  // Runs the routine's first part now, up to its first wait. The routine belongs to this behaviour.
  RoutineHandle startRoutine(Routine r) { return Scheduler::instance().start(this, std::move(r)); }
  // Starts a stopped routine again: the wait it was stopped in is dropped and its next part runs now.
  RoutineHandle startRoutine(const RoutineHandle& h) { return Scheduler::instance().restart(this, h); }
  // Stops a routine and keeps it, to be started again.
  void stopRoutine(const RoutineHandle& h) { Scheduler::instance().stop(h); }
  // Ends every routine of this behaviour; from inside one, that one ends at its next wait.
  void stopAllRoutines() { Scheduler::instance().endAll(this); }

  // Delayed calls of a member function, which is also the call's name.
  template <class B>
  void callLater(void (B::*member)(), float delay) {
    schedule(member, delay, -1.0f);
  }
  template <class B>
  void callEvery(void (B::*member)(), float delay, float period) {
    schedule(member, delay, period);
  }
  template <class B>
  void cancelCalls(void (B::*member)()) {
    const auto key = memberKey(member);
    Scheduler::instance().cancelCalls(this, &key);
  }
  void cancelCalls() { Scheduler::instance().cancelCalls(this, nullptr); }
  template <class B>
  bool isCallPending(void (B::*member)()) const {
    return Scheduler::instance().isCallPending(this, memberKey(member));
  }

  bool started() const { return started_; }
  // The class leaves this hook as it is here (known once the hook has been called).
  bool skips(Hook h) const { return (skipped_ & bit(h)) != 0; }

  void activityChanged() override;

 private:
  template <class B>
  void schedule(void (B::*member)(), float delay, float period) {
    B* self = static_cast<B*>(this);
    Scheduler::instance().callLater(
        this, memberKey(member), [self, member] { (self->*member)(); }, delay, period);
  }
  static constexpr uint8_t bit(Hook h) { return static_cast<uint8_t>(1u << static_cast<unsigned>(h)); }
  void skip(Hook h) { skipped_ |= bit(h); }
  bool started_ = false;
  uint8_t skipped_ = 0;
  bool enabledNow_ = false;  // what onEnable and onDisable last said
  void noteEnabled();
  friend class Scene;
};

}  // namespace engine
