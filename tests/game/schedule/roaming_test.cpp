// Roaming without the navigation mesh: targets in sight around the person, the straight walk with its
// gradual turn, the pauses in real time, and the hold.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/casts.h"
#include "engine/physics/colliders.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using st = Character::st;

// Out in the open, far from the school and the town.
const engine::Vec3 kOpen(400, 0, 400);

// Walls go into `made`, which dropWorld() empties, so none is left standing in the shared world to
// block sight lines in a later test.
class Roaming : public test::RoutineWorld {
 protected:
  void wall(const engine::Vec3& centre, const engine::Vec3& size) {
    auto w = world->scene.create("wall");
    w->transform().setPosition(centre);
    w->addComponent<engine::BoxCollider>()->setSize(size);
    made.push_back(w);
  }

  // Tests that need walls put them up before calling this: the first target is drawn inside
  // dispatch(), with no frame stepped.
  Character* roamer() {
    Character* c = person(5, kind::student, kOpen);
    giveAnimator(c);
    dispatch(c, st::inBox);
    return c;
  }

  // The range is lopsided, from -10 up to 9: an offset of (-10, 0, 9) passes, while (10, 0, 0) and
  // (2.5, 0, 0) fail.
  static bool onTheGrid(const engine::Vec3& offset) {
    const auto whole = [](float v) { return v == std::round(v) && v >= -10 && v <= 9; };
    return whole(offset.x) && whole(offset.z) && offset.y == 0;
  }
};

TEST_F(Roaming, TargetsAreInSightAndPausesLastRealSecondsAtAnyGameSpeed) {
  struct Case {
    float speed4, speed2;  // the walk itself stays at 1 m/s
  };
  for (const Case& k : {Case{1, 1}, Case{7, 1.0f / 7}}) {
    SCOPED_TRACE(k.speed4);
    freshWorld();
    Main::speed4 = k.speed4;
    Main::speed2 = k.speed2;
    // It runs 20 m each way along z, so no grid target, at most 10 m off, can be seen round its
    // ends from the start.
    wall(kOpen + engine::Vec3(3, 0, 0), engine::Vec3(0.2f, 4, 40));  // hides everything east of x + 3
    Character* c = roamer();
    EXPECT_EQ(c->speed, 1);
    int targets = 0;
    std::vector<float> pauses;
    int still = 0;
    for (int frame = 0; frame < 30 * 200 && (targets < 40 || pauses.empty()); ++frame) {
      // Already there: the next frame chooses anew or pauses.
      const engine::Vec3 from = c->transform().position();
      c->goalPos = from;
      world->step();
      // An unchanged goal means no target was drawn this frame, so the frame counts toward a
      // pause. The next new target closes the pause: 60 still frames at 30 a second give 2 s.
      if (c->goalPos == from) {
        ++still;
        EXPECT_EQ(c->transform().position(), from) << "walked while pausing";
        EXPECT_EQ(c->anim->getFloat("speed"), 0);
        continue;
      }
      if (still > 0) pauses.push_back(still / 30.0f);
      still = 0;
      ++targets;
      const engine::Vec3 offset = c->goalPos - from;
      EXPECT_TRUE(onTheGrid(offset)) << offset.x << " " << offset.z;
      EXPECT_FALSE(engine::Physics::lineCast(from, c->goalPos, 1)) << "a target out of sight";
      EXPECT_EQ(c->anim->getFloat("speed"), 1);
    }
    EXPECT_GE(targets, 40);
    ASSERT_FALSE(pauses.empty());
    // 4 to 15 s, the person's own timer counting down with the routine's.
    for (float p : pauses) {
      // With two timers counting down together a 4 s pause can be over in 2, and a tenth of a
      // second is left for frame rounding at both ends.
      EXPECT_GE(p, 1.9f);
      EXPECT_LE(p, 15.1f);
    }
  }
}

TEST_F(Roaming, WalledInOnEverySideTheLastDrawnTargetStands) {
  // Each wall is 3 m long and stands 1 m away, so neighbours cross at the corners and leave no gap
  // to see through.
  wall(kOpen + engine::Vec3(1, 0, 0), engine::Vec3(0.2f, 4, 3));
  wall(kOpen + engine::Vec3(-1, 0, 0), engine::Vec3(0.2f, 4, 3));
  wall(kOpen + engine::Vec3(0, 0, 1), engine::Vec3(3, 4, 0.2f));
  wall(kOpen + engine::Vec3(0, 0, -1), engine::Vec3(3, 4, 0.2f));
  Character* c = roamer();
  const engine::Vec3 offset = c->goalPos - kOpen;
  EXPECT_TRUE(onTheGrid(offset));
  // A zero offset is the one draw that no wall can block.
  EXPECT_TRUE(offset == engine::Vec3(0) || engine::Physics::lineCast(kOpen, c->goalPos, 1));
  seconds(2);
  EXPECT_GT(glm::distance(c->transform().position(), kOpen), 0.5f) << "no walk toward the blocked target";
}

TEST_F(Roaming, ATargetBehindIsReachedOnAnArc) {
  Character* c = roamer();
  c->transform().setRotation(engine::kIdentity);  // facing +z
  const engine::Vec3 target = kOpen + engine::Vec3(1, 0, -6);
  c->goalPos = target;
  float forward = 0, nearest = 100;
  // The loop ends early once the routine replaces the target. Since the target lies behind, at -z,
  // progress along +z can come only from walking on while still turning.
  for (int frame = 0; frame < 30 * 30 && c->goalPos == target; ++frame) {
    world->step();
    forward = std::max(forward, c->transform().position().z - kOpen.z);
    nearest = std::min(nearest, glm::distance(c->transform().position(), target));
  }
  EXPECT_GT(forward, 0.2f) << "turned on the spot";
  EXPECT_LT(nearest, 0.6f) << "never reached the target";
}

TEST_F(Roaming, AHeldPersonStandsUntilLetGo) {
  Character* c = roamer();
  c->wait = true;
  // Three frames let the hold take effect before the place is recorded.
  world->step(3);
  const engine::Vec3 held = c->transform().position();
  seconds(1);
  EXPECT_EQ(c->transform().position(), held);
  EXPECT_EQ(c->anim->getFloat("speed"), 0);
  c->wait = false;
  c->goalPos = held + engine::Vec3(0, 0, 5);
  seconds(1);
  EXPECT_GT(glm::distance(c->transform().position(), held), 0.5f);
  EXPECT_EQ(c->state, st::inBox);
}

}  // namespace
