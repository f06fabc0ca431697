#pragma once
// Routines: member functions returning engine::Routine that stop at a wait and go on in a later frame.
//
//   engine::Routine Character::stateLesson() {
//     co_await engine::waitSeconds(2.0f);
//     co_await startRoutine(walkTo(desk));   // waits for the other routine's end
//   }
//
// A routine's first part runs inside startRoutine, up to its first wait. Routines whose wait is over
// resume once per frame, in the order they were started.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Behaviour;
class RoutineGuard;

// What a routine waits for before it goes on.
enum class WaitKind { None, NextFrame, Seconds, Until, Routine };

struct RoutineState {
  std::coroutine_handle<> handle;
  Behaviour* owner = nullptr;
  uint64_t order = 0;  // start order: routines resume in this order
  enum class Status { Fresh, Running, Waiting, Stopped, Done } status = Status::Fresh;
  std::weak_ptr<RoutineState> self;
  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;     // frame in which the wait began; no wait ends in that frame
  int64_t resumeMicros = 0;  // for Seconds
  std::function<bool()> until;
  std::shared_ptr<RoutineState> awaited;
  bool running = false;       // on the call stack right now
  bool endRequested = false;  // end at the next wait (stopAllRoutines from inside)
  std::vector<RoutineGuard*> guards;
  std::exception_ptr error;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->status = RoutineState::Status::Done;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { state->error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();  // a routine never started is dropped here
  Routine& operator=(const Routine&) = delete;

  std::shared_ptr<RoutineState> release() { return std::move(state_); }

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

// A started routine; copies name the same routine. Empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool done() const { return !state_ || state_->status == RoutineState::Status::Done; }
  bool stopped() const { return state_ && state_->status == RoutineState::Status::Stopped; }
  bool running() const { return !done() && !stopped(); }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

  // co_await handle: go on when that routine has ended.
  bool await_ready() const noexcept { return done(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

inline NextFrame nextFrame() { return {}; }
// Seconds of frame time; the game divides by its own speed where its rules say.
inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Runs a function when its routine ends (returns, is ended, or is stopped), for holds that must not
// outlive the routine. Declare it as a local inside the routine.
class RoutineGuard {
 public:
  explicit RoutineGuard(std::function<void()> release);
  ~RoutineGuard();
  RoutineGuard(const RoutineGuard&) = delete;
  RoutineGuard& operator=(const RoutineGuard&) = delete;
  void run();

 private:
  std::function<void()> release_;
  std::weak_ptr<RoutineState> state_;
};

// The routine and delayed-call scheduler the frame loop drives.
class Scheduler {
 public:
  static Scheduler& instance();

  RoutineHandle start(Behaviour* owner, Routine r);
  RoutineHandle restart(Behaviour* owner, const RoutineHandle& h);
  void stop(const RoutineHandle& h);
  void endAll(Behaviour* owner);  // ends every routine of the behaviour (deactivation, stopAllRoutines)
  size_t countFor(const Behaviour* owner) const;

  using CallKey = std::string;
  void callLater(Behaviour* owner, CallKey key, std::function<void()> fn, float delay, float period);
  void cancelCalls(const Behaviour* owner, const CallKey* key);  // all of the owner's when key is null
  bool isCallPending(const Behaviour* owner, const CallKey& key) const;
  void forget(Behaviour* owner);  // the behaviour is being destroyed

  // Frame step 5: routines whose wait is over resume, then delayed calls whose time has come run.
  void step();
  // The routine running right now, or null.
  static RoutineState* current();
  // Drops everything (scene reload, tests).
  void clear();

 private:
  void resume(std::shared_ptr<RoutineState> s);
  void finish(std::shared_ptr<RoutineState> s);
  bool ready(const RoutineState& s) const;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  uint64_t nextOrder_ = 1;
  struct Call {
    Behaviour* owner;
    CallKey key;
    std::function<void()> fn;
    int64_t dueMicros;
    int64_t setFrame;
    int64_t periodMicros;  // < 0: once
    bool cancelled = false;
  };
  std::vector<Call> calls_;
};

// The key of a member function, for delayed calls by member.
template <class M>
std::string memberKey(M member) {
  std::string key(reinterpret_cast<const char*>(&member), sizeof(member));
  return key + typeid(M).name();
}

}  // namespace engine
