// Catch ball: the catcher faces the thrower, takes a few steps and throws the ball back.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/danger/ball2.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

// Plays the catcher's half of a ball game, from a ball just caught to the throw back and the
// return to free time. caught() builds the starting position and starts the routine, which first
// holds still for two to three seconds, then walks a little, and throws once that walk has
// arrived. Tests therefore pass 3.1 seconds, end the walk with arrive() and wait for the hand to
// empty. The routine depends on holdItem and targetNo throughout, and the later tests take one of
// them away midway.
class CatchBall : public RoutineWorld {
 protected:
  // The catcher (5) holds a ball of that name just caught from the thrower (6) standing `away` metres north.
  void caught(const std::string& name, float away) {
    catcher = person(5);
    thrower = person(6, kind::student, scene::kGate + Vec3(0, 0, away));
    ball = engine::Templates::create(name, scene::kGate + Vec3(0, 1, 0));
    ASSERT_TRUE(ball) << name;
    ball->setName(name);
    made.push_back(ball);
    world->step();
    // Makes the ball kinematic so that physics does not pull it out of the hand; the throw has to
    // undo this.
    ball->getComponent<engine::RigidBody>()->setKinematic(true);
    // The two kinds are held differently: an sball hangs directly on the catcher's transform,
    // others go through the right-hand equipping. The throw must detach both.
    if (name == "sball") {
      ball->transform().setParent(&catcher->transform(), false);
      ball->transform().setLocalPosition(Vec3(0, 0.15f, 0));
    } else {
      catcher->itemEquipRightHand(ball.get());
    }
    catcher->holdItem = ball;
    catcher->targetNo = thrower->no;
    // Comes last because the routine needs the held ball and the thrower's number from its start.
    catcher->goCatchBall();
  }

  // Steps until the catcher lets go of the ball; false when it does not within the time.
  bool untilThrown(float within) {
    for (int f = 0; f < within * 30; ++f) {
      if (!catcher->holdItem) return true;
      world->step();
    }
    return !catcher->holdItem;
  }

  // Distance on the ground only, so differences in height do not count.
  static float level(Vec3 a, Vec3 b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

  Character* catcher = nullptr;
  Character* thrower = nullptr;
  engine::Ref<engine::SceneObject> ball;
};

TEST_F(CatchBall, TheCatcherStopsFacesTheThrowerThenShufflesNearby) {
  caught("sball", 5);
  EXPECT_EQ(catcher->state, st::catchball);
  EXPECT_TRUE(catcher->wait);
  const Vec3 toThrower = thrower->transform().position() - catcher->transform().position();
  EXPECT_GT(glm::dot(catcher->transform().forward(), glm::normalize(toThrower)), 0.99f);
  seconds(1.9f);
  EXPECT_TRUE(catcher->wait) << "holds still two to three seconds";
  seconds(1.2f);
  EXPECT_FALSE(catcher->wait);
  // The spot lies within 2 m of where the catcher stood, plus 5 cm of slack. At 5 m from the
  // thrower it shuffles on its own ground; at 14 m, in the next test, the same radius is drawn
  // round the thrower and the pace is faster.
  EXPECT_LE(level(catcher->goalPos, scene::kGate), 2.05f);
  EXPECT_GE(catcher->speed, 0.4f);
  EXPECT_LE(catcher->speed, 1.3f);
  EXPECT_FALSE(catcher->goal);
  EXPECT_EQ(catcher->goalNo, -1);
}

TEST_F(CatchBall, ACatcherFarFromTheThrowerWalksUpToIt) {
  caught("vball", 14);
  seconds(3.1f);
  EXPECT_LE(level(catcher->goalPos, thrower->transform().position()), 2.05f);
  EXPECT_GE(catcher->speed, 1.5f);
  EXPECT_LE(catcher->speed, 3);
}

TEST_F(CatchBall, TheBallFliesBackStraightAtTheThrowersChestAndTheCatcherGoesOn) {
  for (const char* name : {"sball", "vball"}) {
    freshWorld();
    caught(name, 4);
    seconds(3.1f);
    arrive(catcher);
    ASSERT_TRUE(untilThrown(4)) << name;
    EXPECT_EQ(ball->transform().parent(), nullptr) << name;
    EXPECT_EQ(catcher->isItemHave, -1) << name;
    EXPECT_EQ(balloon(catcher), "去吧~") << name;
    auto* body = ball->getComponent<engine::RigidBody>();
    EXPECT_FALSE(body->useGravity()) << name;
    EXPECT_FALSE(body->isKinematic()) << name;
    EXPECT_FALSE(ball->getComponent<engine::SphereCollider>()->isTrigger()) << name;
    auto* flight = ball->getComponent<ball2>();
    EXPECT_EQ(flight->owner, catcher->no) << name;
    EXPECT_GT(flight->timer, 4.9f) << name;
    // Aims 1 m above the thrower's feet. A dot product over 0.999 allows less than 3 degrees of
    // error; the velocity one frame later may be off by up to about 25 degrees.
    const Vec3 aim = thrower->transform().position() + Vec3(0, 1, 0) - ball->transform().position();
    EXPECT_GT(glm::dot(ball->transform().forward(), glm::normalize(aim)), 0.999f) << name;
    world->step();
    EXPECT_GT(glm::dot(glm::normalize(body->velocity()), glm::normalize(aim)), 0.9f) << name << ": flying off";

    EXPECT_EQ(catcher->state, st::catchball) << name;
    // The catcher stays in the game for a moment after the throw, and only then forgets the
    // thrower and goes free.
    seconds(3.1f);
    EXPECT_EQ(catcher->state, st::freetime) << name;
    EXPECT_EQ(catcher->targetNo, -1) << name;
  }
}

TEST_F(CatchBall, ABallTakenAwayEndsTheGameInFreeTime) {
  caught("sball", 4);
  seconds(3.1f);
  catcher->holdItem = {};
  arrive(catcher);
  seconds(3.1f);
  EXPECT_EQ(catcher->state, st::freetime);
  EXPECT_EQ(catcher->targetNo, -1);
  EXPECT_EQ(balloon(catcher).find("去吧"), std::string::npos);
}

TEST_F(CatchBall, WithoutAThrowerTheCatcherStaysIdleInTheGame) {
  struct Case {
    const char* what;
    float clearedAfter;  // seconds; -1: no thrower from the start
  };
  // One second falls inside the opening pause, which lasts at least two; 3.1 seconds fall after
  // it, when the catcher is already walking.
  const Case cases[] = {{"no thrower", -1}, {"thrower forgotten while holding still", 1}, {"while shuffling", 3.1f}};
  for (const Case& k : cases) {
    freshWorld();
    caught("sball", 4);
    if (k.clearedAfter < 0) {
      catcher->targetNo = -1;
      // caught() has already started the game with a thrower, so it is started again with none.
      catcher->goCatchBall();
    } else {
      seconds(k.clearedAfter);
      catcher->targetNo = -1;
    }
    seconds(7);
    EXPECT_EQ(catcher->state, st::catchball) << k.what;
    // The routine has ended but the state remains, unlike a lost ball, which leads to free time.
    EXPECT_FALSE(catcher->routine) << k.what;
    EXPECT_EQ(catcher->holdItem.get(), ball.get()) << k.what << ": the ball is kept";
  }
}

}  // namespace
