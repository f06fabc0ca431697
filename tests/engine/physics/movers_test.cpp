// What the game moves once a frame, with several physics steps to the frame, meets what it reaches in
// every step: while it stands between its moves, after it has stood for longer, and when it moves again.
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vec3;

struct PhysicsMovers : test::PhysicsTest {
  // Frames of `stepsPerFrame` physics steps each.
  void frames(int n, int stepsPerFrame) {
    world.frameMicros = engine::Time::kPhysicsStepMicros * stepsPerFrame;
    world.step(n);
  }
};

TEST_F(PhysicsMovers, AProbeMovedOnceAFrameEntersStaysEveryStepAndExitsOnce) {
  for (int stepsPerFrame : {1, 2, 5}) {
    SCOPED_TRACE(stepsPerFrame);
    world.scene.clear();
    box("Wall", Vec3(0), Vec3(1));
    auto* probe = box("Probe", Vec3(-3, 0, 0), Vec3(0.5f));
    probe->getComponent<engine::BoxCollider>()->setTrigger(true);
    body(probe, true);
    auto* log = probe->addComponent<test::EventLog>();
    frames(1, stepsPerFrame);
    // 0.1 m a frame: overlapping from x = -0.75 to 0.75, about 15 frames.
    for (int i = 0; i < 60; ++i) {
      probe->transform().translate(Vec3(0.1f, 0, 0));
      frames(1, stepsPerFrame);
    }
    EXPECT_EQ(log->count("enter:Wall"), 1);
    EXPECT_EQ(log->count("exit:Wall"), 1);
    EXPECT_NEAR(log->count("stay:Wall"), 14 * stepsPerFrame, 2 * stepsPerFrame);
  }
}

// A platform put in place and then left, under a crate dropped on it: one frame after the move (kept as
// moving), long after it (fixed again), and after it was moved again from there.
TEST_F(PhysicsMovers, AStillPlatformCatchesWhatFallsOnItHoweverLongAgoItMoved) {
  struct Case {
    const char* what;
    int framesStill;  // five steps each
    bool movedAgain;
  };
  for (const Case& c : {Case{"just moved", 0, false}, Case{"long still", 20, false}, Case{"moved again", 20, true}}) {
    SCOPED_TRACE(c.what);
    world.scene.clear();
    auto* platform = box("Platform", Vec3(0, -5, 0), Vec3(4, 0.5f, 4));
    body(platform, true);
    frames(1, 5);
    platform->transform().setPosition(Vec3(0, c.movedAgain ? -3.0f : 0.0f, 0));
    frames(1, 5);
    frames(c.framesStill, 5);
    if (c.movedAgain) {
      platform->transform().setPosition(Vec3(0));
      frames(1, 5);
    }
    auto* crate = box("Crate", Vec3(0, 1.5f, 0), Vec3(0.5f));
    body(crate);
    auto* log = crate->addComponent<test::EventLog>();
    frames(20, 5);
    EXPECT_EQ(log->count("contact:Platform"), 1);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  }
}

}  // namespace
