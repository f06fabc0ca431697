/*
 * Runs coroutines and delayed calls from the frame loop. A wait's await_suspend() only notes in
 * the RoutineState what is awaited; step() later asks ready() and passes those whose wait is over
 * to resume(), the one place that enters a coroutine. Endings meet in finish(), which runs the
 * guards, destroys the frame and drops the list entry. A routine still on the call stack is only
 * flagged there, and resume() finishes it once control comes back.
 */
#include "engine/routine/routine.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {
// Set only while resume() is inside a coroutine. Nested starts save and restore it, so it names
// the innermost routine.
RoutineState* g_current = nullptr;

RoutineState& stateOf(std::coroutine_handle<Routine::promise_type> h) { return *h.promise().state; }

void beginWait(RoutineState& s, WaitKind kind) {
  s.wait = kind;
  s.waitFrame = Time::frameCount();
  // A routine stopped or ended while it ran stays so.
  if (s.status == RoutineState::Status::Running) s.status = RoutineState::Status::Waiting;
}

void runGuards(RoutineState& s) {
  // Guards unhook themselves as they run.
  while (!s.guards.empty()) s.guards.back()->run();
}

void destroyFrame(RoutineState& s) {
  if (!s.handle) return;
  // Destroying the frame runs the destructors of the routine's locals and drops the promise's
  // share of the state, so the caller must hold its own.
  auto h = s.handle;
  // Cleared before destroy(), so a destructor that leads back here finds no handle and the frame
  // is not destroyed twice.
  s.handle = nullptr;
  h.destroy();
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (state_) destroyFrame(*state_);
  state_ = std::move(o.state_);
  return *this;
}

Routine::~Routine() {
  // start() empties state_ through release(), so a started routine keeps its frame when this
  // object goes.
  if (state_) {
    auto keep = state_;
    destroyFrame(*keep);
  }
}

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = stateOf(h);
  beginWait(s, WaitKind::Routine);
  // This share keeps the awaited state readable after finish() has dropped it from the scheduler's
  // list.
  s.awaited = state_;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  beginWait(stateOf(h), WaitKind::NextFrame);
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = stateOf(h);
  beginWait(s, WaitKind::Seconds);
  // Adding 0.5 rounds to the nearest microsecond: 0.7f is slightly below 0.7 and gives 699999.99,
  // which a plain cast would cut to 699999 instead of 700000.
  s.resumeMicros = Time::nowMicros() + static_cast<int64_t>(static_cast<double>(seconds) * 1e6 + 0.5);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = stateOf(h);
  beginWait(s, WaitKind::Until);
  s.until = condition;
}

RoutineGuard::RoutineGuard(std::function<void()> release) : release_(std::move(release)) {
  // Outside a routine state_ stays empty and the guard simply releases at the end of its scope.
  if (g_current) {
    state_ = g_current->self;
    g_current->guards.push_back(this);
  }
}

RoutineGuard::~RoutineGuard() { run(); }

// Takes itself off the list before releasing, which is what lets the loop in runGuards() end. The
// function is moved out first, so a second run(), such as the destructor's after a stop, does
// nothing.
void RoutineGuard::run() {
  if (auto s = state_.lock()) {
    auto& g = s->guards;
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
  }
  state_.reset();
  if (release_) {
    auto fn = std::move(release_);
    release_ = nullptr;
    fn();
  }
}

Scheduler& Scheduler::instance() {
  static Scheduler s;
  return s;
}

RoutineState* Scheduler::current() { return g_current; }

RoutineHandle Scheduler::start(Behaviour* owner, Routine r) {
  auto s = r.release();
  if (!s) return {};
  s->owner = owner;
  s->order = nextOrder_++;
  // Must be set before resume(), because guards built in the first part copy it to find their
  // list.
  s->self = s;
  routines_.push_back(s);
  resume(s);
  return RoutineHandle(s);
}

RoutineHandle Scheduler::restart(Behaviour* owner, const RoutineHandle& h) {
  auto s = h.state();
  // A routine that is still waiting is accepted too: its wait is cut short. One that has ended or
  // is on the call stack is left as it is.
  if (!s || s->status == RoutineState::Status::Done || s->running) return h;
  s->owner = owner;
  s->order = nextOrder_++;
  // It resumes from now on in the order of a routine started now.
  auto it = std::find(routines_.begin(), routines_.end(), s);
  if (it != routines_.end()) routines_.erase(it);
  routines_.push_back(s);
  s->wait = WaitKind::None;
  s->awaited.reset();
  s->until = nullptr;
  resume(s);
  return h;
}

void Scheduler::stop(const RoutineHandle& h) {
  const auto& s = h.state();
  if (!s || s->status == RoutineState::Status::Done) return;
  // The frame and the list entry stay, and ready() passes over the routine because it is not
  // Waiting. Its guards release now; a restart does not take those holds again.
  s->status = RoutineState::Status::Stopped;
  runGuards(*s);
}

void Scheduler::finish(std::shared_ptr<RoutineState> s) {
  // Set before the guards run, so an endAll() called from one of them does not pick this routine
  // again.
  s->status = RoutineState::Status::Done;
  s->awaited.reset();
  s->until = nullptr;
  if (s->running) {
    s->endRequested = true;  // it goes on to its next wait and ends there
    return;
  }
  runGuards(*s);
  destroyFrame(*s);
  auto it = std::find(routines_.begin(), routines_.end(), s);
  if (it != routines_.end()) routines_.erase(it);
}

void Scheduler::endAll(Behaviour* owner) {
  // Collected first because finish() erases from routines_ and its guards may start or end other
  // routines.
  std::vector<std::shared_ptr<RoutineState>> mine;
  for (auto& r : routines_)
    if (r->owner == owner && r->status != RoutineState::Status::Done) mine.push_back(r);
  for (auto& r : mine) finish(r);
}

size_t Scheduler::countFor(const Behaviour* owner) const {
  size_t n = 0;
  for (auto& r : routines_)
    if (r->owner == owner && r->status != RoutineState::Status::Done) ++n;
  return n;
}

void Scheduler::resume(std::shared_ptr<RoutineState> s) {
  if (!s->handle || s->handle.done()) return;
  // If routine A starts B, this goes from A to B and back to A once B reaches its first wait.
  RoutineState* previous = g_current;
  g_current = s.get();
  s->running = true;
  s->status = RoutineState::Status::Running;
  s->wait = WaitKind::None;
  s->handle.resume();
  s->running = false;
  g_current = previous;
  if (s->error) {
    std::string what = "unknown error";
    try {
      std::rethrow_exception(s->error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    log::error("routine error in " + (s->owner ? s->owner->name() : std::string("?")) + ": " + what);
    s->error = nullptr;
    s->endRequested = true;
  }
  // Covers a return, an exception and an end asked for from inside. running is false by now, so
  // finish() tears the frame down at once.
  if (!s->handle || s->handle.done() || s->endRequested) {
    s->endRequested = false;
    finish(s);
  }
}

bool Scheduler::ready(const RoutineState& s) const {
  if (s.status != RoutineState::Status::Waiting || s.running) return false;
  if (s.waitFrame >= Time::frameCount()) return false;  // no wait ends in the frame it began
  switch (s.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return Time::nowMicros() >= s.resumeMicros;
    case WaitKind::Until: return !s.until || s.until();
    // A stopped routine is not Done, so whoever awaits it goes on waiting until it is restarted
    // and ends, or is ended.
    case WaitKind::Routine: return !s.awaited || s.awaited->status == RoutineState::Status::Done;
  }
  return false;
}

void Scheduler::step() {
  // Routines started during this pass have run their first part already.
  const uint64_t lastOrder = nextOrder_;
  // The copy keeps states alive and the loop valid while routines start and end others. One
  // restarted during the pass is still in it but has a new order: with lastOrder 9 it gets 9 or
  // more and is skipped.
  const auto snapshot = routines_;
  for (const auto& s : snapshot)
    if (s->order < lastOrder && ready(*s)) resume(s);

  const int64_t now = Time::nowMicros();
  const int64_t frame = Time::frameCount();
  const size_t count = calls_.size();  // calls made by these calls wait for a later frame
  for (size_t i = 0; i < count && i < calls_.size(); ++i) {
    if (calls_[i].cancelled || calls_[i].setFrame >= frame || now < calls_[i].dueMicros) continue;
    // Copied, and calls_ is not touched after fn(): the function may add calls, which can move the
    // vector, or clear it.
    auto fn = calls_[i].fn;
    if (calls_[i].periodMicros >= 0) {
      // Counted from the due time, not from now, so the rhythm does not drift. Due at 100000 with
      // a period of 100000 and run at 350000, it is next due at 200000 and catches up by one call
      // per step.
      calls_[i].dueMicros += std::max<int64_t>(calls_[i].periodMicros, 1);
    } else {
      // Marked before the call, so the function sees itself as no longer pending and may schedule
      // itself again.
      calls_[i].cancelled = true;
    }
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

void Scheduler::callLater(Behaviour* owner, CallKey key, std::function<void()> fn, float delay, float period) {
  const int64_t due = Time::nowMicros() + static_cast<int64_t>(static_cast<double>(delay) * 1e6 + 0.5);
  const int64_t periodMicros = period < 0 ? -1 : static_cast<int64_t>(static_cast<double>(period) * 1e6 + 0.5);
  calls_.push_back({owner, std::move(key), std::move(fn), due, Time::frameCount(), periodMicros});
}

void Scheduler::cancelCalls(const Behaviour* owner, const CallKey* key) {
  for (auto& c : calls_)
    if (c.owner == owner && (!key || c.key == *key)) c.cancelled = true;
}

bool Scheduler::isCallPending(const Behaviour* owner, const CallKey& key) const {
  for (auto& c : calls_)
    if (c.owner == owner && c.key == key && !c.cancelled) return true;
  return false;
}

void Scheduler::forget(Behaviour* owner) {
  endAll(owner);
  cancelCalls(owner, nullptr);
}

void Scheduler::clear() {
  auto all = routines_;
  for (auto& r : all) {
    // Makes finish() destroy the frame now instead of leaving a request for the next wait. Call
    // this from outside routines, since only a suspended coroutine may be destroyed.
    r->running = false;
    finish(r);
  }
  routines_.clear();
  calls_.clear();
}

}  // namespace engine
