// Riding a deck: the rider is kept on the deck's floor, never aims past its edges, and is pulled back
// onto the edge when the deck set it down beyond it; neither free time nor a walk to a place of the
// world takes it off.
#include <gtest/gtest.h>

#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

constexpr float kHalfWidth = 1.2f, kHalfLength = 5, kFloor = 0.28f;

class DeckRiding : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    // In play, so that the person's frame walks the rider on the deck.
    director.loadComplete = director.loadComplete3 = true;
    director.isTopMenu = false;
    deck = world->scene.create("bus");
    deck->transform().setPosition(Vec3(400, 2, 400));  // out in the open, raised off the ground
    made.push_back(deck);
  }

  // A rider set on the deck at that local spot, as the bus takes people aboard.
  Character* rider(const Vec3& local, int state = st::mobile) {
    Character* c = person(5, kind::student, deck->transform().position());
    giveAnimator(c);  // the body's animator: without one a person does not walk
    c->isBus = true;
    c->busName = deck->name();
    c->transform().setParent(&deck->transform(), false);
    c->transform().setLocalPosition(local);
    c->rideRangeX = kHalfWidth;
    c->rideRangeZ = kHalfLength;
    c->rideFloorY = kFloor;
    dispatch(c, state);
    return c;
  }

  static bool onDeck(const Vec3& p) {
    return std::abs(p.x) <= kHalfWidth + 1e-4f && std::abs(p.z) <= kHalfLength + 1e-4f;
  }

  engine::Ref<engine::SceneObject> deck;
};

TEST_F(DeckRiding, ARiderSetDownPastAnEdgeEndsOnThatEdge) {
  Character* c = rider(Vec3(3, 1, -8));
  world->step();
  const Vec3 p = c->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, kHalfWidth);
  EXPECT_FLOAT_EQ(p.z, -kHalfLength);
  EXPECT_FLOAT_EQ(p.y, kFloor);
  EXPECT_EQ(c->transform().parent(), &deck->transform());
}

TEST_F(DeckRiding, TargetsAndStepsStayOnTheDeckFromAnyCorner) {
  Main::speed4 = 10;  // the pauses at each spot pass quickly
  for (const Vec3& corner : {Vec3(kHalfWidth, kFloor, kHalfLength), Vec3(-kHalfWidth, kFloor, -kHalfLength)}) {
    SCOPED_TRACE(corner.x);
    freshWorld();
    Character* c = rider(corner);
    int targets = 0;
    Vec3 last = c->goalPos;
    for (int frame = 0; frame < 30 * 30; ++frame) {
      world->step();
      EXPECT_TRUE(onDeck(c->goalPos)) << c->goalPos.x << " " << c->goalPos.z;
      EXPECT_FLOAT_EQ(c->goalPos.y, kFloor);
      const Vec3 p = c->transform().localPosition();
      EXPECT_TRUE(onDeck(p)) << p.x << " " << p.z;
      EXPECT_FLOAT_EQ(p.y, kFloor);
      if (c->goalPos != last) ++targets;
      last = c->goalPos;
      EXPECT_EQ(c->state, st::mobile);
      if (HasFailure()) return;
    }
    EXPECT_GE(targets, 3);
    EXPECT_GE(c->speed, 0.4f);
    EXPECT_LE(c->speed, 0.6f);
  }
}

TEST_F(DeckRiding, ARiderThatStepsOffTheDeckHasFreeTime) {
  Character* c = rider(Vec3(0.5f, kFloor, 1));
  world->step(3);
  c->isBus = false;  // as the player's person finds no deck below it any more
  c->transform().setParent(nullptr, true);
  const Vec3 where = c->transform().position();
  world->step(4);
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_LT(engine::distance(c->transform().position(), where), 0.5f) << "moved as if still on the deck";
}

TEST_F(DeckRiding, FreeTimeAboardADeckIsDeckRiding) {
  Character* c = rider(Vec3(0, kFloor, 0), st::freetime);
  world->step(3);
  EXPECT_EQ(c->state, st::mobile);
  EXPECT_TRUE(c->routine.running());
  EXPECT_TRUE(onDeck(c->goalPos));
}

TEST_F(DeckRiding, ARiderHandedOverToFreeTimeRidesOn) {
  Character* c = rider(Vec3(0, kFloor, 0));
  c->money = 0;  // the shop sends the penniless back to free time at once
  dispatch(c, st::gotoShop);
  world->step(3);
  EXPECT_EQ(c->state, st::mobile);
  EXPECT_EQ(c->transform().parent(), &deck->transform());
}

TEST_F(DeckRiding, AWalkToAPlaceOfTheWorldEndsOnTheDeck) {
  Character* c = rider(Vec3(0, kFloor, 0));
  const auto walk = c->startRoutine(c->gotoPos(Vec3(-50, 0, -50)));
  for (int frame = 0; frame < 30 * 20 && walk.running(); ++frame) world->step();
  EXPECT_FALSE(walk.running()) << "the walk on the deck never ended";
  EXPECT_EQ(c->transform().parent(), &deck->transform());
  EXPECT_TRUE(onDeck(c->transform().localPosition()));
  EXPECT_FLOAT_EQ(c->transform().localPosition().y, kFloor);
}

}  // namespace
