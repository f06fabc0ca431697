/*
 * Drives the animator's state machine with parameters and direct calls, and checks which state it
 * is in, which transition is running and how far each has come. While a fade runs, the state being
 * left is still the current one, and the target becomes current when the fade ends. Most
 * expectations count frames of 1/30 s: the step that sees a condition starts the fade, and the
 * following steps use up its duration. Numbers passed to step therefore depend on the lengths and
 * durations set in the controllers.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_support.h"

using namespace engine;
using animtest::makeBody;

namespace {

// A person's day in small: idle, sitting down and up, greeting, getting hurt, walking.
std::shared_ptr<AnimatorController> personController() {
  // "idle" is added first and so is the state a new body starts in. The durations below are what
  // the tests count their frames from, so changing one means recounting the steps.
  auto c = std::make_shared<AnimatorController>("person");
  c->addParameter("SitDown", ParameterType::Bool);
  c->addParameter("Greet", ParameterType::Trigger);
  c->addParameter("Hurt", ParameterType::Bool);
  c->addParameter("speed", ParameterType::Float, 1);
  c->addState(0, "idle", {.length = 2, .pose = "stand"});
  c->addState(0, "SitDown", {.length = 1, .loop = false, .pose = "sit"});
  c->addState(0, "Greet", {.length = 1, .loop = false, .pose = "wave"});
  c->addState(0, "damage", {.length = 1, .loop = false, .pose = "crouch"});
  c->addState(0, "Walk", {.length = 2, .speedParameter = "speed", .pose = "walk"});
  c->addTransition(0, "idle", "SitDown", {{"SitDown", ConditionMode::If}}, {.duration = 0.25f});
  c->addTransition(0, "SitDown", "idle", {{"SitDown", ConditionMode::IfNot}}, {.duration = 0.3f});
  c->addTransition(0, "idle", "Greet", {{"Greet", ConditionMode::If}}, {.duration = 0.1f});
  // No condition, only an exit time of 1: the greeting plays to its end and then returns by
  // itself.
  c->addTransition(0, "Greet", "idle", {}, {.hasExitTime = true, .exitTime = 1, .duration = 0.1f});
  // "Hurt" stays on while the body is in "damage", so this condition keeps being true there.
  // canTransitionToSelf = false stops it from restarting the state again and again.
  c->addAnyStateTransition(0, "damage", {{"Hurt", ConditionMode::If}},
                           {.duration = 0.1f, .canTransitionToSelf = false});
  c->addTransition(0, "damage", "idle", {{"Hurt", ConditionMode::IfNot}}, {.duration = 0});
  return c;
}

// Holds a fresh person for each test. anim is a reference into body, so it has to be declared
// after it.
struct AnimStateMachine : ::testing::Test {
  test::EngineWorld world;
  animtest::Body body = makeBody(world.scene, personController());
  Animator& anim = *body.animator;
};

}  // namespace

TEST_F(AnimStateMachine, BoolTransitionFadesForItsDurationThenSwitches) {
  world.step();
  EXPECT_TRUE(anim.stateIs("idle"));

  anim.setBool("SitDown", true);
  world.step();
  EXPECT_TRUE(anim.isInTransition());
  EXPECT_EQ(anim.transitionName(), "idle -> SitDown");
  EXPECT_EQ(anim.nextStateName(), "SitDown");
  world.step(7);  // 0.23 s of a 0.25 s fade: still the state it leaves
  EXPECT_TRUE(anim.stateIs("idle"));
  EXPECT_TRUE(anim.isInTransition());
  // The eighth frame of the fade brings it to 0.27 s, past 0.25, and the switch happens here.
  world.step();
  EXPECT_TRUE(anim.stateIs("SitDown"));
  EXPECT_FALSE(anim.isInTransition());
  EXPECT_EQ(anim.transitionName(), "");

  anim.setBool("SitDown", false);
  world.step();
  EXPECT_TRUE(anim.transitionIs("SitDown -> idle"));
  EXPECT_TRUE(anim.stateIs("SitDown"));
  // One step started this fade, and nine more cover its 0.3 s.
  world.step(9);
  EXPECT_TRUE(anim.stateIs("idle"));
}

// Follows a trigger through three cases: used at once, kept until a transition asks for it, and
// withdrawn before a step.
TEST_F(AnimStateMachine, TriggerIsConsumedByTheTransitionThatUsesIt) {
  anim.setTrigger("Greet");
  world.step();
  EXPECT_TRUE(anim.transitionIs("idle -> Greet"));
  world.step(3);
  EXPECT_TRUE(anim.stateIs("Greet"));
  // 40 steps are 1.33 s, enough for the one-second greeting and the 0.1 s fade back.
  world.step(40);  // one second of greeting, then back by exit time
  EXPECT_TRUE(anim.stateIs("idle"));
  world.step(60);
  EXPECT_TRUE(anim.stateIs("idle")) << "the trigger fired a second time";

  // Set where no transition tests it, a trigger waits until one does.
  anim.setBool("SitDown", true);
  world.step(10);
  ASSERT_TRUE(anim.stateIs("SitDown"));
  // The only transition out of "SitDown" tests a different parameter, so the trigger is neither
  // used nor lost here.
  anim.setTrigger("Greet");
  world.step(10);
  EXPECT_TRUE(anim.stateIs("SitDown"));
  anim.setBool("SitDown", false);
  world.step(12);
  // Standing up takes about 10 frames, and the fade to "Greet" begins right after it and lasts 3
  // or so. After 12 steps the switch may be on either side, so both states are accepted, and four
  // more steps settle it.
  EXPECT_TRUE(anim.stateIs("idle") || anim.stateIs("Greet"));
  world.step(4);
  EXPECT_TRUE(anim.stateIs("Greet"));

  // A reset trigger fires nothing.
  world.step(60);
  ASSERT_TRUE(anim.stateIs("idle"));
  anim.setTrigger("Greet");
  anim.resetTrigger("Greet");
  world.step(5);
  EXPECT_TRUE(anim.stateIs("idle"));
  EXPECT_FALSE(anim.isInTransition());
}

// Exit times are fractions of the cycle. Without a condition, the transition starts at the first
// frame past that point. With one, it needs the point and the condition together, and a looping
// state offers the point again in every cycle.
TEST(AnimExitTime, TransitionWaitsForItsPointInTheCycle) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("exit");
  c->addParameter("go", ParameterType::Bool);
  c->addState(0, "once", {.length = 1, .loop = false, .pose = "wave"});
  c->addState(0, "loop", {.length = 1, .pose = "walk"});
  c->addState(0, "end", {.length = 1, .pose = "stand"});
  c->addTransition(0, "once", "loop", {}, {.hasExitTime = true, .exitTime = 0.75f, .duration = 0.1f});
  c->addTransition(0, "loop", "end", {{"go", ConditionMode::If}},
                   {.hasExitTime = true, .exitTime = 0.5f, .duration = 0});
  auto body = makeBody(world.scene, c);
  Animator& anim = *body.animator;

  world.step(21);  // 0.70 s
  EXPECT_FALSE(anim.isInTransition());
  world.step(3);  // 0.80 s
  EXPECT_TRUE(anim.transitionIs("once -> loop"));
  world.step(4);
  ASSERT_TRUE(anim.stateIs("loop"));

  // The loop's exit point passes while "go" is off: it waits for the point of the next cycle.
  world.step(20);
  // Makes sure of the starting point: beyond the exit point at 0.5 but still in the first cycle.
  // Turning "go" on now must not let the state leave at once.
  const float progress = anim.stateProgress();
  ASSERT_GT(progress, 0.5f);
  ASSERT_LT(progress, 1.0f);
  anim.setBool("go", true);
  world.step(10);
  EXPECT_TRUE(anim.stateIs("loop"));
  float last = 0;
  // Stops at a progress of 3 even if the transition never fires, so a failure ends the test and
  // does not hang it.
  while (anim.stateIs("loop") && anim.stateProgress() < 3) {
    last = anim.stateProgress();
    world.step();
  }
  EXPECT_TRUE(anim.stateIs("end"));
  // Progress counts on over the cycles, so 0.5 in the second cycle reads 1.5. The value was taken
  // just before the step that left, and one frame is 0.033 of this cycle, which the tolerance of
  // 0.04 covers.
  EXPECT_NEAR(last, 1.5f, 0.04f) << "left the loop away from its exit point";
}

// Starts from "Walk", which has no transition of its own, so only the any-state one can leave it.
// The transition's name shows "AnyState" and not the state it came from.
TEST_F(AnimStateMachine, AnyStateTransitionLeavesEveryStateButNotItselfWhenAsked) {
  anim.play("Walk");
  world.step();
  anim.setBool("Hurt", true);
  world.step();
  EXPECT_EQ(anim.transitionName(), "AnyState -> damage");
  world.step(4);
  ASSERT_TRUE(anim.stateIs("damage"));
  const float before = anim.stateProgress();
  world.step(5);
  EXPECT_TRUE(anim.stateIs("damage"));
  EXPECT_FALSE(anim.isInTransition()) << "restarted itself";
  // "Hurt" is still on. Progress that has grown shows that the state went on playing and was not
  // entered anew.
  EXPECT_GT(anim.stateProgress(), before);

  anim.setBool("Hurt", false);
  world.step();
  EXPECT_TRUE(anim.stateIs("idle"));  // a transition of no duration switches at once
  EXPECT_FALSE(anim.isInTransition());
}

// crossFade and play act during the call, without waiting for a step. That is why most checks here
// follow directly, with no step in between.
TEST_F(AnimStateMachine, CrossFadeAndPlayGoWhereTheyAreTold) {
  anim.crossFade("Walk", 0.2f);
  EXPECT_TRUE(anim.transitionIs("idle -> Walk"));
  EXPECT_TRUE(anim.stateIs("idle"));
  world.step(6);
  EXPECT_TRUE(anim.stateIs("Walk"));

  // A fade of zero length switches straight away and leaves no transition behind.
  anim.crossFade("idle", 0);
  EXPECT_TRUE(anim.stateIs("idle"));
  EXPECT_FALSE(anim.isInTransition());

  anim.play("Greet", 0, 0.5f);
  EXPECT_TRUE(anim.stateIs("Greet"));
  EXPECT_FLOAT_EQ(anim.stateProgress(), 0.5f);

  // A fade asked for during another goes on from the state the first was heading to.
  anim.crossFade("Walk", 0.5f);
  anim.crossFade("SitDown", 0.5f);
  // "Walk" is named as the source although its own fade had not advanced by a single frame.
  EXPECT_EQ(anim.transitionName(), "Walk -> SitDown");

  log::clear();
  anim.play("Nowhere");
  anim.crossFade("Nowhere", 0.1f);
  EXPECT_TRUE(log::contains("Nowhere"));
  // Unknown names are logged and change nothing: the fade to "SitDown" is still running.
  EXPECT_EQ(anim.nextStateName(), "SitDown");
}

// Progress grows by time x animator speed x state speed / length. First, 1 s x 0.5 x 2 / 2 s gives
// 0.5. Then 2 s x 1 x 2 / 2 s adds 2, which makes 2.5.
TEST_F(AnimStateMachine, StateProgressFollowsLengthAndSpeeds) {
  anim.play("Walk");  // 2 s long, speed parameter "speed"
  anim.setFloat("speed", 2);
  anim.speed = 0.5f;
  world.step(30);
  EXPECT_NEAR(anim.stateProgress(), 0.5f, 0.01f);
  anim.speed = 1;
  world.step(60);
  EXPECT_NEAR(anim.stateProgress(), 2.5f, 0.01f) << "a loop's progress keeps counting cycles";

  anim.setFloat("speed", 0);
  world.step(10);
  EXPECT_NEAR(anim.stateProgress(), 2.5f, 0.01f);

  // Disabled, the animator neither advances nor poses.
  anim.setFloat("speed", 1);
  anim.setEnabled(false);
  const Quat thigh = body.skeleton.bone(HumanBone::LeftUpperLeg)->localRotation();
  world.step(10);
  EXPECT_NEAR(anim.stateProgress(), 2.5f, 0.01f);
  EXPECT_LT(angle(thigh, body.skeleton.bone(HumanBone::LeftUpperLeg)->localRotation()), 1e-3f);
  anim.setEnabled(true);
  world.step(10);
  // Ten frames at speed 1 add 0.33 / 2, about 0.17, so progress goes on from 2.5 to about 2.67.
  // The time spent disabled is not caught up.
  EXPECT_GT(anim.stateProgress(), 2.6f);
}

// Greater and Less are strict: a value equal to the threshold does not move. Equals and NotEqual
// are tried on Int alone, since a Float parameter does not take Equals.
TEST(AnimConditions, NumericTestsCompareWithTheirThreshold) {
  struct Case {
    ParameterType type;
    ConditionMode mode;
    // Both are floats so that one table serves both types. For Int parameters the value is cast
    // back, which is exact for these small whole numbers.
    float threshold, value;
    bool moves;
  };
  const Case cases[] = {
      {ParameterType::Float, ConditionMode::Greater, 0.1f, 0.2f, true},
      {ParameterType::Float, ConditionMode::Greater, 0.1f, 0.1f, false},
      {ParameterType::Float, ConditionMode::Less, 0.1f, 0.05f, true},
      {ParameterType::Float, ConditionMode::Less, 0.1f, 0.1f, false},
      {ParameterType::Int, ConditionMode::Greater, 2, 3, true},
      {ParameterType::Int, ConditionMode::Less, 2, 2, false},
      {ParameterType::Int, ConditionMode::Equals, 2, 2, true},
      {ParameterType::Int, ConditionMode::Equals, 2, 3, false},
      {ParameterType::Int, ConditionMode::NotEqual, 2, 3, true},
      {ParameterType::Int, ConditionMode::NotEqual, 2, 2, false},
  };
  for (const auto& k : cases) {
    // A new world and controller for each case, so no state or parameter value carries over.
    test::EngineWorld world;
    auto c = std::make_shared<AnimatorController>("numbers");
    c->addParameter("n", k.type);
    c->addState(0, "a", {.pose = "stand"});
    c->addState(0, "b", {.pose = "walk"});
    // A refused transition returns -1. Without this check, the cases that expect no move would
    // pass simply because there was nothing to take.
    ASSERT_GE(c->addTransition(0, "a", "b", {{"n", k.mode, k.threshold}}, {.duration = 0}), 0);
    auto body = makeBody(world.scene, c);
    // The setter has to match the parameter's type, because a mismatched call is refused and the
    // value would never arrive.
    if (k.type == ParameterType::Float) body.animator->setFloat("n", k.value);
    else
      body.animator->setInteger("n", static_cast<int>(k.value));
    world.step();
    EXPECT_EQ(body.animator->stateIs("b"), k.moves)
        << "mode " << static_cast<int>(k.mode) << " threshold " << k.threshold << " value " << k.value;
  }
}
