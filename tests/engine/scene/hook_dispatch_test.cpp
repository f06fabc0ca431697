// The frame loop's calls of the behaviours' hooks as objects are switched on and off, moved under other
// parents, and made in the middle of a frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene.h"
#include "tests/support/engine_world.h"

namespace {
using engine::Ref;
using engine::SceneObject;
using Log = std::vector<std::string>;

struct Logs : engine::Behaviour {
  Log* log;
  std::function<void()> inFrame;  // run from this one's onFrame
  explicit Logs(Log* l) : log(l) {}
  void onPhysicsStep() override { log->push_back(name() + ".physics"); }
  void onFrame() override {
    log->push_back(name() + ".frame");
    if (inFrame) inFrame();
  }
  void onAfterAnimation() override { log->push_back(name() + ".after"); }
};

// Has none of the frame hooks.
struct Quiet : engine::Behaviour {};

// Has one hook through the class it derives from, and adds another.
struct FramesOnly : engine::Behaviour {
  Log* log;
  explicit FramesOnly(Log* l) : log(l) {}
  void onFrame() override { log->push_back(name() + ".frame"); }
};
struct FramesAndAfter : FramesOnly {
  using FramesOnly::FramesOnly;
  void onAfterAnimation() override { log->push_back(name() + ".after"); }
};

struct HookDispatchTest : ::testing::Test {
  Log log;
  test::EngineWorld world;
  // One physics step a frame.
  HookDispatchTest() { world.frameMicros = engine::Time::physicsStepMicros(); }
  Ref<SceneObject> make(const std::string& name, SceneObject* parent = nullptr) {
    return world.scene.create(name, parent);
  }
  // One frame's log.
  Log frame() {
    log.clear();
    world.step();
    return log;
  }
};

TEST_F(HookDispatchTest, HooksRunInCreationOrderWhateverEachClassHas) {
  make("a")->addComponent<Logs>(&log);
  make("q")->addComponent<Quiet>();
  make("f")->addComponent<FramesOnly>(&log);
  make("b")->addComponent<Logs>(&log);
  make("g")->addComponent<FramesAndAfter>(&log);
  const Log want = {"a.physics", "b.physics", "a.frame", "f.frame", "b.frame", "g.frame", "a.after", "b.after", "g.after"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(), want) << "frame " << i;
}

TEST_F(HookDispatchTest, AnObjectSwitchedOffThroughAParentGetsNoHooksUntilItIsBack) {
  auto top = make("top");
  auto mid = make("mid", top.get());
  make("leaf", mid.get())->addComponent<Logs>(&log);
  const Log all = {"leaf.physics", "leaf.frame", "leaf.after"};
  EXPECT_EQ(frame(), all);
  top->setActive(false);
  EXPECT_EQ(frame(), Log{});
  mid->setActive(false);
  top->setActive(true);
  EXPECT_EQ(frame(), Log{}) << "its own parent is still off";
  mid->setActive(true);
  EXPECT_EQ(frame(), all);

  // Moved under a parent that is off, and out again.
  auto off = make("off");
  off->setActive(false);
  mid->transform().setParent(&off->transform());
  EXPECT_EQ(frame(), Log{});
  EXPECT_FALSE(engine::find("leaf"));
  mid->transform().setParent(nullptr);
  EXPECT_EQ(frame(), all);
  EXPECT_TRUE(engine::find("leaf"));
}

TEST_F(HookDispatchTest, ABehaviourSwitchedOnMidFrameGetsTheHooksStillToComeInThatFrame) {
  auto* first = make("first")->addComponent<Logs>(&log);
  auto second = make("second");
  second->addComponent<Logs>(&log);
  auto* third = make("third")->addComponent<Logs>(&log);
  world.step();  // all started
  second->setActive(false);
  third->setEnabled(false);
  EXPECT_EQ(frame(), (Log{"first.physics", "first.frame", "first.after"}));

  // Both come after the one that switches them on: this frame's onFrame is still to come for them.
  first->inFrame = [&] {
    second->setActive(true);
    third->setEnabled(true);
  };
  EXPECT_EQ(frame(), (Log{"first.physics", "first.frame", "second.frame", "third.frame", "first.after",
                          "second.after", "third.after"}));

  // Switched on by one made after it, its onFrame has gone by; onAfterAnimation has not.
  first->inFrame = nullptr;
  third->inFrame = [&] { second->setActive(true); };
  second->setActive(false);
  EXPECT_EQ(frame(), (Log{"first.physics", "third.physics", "first.frame", "third.frame", "first.after",
                          "second.after", "third.after"}));
}

TEST_F(HookDispatchTest, ABehaviourMadeMidFrameWaitsForItsStartThenJoinsInCreationOrder) {
  auto* maker = make("maker")->addComponent<Logs>(&log);
  make("next")->addComponent<Logs>(&log);
  maker->inFrame = [&] {
    make("made")->addComponent<Logs>(&log);
    maker->inFrame = nullptr;
  };
  EXPECT_EQ(frame(), (Log{"maker.physics", "next.physics", "maker.frame", "next.frame", "maker.after", "next.after"}));
  EXPECT_EQ(frame(), (Log{"maker.physics", "next.physics", "made.physics", "maker.frame", "next.frame", "made.frame",
                          "maker.after", "next.after", "made.after"}));
}

}  // namespace
