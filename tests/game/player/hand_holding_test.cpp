// Holding the lover's hand when close, and the heart over the player for someone well liked nearby.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/particle_emitter.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The tests call handHoldingLine directly after placing the other student, so no frame passes in
// between that could change the distance.
class HandHolding : public PlayerWorld {
 protected:
  // The player in the open and another student `away` metres east of it.
  Character& besideOther(float away) {
    Character& p = playerInTheOpen();
    other = spawn(kind::student);
    step();
    // The freeze and the placing come after the student's first frame, so that frame cannot undo
    // them.
    other->freeze = true;
    place(away);
    return p;
  }
  // The offset is taken from the player's present position, so a test can call this repeatedly. It
  // needs besideOther first, because `other` is null until then.
  void place(float away) { other->transform().setPosition(player()->transform().position() + Vec3(away, 0, 0)); }
  Character* other = nullptr;
};

// The limit of 0.6 m is itself still close enough, and closeness alone is not: the friend at 0.5 m
// gets no hand.
TEST_F(HandHolding, TheHandIsHeldWithinSixTenthsOfAMetreOfTheLover) {
  const struct {
    float away;
    bool lover;
    bool held;
  } cases[] = {{0.5f, true, true}, {0.6f, true, true}, {0.7f, true, false}, {0.5f, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.away) + (c.lover ? " m from the lover" : " m from a friend"));
    freshWorld();
    Character& p = besideOther(c.away);
    // A lover is recorded by character number, with -1 for none.
    p.lover = c.lover ? other->no : -1;
    p.handHoldingLine();
    EXPECT_EQ(p.isHandShake, c.held);
  }
}

TEST_F(HandHolding, NoHandIsHeldForALoverWhoIsGone) {
  Character& p = playerInTheOpen();
  // This number lies past the end of the character list, so the line must check the range before
  // it looks the lover up.
  p.lover = static_cast<int>(Main::ch.size()) + 3;
  p.handHoldingLine();
  EXPECT_FALSE(p.isHandShake);
}

// The heart starts below 4 m and stops above it, and at exactly 4 m it keeps its state. The
// sequence 3.9, 4, 4.1, 4 therefore gives on, on, off, off, which keeps it from flickering at the
// edge.
TEST_F(HandHolding, TheHeartStartsUnderFourMetresAndStopsOnlyBeyond) {
  Character& p = besideOther(3.9f);
  ASSERT_TRUE(p.heart);
  p.LoveMax = 100;
  p.LoveMaxNo = other->no;
  p.handHoldingLine();
  EXPECT_TRUE(p.isHeartMoving);
  EXPECT_TRUE(p.heart->emitting());

  place(4);
  p.handHoldingLine();
  EXPECT_TRUE(p.isHeartMoving) << "exactly 4 m changes nothing";
  place(4.1f);
  p.handHoldingLine();
  EXPECT_FALSE(p.isHeartMoving);
  EXPECT_FALSE(p.heart->emitting());

  place(4);
  p.handHoldingLine();
  EXPECT_FALSE(p.isHeartMoving) << "nor does it start at 4 m";
}

// All rows stand at 2 m, so distance cannot be what hides the heart. A liking of 100 is enough and
// 99 is not.
TEST_F(HandHolding, TheHeartStopsWhenTheLikingFadesOrZombiesAreNear) {
  const struct {
    const char* what;
    float love;
    bool zombies;
    bool shown;
  } cases[] = {
      {"liked enough", 100, false, true}, {"liked less", 99, false, false}, {"zombies near", 100, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    Character& p = besideOther(2);
    p.LoveMax = c.love;
    p.LoveMaxNo = other->no;
    // The flag is static, so every row writes it, including those where it is false.
    Main::isZombie = c.zombies;
    p.handHoldingLine();
    EXPECT_EQ(p.isHeartMoving, c.shown);
  }
}

}  // namespace
}  // namespace test
