/*
 * Checks when routines and delayed calls run, stop and resume, counted in frames of a stepped
 * world. Probe's coroutines write marks stamped with the frame number into its trace, and the
 * tests start them, step the world and compare those frames. Starting a routine runs it up to its
 * first wait inside the call; later parts run as the world steps. The fixture steps once before
 * each test, so the probe has started and its first marks carry frame 1.
 */
#include "engine/routine/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/engine_world.h"

namespace {

using engine::Routine;

struct Probe : engine::Behaviour {
  std::vector<std::string> trace;
  int64_t frameOf(const std::string& mark) const {
    // The "@" ends the name, so "child" does not match "child done@2". The first match counts, and
    // -1 means the mark was never made.
    for (auto& t : trace)
      if (t.rfind(mark + "@", 0) == 0) return std::stoll(t.substr(mark.size() + 1));
    return -1;
  }
  void mark(const std::string& m) { trace.push_back(m + "@" + std::to_string(engine::Time::frameCount())); }

  Routine waitTenth() {
    mark("begin");
    co_await engine::waitSeconds(0.1f);
    mark("after");
  }
  Routine longWait() {
    mark("begin");
    co_await engine::waitSeconds(3.0f);
    mark("after");
    co_await engine::nextFrame();
    mark("next");
  }
  Routine stopsAll() {
    mark("begin");
    // Stopping from inside does not cut the running part short: it goes on to the next co_await
    // and ends there.
    stopAllRoutines();
    mark("still running");
    co_await engine::nextFrame();
    mark("never");
  }
  Routine child() {
    mark("child");
    co_await engine::nextFrame();
    mark("child done");
  }
  Routine parent() {
    co_await startRoutine(child());
    mark("parent resumed");
  }
  Routine guarded(bool* released) {
    engine::RoutineGuard g([released] { *released = true; });
    co_await engine::waitSeconds(10.0f);
  }
  Routine throws() {
    co_await engine::nextFrame();
    throw std::runtime_error("boom");
  }
  // The name is taken by value because the coroutine outlives the call that made it; a reference
  // to the caller's temporary string would dangle after the first wait.
  Routine order(std::string name) {
    for (;;) {
      co_await engine::nextFrame();
      mark(name);
    }
  }
  int calls = 0;
  void tick() { ++calls; }
};

struct RoutineTest : ::testing::Test {
  test::EngineWorld world;
  Probe* probe = nullptr;
  void SetUp() override {
    probe = world.scene.create("probe")->addComponent<Probe>();
    world.step();  // started
  }
};

TEST_F(RoutineTest, FirstPartRunsInsideStartRoutine) {
  probe->startRoutine(probe->waitTenth());
  ASSERT_EQ(probe->trace.size(), 1u);
  EXPECT_EQ(probe->trace[0], "begin@1");
}

TEST_F(RoutineTest, TenthOfASecondAtThirtyFramesResumesThreeFramesLater) {
  probe->startRoutine(probe->waitTenth());
  const int64_t k = probe->frameOf("begin");
  world.step(5);
  // At 30 frames a second 0.1 s is three frames, so a wait begun in frame 1 ends in frame 4.
  EXPECT_EQ(probe->frameOf("after"), k + 3);
}

TEST_F(RoutineTest, StoppedRoutineStartedAgainRunsThePartAfterItsWaitAtOnce) {
  auto h = probe->startRoutine(probe->longWait());
  world.step(10);
  probe->stopRoutine(h);
  world.step(200);  // far past the 3 s: a stopped routine does not go on
  EXPECT_EQ(probe->frameOf("after"), -1);
  // The same handle goes on from where it was stopped instead of beginning anew, and the rest of
  // the 3 s wait is dropped.
  probe->startRoutine(h);
  EXPECT_EQ(probe->frameOf("after"), engine::Time::frameCount());
  world.step();
  EXPECT_NE(probe->frameOf("next"), -1);
  EXPECT_TRUE(h.done());
}

TEST_F(RoutineTest, StopAllFromInsideEndsAtTheNextWait) {
  auto h = probe->startRoutine(probe->stopsAll());
  EXPECT_NE(probe->frameOf("still running"), -1);
  world.step(3);
  EXPECT_EQ(probe->frameOf("never"), -1);
  EXPECT_TRUE(h.done());
  EXPECT_EQ(engine::Scheduler::instance().countFor(probe), 0u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineGoesOnAfterItEnds) {
  probe->startRoutine(probe->parent());
  EXPECT_NE(probe->frameOf("child"), -1);
  world.step(3);
  ASSERT_NE(probe->frameOf("parent resumed"), -1);
  // The parent may resume in the very frame the child ends, so equal frames are allowed.
  EXPECT_GE(probe->frameOf("parent resumed"), probe->frameOf("child done"));
}

TEST_F(RoutineTest, GuardRunsWhenStoppedEndedOrObjectDeactivated) {
  bool stopped = false, ended = false, deactivated = false;
  auto h = probe->startRoutine(probe->guarded(&stopped));
  // The guard runs within the stop itself, without a step and while the handle is still held.
  probe->stopRoutine(h);
  EXPECT_TRUE(stopped);
  probe->startRoutine(probe->guarded(&ended));
  probe->stopAllRoutines();
  EXPECT_TRUE(ended);
  probe->startRoutine(probe->guarded(&deactivated));
  probe->object().setActive(false);
  EXPECT_TRUE(deactivated);
  EXPECT_EQ(engine::Scheduler::instance().countFor(probe), 0u);
}

TEST_F(RoutineTest, ErrorInRoutineIsLoggedAndEndsIt) {
  auto h = probe->startRoutine(probe->throws());
  // The exception does not leave the step; it ends only the routine that threw it.
  world.step(2);
  EXPECT_TRUE(h.done());
  EXPECT_TRUE(engine::log::contains("routine error in probe: boom"));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderAndBelongToTheirStarter) {
  auto* other = world.scene.create("other")->addComponent<Probe>();
  world.step();
  // The marks go to probe's trace, since the coroutine's `this` is probe, but the routine's life
  // follows `other`.
  other->startRoutine(probe->order("b"));  // probe's member, run for `other`
  probe->startRoutine(probe->order("a"));
  world.step();
  ASSERT_EQ(probe->trace.size(), 2u);
  EXPECT_EQ(probe->trace[0].substr(0, 1), "b");
  EXPECT_EQ(probe->trace[1].substr(0, 1), "a");
  world.scene.destroy(&other->object());
  world.step(2);  // b runs once more in the frame of the destroy, then ends with `other`
  // Two marks from before, b and a in the frame of the destroy, then a alone: five.
  EXPECT_EQ(probe->trace.size(), 5u);
  EXPECT_EQ(probe->trace.back().substr(0, 1), "a");
}

TEST_F(RoutineTest, DelayedCallsByMember) {
  probe->callLater(&Probe::tick, 0.1f);
  EXPECT_TRUE(probe->isCallPending(&Probe::tick));
  // Two frames fall short of 0.1 s; the third reaches it.
  world.step(2);
  EXPECT_EQ(probe->calls, 0);
  world.step();
  EXPECT_EQ(probe->calls, 1);
  probe->callEvery(&Probe::tick, 0.0f, 0.1f);
  world.step(7);
  // One call is left from callLater and the repeat adds three.
  EXPECT_EQ(probe->calls, 4);  // frames 1, 4, 7 after the call, and the first at once
  probe->cancelCalls(&Probe::tick);
  world.step(10);
  EXPECT_EQ(probe->calls, 4);
}

}  // namespace
