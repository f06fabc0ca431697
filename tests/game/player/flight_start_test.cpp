// Holding R on foot: a hop where the settings say R jumps, a flight for any other setting, and nothing
// while riding, skiing, in the photo booth, astride someone or already in the air.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/player/joypad.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// Runs flightStartLine on a player standing in the open and tells the outcome by two flags: isJump
// for a flight, isJump2 for a hop. The setting env1.flyMode picks between them, and the states
// that forbid a start must leave flags, crouch and height as they were. The last test goes through
// a whole frame instead, to show that the player's step reaches the same line.
class FlightStart : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
  }
  // R is let go again right after the call, so frames stepped later run without it and show only
  // what the start set going.
  void startWithR(bool held = true) {
    main->_joypadR->onDown = held;
    p->flightStartLine();
    main->_joypadR->onDown = false;
  }
  // Set again by makeWorld, so read it anew after freshWorld and keep no copy across it.
  Character* p = nullptr;
};

TEST_F(FlightStart, WhereRJumpsTheHopStarts) {
  main->env1.flyMode = 1;
  // Everything a start has to clear is switched on first.
  p->isCrouch = p->isSitdown = true;
  p->anim->setBool("Crouch", true);
  p->anim->setBool("Aim", true);
  const float ground = p->transform().position().y;
  // A running start: from a stand the movement control's steady fall outweighs the hop's rise.
  p->speed = 4;
  startWithR();
  EXPECT_TRUE(p->isJump2);
  EXPECT_FALSE(p->isJump);
  EXPECT_FALSE(p->isCrouch);
  EXPECT_FALSE(p->isSitdown);
  EXPECT_FALSE(p->anim->getBool("Crouch"));
  EXPECT_FALSE(p->anim->getBool("Aim"));
  EXPECT_EQ(p->anim->getInteger("FlyMove"), 0);
  step();
  // The animator may still be fading, so the hop counts both as the current state and as the next
  // one.
  EXPECT_TRUE(p->anim->stateIs("Jump") || p->anim->nextStateName() == "Jump");
  step(20);
  EXPECT_GT(p->transform().position().y, ground + 0.1f) << "the hop rises";
}

TEST_F(FlightStart, AnyOtherSettingFliesFromSixTenthsUp) {
  // The settings on either side of 1 both have to fly.
  for (const int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    freshWorld();
    main->env1.flyMode = mode;
    ASSERT_TRUE(p->cc);
    // Controller and agent start the wrong way round, so the checks below see the take-off swap
    // them.
    p->cc->setEnabled(false);
    if (p->agent) p->agent->setEnabled(true);
    const float ground = p->transform().position().y;
    startWithR();
    EXPECT_TRUE(p->isJump);
    EXPECT_FALSE(p->isJump2);
    EXPECT_EQ(p->anim->getInteger("FlyMove"), 1);
    EXPECT_FLOAT_EQ(p->anim->getFloat("speed"), 0);
    EXPECT_TRUE(p->cc->enabled());
    if (p->agent) {
      EXPECT_FALSE(p->agent->enabled());
    }
    // The lift of 0.6 comes from the call itself, as no frame has run yet.
    EXPECT_NEAR(p->transform().position().y, ground + 0.6f, 0.01f);
  }
}

TEST_F(FlightStart, NothingStartsOnARideOrInTheAir) {
  // A null setter stands for the row where R is not held. The astride row uses person 0, since 0
  // is a valid number and only -1 means nobody.
  const struct {
    const char* why;
    void (*set)(Character&, Main&);
  } cases[] = {
      {"R not held", nullptr},
      {"riding", [](Character& c, Main&) { c.isMobile = true; }},
      {"skiing", [](Character& c, Main&) { c.isSki = true; }},
      {"photo booth", [](Character&, Main& m) { m.inPrecra = true; }},
      {"astride", [](Character& c, Main&) { c.isStraddle = 0; }},
      {"flying", [](Character& c, Main&) { c.isJump = true; }},
      {"hopping", [](Character& c, Main&) { c.isJump2 = true; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    freshWorld();
    // With this setting R would fly, so when nothing happens the row's own condition is the
    // reason.
    main->env1.flyMode = 0;
    if (c.set) c.set(*p, *main);
    // Read after the setter, because the last two rows begin with one of the flags on.
    const bool flying = p->isJump, hopping = p->isJump2;
    p->isCrouch = true;
    const float y = p->transform().position().y;
    startWithR(c.set != nullptr);
    EXPECT_EQ(p->isJump, flying);
    EXPECT_EQ(p->isJump2, hopping);
    EXPECT_TRUE(p->isCrouch);
    EXPECT_FLOAT_EQ(p->transform().position().y, y);
  }
}

TEST_F(FlightStart, TheStepTakesOffWhileRIsHeld) {
  main->env1.flyMode = 0;
  main->_joypadR->onDown = true;
  step();
  main->_joypadR->onDown = false;
  EXPECT_TRUE(p->isJump);
}

}  // namespace
}  // namespace test
