// A state's tag is read off the state a layer plays.
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_support.h"

namespace {

using namespace engine;

// The tag follows the current state, which stays the one being left for the whole fade.
TEST(AnimStateTag, TheCurrentStatesTagIsSeenUntilItsFadeEnds) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("tagged");
  c->addParameter("Action", ParameterType::Int);
  c->addState(0, "idle", {.pose = "stand"});
  c->addState(0, "Kick", {.loop = false, .pose = "wave", .tag = "spActions"});
  c->addTransition(0, "idle", "Kick", {{"Action", ConditionMode::Equals, 1}}, {.duration = 0.1f});
  auto body = animtest::makeBody(world.scene, c);
  Animator& anim = *body.animator;
  world.step();
  EXPECT_FALSE(anim.currentStateHasTag("spActions"));
  // The next step sees the parameter and starts the fade; idle is still current then, and it has
  // no tag.
  anim.setInteger("Action", 1);
  world.step();
  EXPECT_TRUE(anim.isInTransition());
  EXPECT_FALSE(anim.currentStateHasTag("spActions")) << "still the state it leaves";
  // Four more frames of about 1/30 s make some 0.13 s, past the 0.1 s fade.
  world.step(4);
  EXPECT_TRUE(anim.stateIs("Kick"));
  EXPECT_TRUE(anim.currentStateHasTag("spActions"));
  EXPECT_FALSE(anim.currentStateHasTag("other"));
  // States were added under index 0 only, so asking at index 5 gives false.
  EXPECT_FALSE(anim.currentStateHasTag("spActions", 5));
}

}  // namespace
