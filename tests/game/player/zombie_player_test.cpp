// The player as a zombie: the bite prompt for a human close by, the bite on X, landing from a flight,
// and nothing else the player could do.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "game/player/joypad.h"
#include "game/vocab/kinds.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

class ZombiePlayer : public PlayerWorld {
 protected:
  // The player turned zombie in the open and a student `away` metres to its east, both held still.
  Character& zombieBeside(float away) {
    Character& p = playerInTheOpen();
    p.type = kind::zombified;
    victim = spawn(kind::student);
    step();
    victim->freeze = true;
    victim->transform().setPosition(p.transform().position() + Vec3(away, 0, 0));
    return p;
  }
  Character* victim = nullptr;
};

TEST_F(ZombiePlayer, TheBitePromptNeedsAHumanUnderSevenTenthsOfAMetreButNotInTheSamePlace) {
  const struct {
    float away;
    bool prompt;
  } cases[] = {{0, false}, {0.3f, true}, {0.69f, true}, {0.7f, false}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.away) + " m");
    freshWorld();
    Character& p = zombieBeside(c.away);
    // From x = 0 the distance is exactly the offset.
    p.transform().setPosition(Vec3(0, 0, -45));
    victim->transform().setPosition(Vec3(c.away, 0, -45));
    p.showActionText("");
    EXPECT_TRUE(p.zombiePlayerLine());
    EXPECT_EQ(p.preAction, c.prompt ? "(X)攻击" : "");
  }
}

TEST_F(ZombiePlayer, XStartsTheBiteAndTheCoolDownHoldsTheNextOne) {
  Character& p = zombieBeside(0.5f);
  p.timer4 = 1;
  main->_joypadX->onClicked = true;
  step();
  EXPECT_EQ(p.preAction, "(X)攻击");
  EXPECT_FALSE(p.freeze) << "still cooling down";

  p.timer4 = 0;
  main->_joypadX->onClicked = true;
  step();
  EXPECT_NEAR(p.timer4, 2, 0.05f);
  EXPECT_TRUE(p.freeze) << "the bite holds the zombie";
  EXPECT_NEAR(engine::distance(p.transform().position(), victim->transform().position()), 0, 1e-3f)
      << "the zombie is on its victim";
}

TEST_F(ZombiePlayer, NoPromptWhileTheBiteStillPlays) {
  Character& p = zombieBeside(0.5f);
  p._stateInfo = "ZomAttack";
  EXPECT_TRUE(p.zombiePlayerLine());
  EXPECT_EQ(p.preAction, "");
}

TEST_F(ZombiePlayer, AFlightEndsOnTheGroundAndFallsInTheAir) {
  Character& p = zombieBeside(5);
  for (bool ground : {false, true}) {
    SCOPED_TRACE(ground ? "on the ground" : "in the air");
    p.isJump = true;
    p.isGround = ground;
    p.upspeed = 0;
    EXPECT_TRUE(p.zombiePlayerLine());
    EXPECT_EQ(p.isJump, !ground);
    EXPECT_EQ(p.anim->getInteger("FlyMove"), ground ? 0 : 2);
    EXPECT_EQ(p.upspeed, ground ? 0 : -3);
  }
}

TEST_F(ZombiePlayer, AZombieHasNoOtherLineAndAHumanNone) {
  Character& p = zombieBeside(5);
  step();
  EXPECT_EQ(p.preActionStatic, "") << "no button legend for a zombie";
  p.type = kind::student;
  EXPECT_FALSE(p.zombiePlayerLine());
  step();
  EXPECT_NE(p.preActionStatic, "");
}

}  // namespace
}  // namespace test
