/*
 * Builds small animator controllers in code, attaches them to bodies in a test world, and checks
 * three things: parameters, refused names and timed events. The tests lean on two outputs, the
 * animator's own answers and the engine's shared log, because a bad name is reported there and
 * does not stop the program. Time moves only through world.step, and 30 steps make one second.
 * Handlers and parameters are therefore set first, then the world is stepped, then the counts are
 * read.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_support.h"

using namespace engine;
using animtest::makeBody;

// Setters are tried first with the right name and type, then with wrong ones. A refused call must
// leave the stored value alone, so the second half reads back the values from the first.
TEST(AnimParameters, ReadBackWhatWasSetAndRefuseBadNames) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("params");
  c->addParameter("Crouch", ParameterType::Bool, 1);
  c->addParameter("mood", ParameterType::Int, 3);
  c->addParameter("speed", ParameterType::Float, 0.5f);
  c->addParameter("Punch", ParameterType::Trigger);
  c->addState(0, "idle", {.pose = "stand"});
  auto body = makeBody(world.scene, c);
  Animator& anim = *body.animator;

  EXPECT_TRUE(anim.getBool("Crouch"));
  EXPECT_EQ(anim.getInteger("mood"), 3);
  EXPECT_FLOAT_EQ(anim.getFloat("speed"), 0.5f);
  anim.setBool("Crouch", false);
  anim.setInteger("mood", -7);
  anim.setFloat("speed", 2.25f);
  EXPECT_FALSE(anim.getBool("Crouch"));
  EXPECT_EQ(anim.getInteger("mood"), -7);
  EXPECT_FLOAT_EQ(anim.getFloat("speed"), 2.25f);

  // Unknown names and wrong types: one line each, the values untouched.
  anim.setBool("Nope", true);
  anim.setBool("Nope", true);
  EXPECT_FALSE(anim.getBool("Nope"));
  // Three wrong types in a row: a Bool setter on a Float, a Float setter on an Int and a trigger
  // on a Bool. They account for the three "is a " lines counted below.
  anim.setBool("speed", true);
  anim.setFloat("mood", 1.5f);
  anim.setTrigger("Crouch");
  EXPECT_FLOAT_EQ(anim.getFloat("speed"), 2.25f);
  EXPECT_EQ(anim.getInteger("mood"), -7);
  EXPECT_FALSE(anim.getBool("Crouch"));
  int nope = 0, typed = 0;
  for (const auto& e : log::entries()) {
    // Adds 1 for each entry that holds the quoted name. Two setBool calls and one getBool used
    // 'Nope', and together they may leave just one line.
    nope += e.text.find("'Nope'") != std::string::npos;
    typed += e.text.find("is a ") != std::string::npos;
  }
  EXPECT_EQ(nope, 1) << "one line per unknown name";
  EXPECT_EQ(typed, 3);

  // An animator without a controller answers with defaults.
  auto* bare = world.scene.create("bare")->addComponent<Animator>();
  EXPECT_FALSE(bare->stateIs("idle"));
  EXPECT_EQ(bare->currentStateName(), "");
  bare->setTrigger("Punch");
  world.step();
  EXPECT_TRUE(log::contains("has no controller"));
}

// addTransition checks its states and conditions when it is called. A refusal returns -1, logs the
// reason and adds nothing, so the layer's transition list is still empty after all the cases.
TEST(AnimController, BadNamesAreLoggedAndLeftOut) {
  test::EngineWorld world;
  AnimatorController c("bad");
  c.addParameter("flag", ParameterType::Bool);
  c.addParameter("level", ParameterType::Float);
  c.addState(0, "a", {.pose = "stand"});
  c.addState(0, "b", {.pose = "no such pose"});
  // Two bad settings at once: a length of zero, which becomes 1, and a speed parameter that is a
  // Bool, which ends up as -1, meaning none.
  c.addState(0, "c", {.length = 0, .speedParameter = "flag"});

  struct Case {
    const char* from;
    const char* to;
    Condition condition;
    const char* logged;
  };
  // The last three cases name a parameter that exists but pair it with a mode its type does not
  // take: If on a Float, Greater on a Bool, Equals on a Float.
  const Case cases[] = {
      {"missing", "b", {"flag", ConditionMode::If}, "unknown state 'missing'"},
      {"a", "missing", {"flag", ConditionMode::If}, "unknown state 'missing'"},
      {"a", "b", {"ghost", ConditionMode::If}, "unknown parameter 'ghost'"},
      {"a", "b", {"level", ConditionMode::If}, "parameter 'level'"},
      {"a", "b", {"flag", ConditionMode::Greater, 1}, "parameter 'flag'"},
      {"a", "b", {"level", ConditionMode::Equals, 1}, "parameter 'level'"},
  };
  for (const auto& k : cases) {
    // Cases share expected texts, for instance the first two. Without this clear, the line logged
    // by one case would satisfy the check of the next.
    log::clear();
    EXPECT_EQ(c.addTransition(0, k.from, k.to, {k.condition}), -1) << k.logged;
    EXPECT_TRUE(log::contains(k.logged)) << k.logged;
  }
  EXPECT_TRUE(c.layers()[0].transitions.empty());

  // A bad state setting falls back to something that plays.
  const auto& states = c.layers()[0].states;
  EXPECT_EQ(states[1].pose, findPose("stand"));
  EXPECT_FLOAT_EQ(states[2].settings.length, 1);
  EXPECT_EQ(states[2].speedParameter, -1);
  EXPECT_EQ(c.layers()[0].defaultState, 0);

  log::clear();
  auto shared = std::make_shared<AnimatorController>("asked");
  shared->addState(0, "idle", {.pose = "stand"});
  auto body = makeBody(world.scene, shared);
  EXPECT_FALSE(body.animator->stateIs("Idel"));
  EXPECT_FALSE(body.animator->isInTransition(3));
  EXPECT_TRUE(log::contains("no state 'Idel'"));
  EXPECT_TRUE(log::contains("no layer 3"));
}

namespace {
struct FootSteps : Behaviour {
  int steps = 0;
  void footStep() { ++steps; }
};
}  // namespace

// Events sit at a fraction of the state's cycle, not at a time in seconds: 0.9 in the half-second
// "sit" state comes 0.45 s after it starts.
TEST(AnimEvents, FireOncePerCrossingOfTheirTime) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("events");
  c->addParameter("sit", ParameterType::Bool);
  c->addState(0, "walk", {.length = 1, .pose = "walk", .events = {{0.0f, "Start"}, {0.5f, "FootStep"}}});
  c->addState(0, "sit",
              {.length = 0.5f, .loop = false, .pose = "sit", .events = {{0.9f, "Seated"}, {0.95f, "Unheard"}}});
  c->addTransition(0, "walk", "sit", {{"sit", ConditionMode::If}}, {.duration = 0});
  auto body = makeBody(world.scene, c);
  Animator& anim = *body.animator;
  auto* feet = body.root->addComponent<FootSteps>();
  int starts = 0, seated = 0;
  anim.onEvent("FootStep", *feet, &FootSteps::footStep);
  anim.onEvent("Start", [&] { ++starts; });
  // Adds 100 to starts, not to seated, so that if this handler still ran the exact checks on
  // starts would show it.
  anim.onEvent("Seated", [&] { starts += 100; });
  anim.onEvent("Seated", [&] { ++seated; });  // the later registration replaces the first

  world.step(60);  // two cycles: starts at 0, 1, 2; steps at 0.5, 1.5
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(feet->steps, 2);

  // A state that does not loop fires its events once, however long it is held.
  anim.setBool("sit", true);
  world.step(60);
  EXPECT_EQ(seated, 1);
  EXPECT_EQ(starts, 3);
  EXPECT_TRUE(log::contains("'Unheard'"));

  // The handler of a destroyed owner is skipped.
  anim.setBool("sit", false);
  // The bool is cleared before play, or the walk -> sit transition would take the body straight
  // back to sitting. Playing from the beginning gives three more starts, at 0, 1 and 2, which
  // makes six.
  anim.play("walk");
  world.scene.destroy(feet);
  world.step(60);
  EXPECT_EQ(starts, 6);
}
