// The bus on its loop: who boards at a stop and where riders get off, the player's followers riding
// along, what makes it stand, and the tram shuttling on its road.
#include "game/world/bus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/schedule/states.h"
#include "game/world/car_ai.h"
#include "game/world/road_graph.h"
#include "game/world/tram.h"
#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Each test puts the bus at or between its way points, places people near it in a chosen state,
// steps the world and reads who is aboard. A rider is a child of the bus's transform with isBus
// set; nextState holds where the trip ends. Boarding and getting off happen in the bus's arrival
// pass, which some tests run through rideNPC, while the player's followers go through the
// director's own two calls. The last test leaves the bus for the tram, which runs between two
// points of the traffic's road graph.
class Bus : public DamageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(DamageWorld::makeWorld());
    b = main->bus0.get();
    ASSERT_TRUE(b);
    ASSERT_GE(b->way.size(), 4u);
  }
  Vec3 way(int i) const { return b->way[i]->transform().position(); }
  // The bus arriving at way point i: one more frame and it is there.
  void arriving(int i) {
    b->transform().setPosition(way(i));
    b->index = i;
    // With no stand left over, the next step counts as a fresh arrival.
    b->greenTimer = 0;
    b->stopFlag = false;
  }
  // Person n waits in that state, away from its routines, at that offset from the bus.
  void waiting(int n, int state, const Vec3& offset) {
    Character& c = person(n);
    // A routine left running could change the state or walk the person off before the bus looks.
    c.stopAllRoutines();
    c.state = state;
    // The offset is from where the bus is now, so arriving() has to be called first.
    object(n).transform().setPosition(b->transform().position() + offset);
  }
  Vec3 wayPoint(int i) const {
    return world->find("/Main2")->getComponent<Main2>()->wayPoints[i]->transform().position();
  }
  // The flag and the parent must agree: a person with only one of them is not riding.
  bool aboard(int n) { return person(n).isBus && object(n).transform().parent() == &b->transform(); }

  ::bus* b = nullptr;
};

TEST_F(Bus, ItsStopsAreWayPointsOneInTownAndThreeByTheSeaWithTheirWaitingSpotsBeside) {
  EXPECT_GT(way(1).z, 0);
  EXPECT_LT(way(3).z, -160);
  // A waiting spot within 4.5 m of the stop leaves people there well inside the 6 m from which
  // they board.
  EXPECT_LT(engine::distance(way(1), wayPoint(29)), 4.5f);
  EXPECT_LT(engine::distance(way(3), wayPoint(30)), 4.5f);
}

TEST_F(Bus, ItDrivesItsWholeLoopStandingFiveSecondsAtEachStop) {
  std::vector<int> reached;
  int standing = 0;
  for (int frame = 0; frame < 200 * 30 && reached.size() < 10; ++frame) {
    world->step();
    // The index names the way point the bus is heading for and moves on at arrival, so only its
    // changes are recorded.
    if (reached.empty() || b->index != reached.back()) reached.push_back(b->index);
    if (b->greenTimer > 0) ++standing;
  }
  const std::vector<int> loop{1, 2, 3, 4, 5, 6, 7, 0, 1, 2};
  EXPECT_EQ(reached, loop);
  // The stands at the town stop and by the sea; the list ends as the second one at the town stop begins.
  EXPECT_NEAR(standing, 2 * 5 * 30, 3);
}

TEST_F(Bus, APersonWaitingInTownWithinSixMetresBoardsAndGetsOffAtTheSea) {
  // The two distances sit on either side of the limit: 5.9 m boards, exactly 6 m does not.
  for (float d : {5.9f, 6.0f}) {
    SCOPED_TRACE(d);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    arriving(1);
    waiting(0, st::busStop1, Vec3(d, 0, 0));
    world->step();
    EXPECT_TRUE(b->stopFlag);
    // The bus stops and turns to the next way point whether or not anybody boards.
    EXPECT_EQ(b->index, 2);
    if (d >= 6) {
      EXPECT_FALSE(person(0).isBus);
      EXPECT_EQ(person(0).state, st::busStop1);
      continue;
    }
    ASSERT_TRUE(aboard(0));
    EXPECT_EQ(person(0).state, st::mobile);
    EXPECT_EQ(person(0).nextState, st::sea);
    // The place on the deck is in the bus's own frame: up to 1.2 m to the side, 5 m along, and
    // 0.28 m up. The same three numbers are kept on the rider as its ride limits.
    const Vec3 on = object(0).transform().localPosition();
    EXPECT_LE(std::abs(on.x), 1.2f);
    EXPECT_LE(std::abs(on.z), 5);
    EXPECT_FLOAT_EQ(on.y, 0.28f);
    EXPECT_FLOAT_EQ(person(0).rideRangeX, 1.2f);
    EXPECT_FLOAT_EQ(person(0).rideRangeZ, 5);
    EXPECT_FLOAT_EQ(person(0).rideFloorY, 0.28f);

    // The bus stands its 5 s and drives on, the rider aboard, down to the sea.
    for (int frame = 0; frame < 120 * 30 && person(0).isBus; ++frame) world->step();
    EXPECT_FALSE(person(0).isBus);
    EXPECT_EQ(person(0).state, st::sea);
    EXPECT_FALSE(object(0).transform().parent());
    EXPECT_LT(object(0).transform().position().z, -160);
    // The index is already 4, so the rider left on arrival at way point 3 and not further on.
    EXPECT_EQ(b->index, 4);
  }
}

TEST_F(Bus, RidersGetOffWhereTheirTripEnds) {
  // The trip's end is read from nextState: sea ends at way point 3, afterSchool at way point 1,
  // and -1 at neither. Hunger of 80 ends a trip to the sea early, in town, and the rider leaves
  // with freetime instead.
  struct Case {
    const char* what;
    int stop;  // the way point the bus stops at
    int nextState;
    float hunger;
    int leavesWith;  // -1 stays aboard
  } cases[] = {
      {"to the sea, in town", 1, st::sea, 0, -1},
      {"to the sea, hungry in town", 1, st::sea, 80, st::freetime},
      {"to the sea, hungry by the sea", 3, st::sea, 80, st::sea},
      {"back from the sea, by the sea", 3, st::afterSchool, 0, -1},
      {"back from the sea, in town", 1, st::afterSchool, 0, st::afterSchool},
      {"riding along, in town", 1, -1, 0, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    arriving(k.stop);
    waiting(0, st::busStop2, Vec3(3, 0, 0));
    b->rideNPC();
    ASSERT_TRUE(aboard(0));
    EXPECT_EQ(person(0).state, st::mobile);
    // Boarding writes nextState itself, so the case's own values go in afterwards.
    person(0).nextState = k.nextState;
    person(0).hungry = k.hunger;
    world->step();  // the arrival pass
    if (k.leavesWith < 0) {
      EXPECT_TRUE(aboard(0));
    } else {
      EXPECT_FALSE(person(0).isBus);
      EXPECT_EQ(person(0).state, k.leavesWith);
    }
  }
}

TEST_F(Bus, ThePlayerIsTakenAboardByAStopOnlyUnderAutoPlay) {
  for (bool autoPlay : {false, true}) {
    SCOPED_TRACE(autoPlay);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    Main::Auto = autoPlay;
    arriving(1);
    waiting(people::player, st::busStop1, Vec3(3, 0, 0));
    world->step();
    // The player waits in the same state and as near as a person who would board, so autoplay
    // alone decides.
    EXPECT_EQ(person(people::player).isBus, autoPlay);
  }
}

TEST_F(Bus, FollowersWithinSixMetresRideWithThePlayerAndGetOffBesideTheBus) {
  b->greenTimer = 1e6f;  // standing
  object(people::player).transform().setPosition(b->transform().position() + Vec3(4, 0, 0));
  for (int n : {0, 1}) {
    person(n).stopAllRoutines();
    person(n).state = st::FollowMe;
    person(n).goalNo = people::player;
  }
  // The 6 m are measured from the player, not from the bus: person 0 stands 4 + 5.9 = 9.9 m from
  // the bus and still rides, while person 1 is 6.1 m from the player and stays behind.
  object(0).transform().setPosition(object(people::player).transform().position() + Vec3(5.9f, 0, 0));
  object(1).transform().setPosition(object(people::player).transform().position() + Vec3(0, 0, 6.1f));
  person(0).nextState = st::sea;
  main->followerRideBus();
  ASSERT_TRUE(aboard(0));
  EXPECT_FALSE(person(1).isBus);
  EXPECT_EQ(person(0).state, st::FollowMe);
  // The old trip to the sea is wiped; with it kept, the stop by the sea would put the follower off
  // without the player.
  EXPECT_EQ(person(0).nextState, -1);

  // No pass of the bus lets a follower off while the player rides.
  b->rideNPC();
  EXPECT_TRUE(aboard(0));

  main->followerGetOffBus();
  EXPECT_FALSE(person(0).isBus);
  EXPECT_FALSE(object(0).transform().parent());
  // Followers are set down 2 m to the bus's right, whichever way it faces.
  Vec3 off = object(0).transform().position() - (b->transform().position() + b->transform().right() * 2.0f);
  off.y = 0;  // standing on the ground beside the deck
  EXPECT_LT(engine::length(off), 1e-3f);
  EXPECT_EQ(person(0).state, st::FollowMe);
  EXPECT_EQ(person(0).goalNo, people::player);
}

TEST_F(Bus, APersonOnFootTouchingTheBusMakesItStandTwoSecondsAndARiderDoesNot) {
  for (bool riding : {false, true}) {
    SCOPED_TRACE(riding);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    arriving(2);
    // Being 30 m from the way point rules out an arrival, so a stop here can only come from the
    // touch.
    b->transform().setPosition(way(2) + Vec3(0, 0, 30));  // on the way, far from any way point
    b->speed = 6;
    person(0).isBus = riding;
    object(0).transform().setPosition(b->transform().position() + b->transform().forward() * 4.0f);
    world->step();
    EXPECT_EQ(b->stopFlag, !riding);
    if (!riding) {
      // The tolerance covers the 1/30 s that may already have been counted off the 2 s.
      EXPECT_NEAR(b->greenTimer, 2, 0.05f);
      EXPECT_FLOAT_EQ(b->speed, 0);
    }
  }
}

TEST_F(Bus, TheTramShuttlesBetweenItsTwoRoadPoints) {
  engine::SceneObject* t = main->tram.get();
  ASSERT_TRUE(t);
  tram* drive = t->getComponent<tram>();
  ASSERT_TRUE(drive);
  const CarAI* traffic = world->find("/CarAI")->getComponent<CarAI>();
  const Vec3 south = traffic->pt[road::tramSouth]->transform().position();
  const Vec3 north = traffic->pt[road::tramNorth]->transform().position();
  EXPECT_EQ(drive->next, road::tramSouth);
  const float before = engine::distance(t->transform().position(), south);
  world->step(30);
  // Thirty frames are one second, so the tram closes in at 3 m/s.
  EXPECT_NEAR(before - engine::distance(t->transform().position(), south), 3, 0.15f);

  // At 0.1 m a frame the 0.3 m left take about three frames, so four are enough to arrive and turn
  // to the other point.
  t->transform().setPosition(south + engine::normalized(north - south) * 0.3f);
  world->step(4);
  EXPECT_EQ(drive->next, road::tramNorth);
  // Taken after the turn, so it shows that the tram holds its heading along the whole run north.
  const engine::Quat facing = t->transform().rotation();
  const float turned = engine::distance(t->transform().position(), north);
  world->step(30);
  EXPECT_EQ(drive->next, road::tramNorth);
  EXPECT_EQ(t->transform().rotation(), facing);
  EXPECT_NEAR(turned - engine::distance(t->transform().position(), north), 3, 0.15f);
}

}  // namespace
}  // namespace test
