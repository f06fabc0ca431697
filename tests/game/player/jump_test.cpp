// The hop: its rise, its fall and how it ends, on the player's person with the player's own control
// idle, so that only the hop moves the body.
#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;

class Hop : public PlayerWorld {
 protected:
  // The player at `at`, facing +x, walking at `walking` m/s, its hop started as the action step starts it.
  Character& hopFrom(Vec3 at, float walking) {
    Character& p = *player();
    p.transform().setPosition(at);
    p.transform().setRotation(engine::euler(0, 90, 0));
    p.speed = walking;
    p.isJump = false;
    p.isJump2 = true;
    p.startRoutine(p.Jump(p.no));
    return p;
  }
  // Steps until the body first comes down; gives the highest it reached.
  float stepToTheFirstFall(Character& p) {
    float last = p.transform().position().y;
    for (int i = 0; i < 100; ++i) {
      step();
      const float y = p.transform().position().y;
      if (y < last) return last;
      last = y;
    }
    ADD_FAILURE() << "the hop never came down";
    return last;
  }
};

TEST_F(Hop, AHopAskedForWhileFlyingOnlyClearsItsFlag) {
  Character& p = *player();
  const Vec3 at(-92, 5, -45);
  p.transform().setPosition(at);
  p.isJump = p.isJump2 = true;
  p.startRoutine(p.Jump(p.no));
  EXPECT_FALSE(p.isJump2);
  step(20);
  EXPECT_EQ(p.transform().position(), at);
}

// Over a drop the hop falls its fifteen moves and ends on the next frame, landed or not; its speeds
// follow the walking speed taken at the start.
TEST_F(Hop, OverADropItEndsAfterFifteenFallingMoves) {
  const Vec3 from(-92, 30, -45);
  constexpr float kWalking = 2;
  Character& p = hopFrom(from, kWalking);
  const float peak = stepToTheFirstFall(p);
  EXPECT_NEAR(peak - from.y, 30 * kFrame * (kWalking * 0.5f + 2), 1e-3f);
  for (int move = 2; move <= 15; ++move) {
    step();
    ASSERT_TRUE(p.isJump2) << "falling move " << move;
  }
  const Vec3 last = p.transform().position();
  EXPECT_NEAR(peak - last.y, 15 * kFrame * 5, 1e-3f);
  EXPECT_NEAR(last.x - from.x, 45 * kFrame * (kWalking + 1.5f), 1e-3f);
  EXPECT_NEAR(last.z, from.z, 1e-4f);
  step();
  EXPECT_FALSE(p.isJump2);
  EXPECT_EQ(p.transform().position(), last) << "no sixteenth move";
}

// Landing on a ledge with its third falling move ends the hop on the next frame, without a fourth.
TEST_F(Hop, GroundContactEndsItOnTheNextFrame) {
  Character& p = hopFrom(Vec3(-92, 30, -45), 0);
  const float peak = stepToTheFirstFall(p);
  const float fall = kFrame * 5;
  const float ledgeTop = peak - 2.5f * fall;
  Vec3 under = p.transform().position();
  under.y = ledgeTop - 0.5f;
  auto ledge = world->scene.create("ledge", under);
  ledge->addComponent<engine::BoxCollider>()->setSize(Vec3(6, 1, 6));
  step();  // the second move
  ASSERT_TRUE(p.isJump2);
  ASSERT_FALSE(p.cc->isGrounded());
  step();  // the third lands
  ASSERT_TRUE(p.isJump2);
  EXPECT_TRUE(p.cc->isGrounded());
  const float landed = p.transform().position().y;
  EXPECT_NEAR(landed, ledgeTop, 0.05f);
  step();
  EXPECT_FALSE(p.isJump2);
  EXPECT_NEAR(p.transform().position().y, landed, 1e-4f) << "no fourth move";
}

// A hop stopped from elsewhere stops moving the body and lets the next hop start.
TEST_F(Hop, StoppedFromElsewhereItLetsTheNextHopStart) {
  Character& p = hopFrom(Vec3(-92, 30, -45), 0);
  step(15);
  p.stopAllRoutines();
  step();
  EXPECT_FALSE(p.isJump2);
  const Vec3 at = p.transform().position();
  step(30);
  EXPECT_EQ(p.transform().position(), at);

  hopFrom(at, 0);
  EXPECT_NEAR(stepToTheFirstFall(p) - at.y, 30 * kFrame * 2, 1e-3f) << "a whole new hop";
}

}  // namespace
}  // namespace test
