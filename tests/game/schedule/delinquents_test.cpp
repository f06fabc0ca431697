// The delinquents: the bad boy's motorbike and the first bad girl's scooter, fetched, ridden and parked
// by the hang-out; the player told to get off; the hang-out seats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/render/world_text.h"
#include "game/director/main2.h"
#include "game/vocab/vehicles.h"
#include "tests/game/person/person_world.h"
#include "tests/game/scene/scene_suite.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Along the ground: a walk's goal lies on the walkable mesh, a little above the floor.
void expectAt(const Vec3& actual, const Vec3& expected, const std::string& what) {
  EXPECT_LT(engine::distance(Vec3(actual.x, 0, actual.z), Vec3(expected.x, 0, expected.z)), 1e-3f) << what;
}

// A ride goes at most 20 m off along each way of the ground.
bool withinARide(const Vec3& from, const Vec3& to) {
  return std::abs(to.x - from.x) <= 20.01f && std::abs(to.z - from.z) <= 20.01f;
}

class Delinquents : public PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    ASSERT_TRUE(player());
    Main::speed4 = 1;
    Main::English = false;
    engine::Random::seed(11);
  }
  void dropWorld() override {
    Main::English = false;
    PersonWorld::dropWorld();
  }

  // A delinquent of the director's spawn, started, standing at `at`.
  Character& delinquent(int no, int type, Vec3 at) {
    Character& c = spawnAs(*main, no, type);
    world->step();
    c.transform().setPosition(at);
    return c;
  }
  static void intoStateBad(Character& c) {
    c.state = st::bad;
    c.newGoal();
  }
  void seconds(float s) { world->step(static_cast<int>(std::ceil(s * 30)) + 1); }
  // Past the routine's first pause, the walk to the vehicle or the seat under way.
  void pastTheStart() { seconds(2); }

  // Puts the person where its walk was going and reports the arrival, as the path follower would; the
  // routine waiting on the walk goes on in the frame after.
  void arrive(Character& c) {
    c.transform().setPosition(c.goal ? c.goal->transform().position() : c.goalPos);
    c.isGoal = true;
    c.isGoal2 = false;
    world->step(2);
  }

  Vec3 wayPoint(size_t i) const { return main->main2->wayPoints.at(i)->transform().position(); }
  Vec3 parking(size_t seat) const { return wayPoint(seat) + Vec3(-2, 0, -2); }
  engine::SceneObject& vehicleObject(int no) { return *player()->mobiles.at(no); }
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }

  void expectSeatedAt(Character& c, size_t seat) {
    world->step();  // the routine that fetched the vehicle has ended
    expectAt(c.goalPos, wayPoint(seat), "walks to its seat");
    arrive(c);
    expectAt(c.transform().position(), wayPoint(seat), "sits at its seat");
    EXPECT_TRUE(c.isSitdown);
    ASSERT_TRUE(c.anim);
    EXPECT_TRUE(c.anim->getBool("SitDown3"));
    EXPECT_EQ(c.state, st::bad) << "stays in its state until switched";
  }

  // Sends the rider into state bad next to its vehicle and lets it mount.
  Character& mounted(int no, int type, int vehicleNo) {
    Character& c = delinquent(no, type, vehicleObject(vehicleNo).transform().position() + Vec3(3, 0, 0));
    intoStateBad(c);
    pastTheStart();
    arrive(c);
    return c;
  }
};

TEST_F(Delinquents, TheRidersMountTheirVehiclesAndRideToTheirParkingPlaces) {
  const struct {
    int no, type, vehicleNo;
    size_t seat;
    const char *front, *back;
  } riders[] = {
      {people::badBoy, kind::badBoy, vehicle::motorbike, 7, "FrontWheel", "BackWheel"},
      {people::badGirl, kind::badGirl, vehicle::scooter, 17, "TireFront", "TireBack"},
  };
  for (const auto& r : riders) {
    freshWorld();
    SCOPED_TRACE(r.no);
    Character& c = mounted(r.no, r.type, r.vehicleNo);
    engine::SceneObject& v = vehicleObject(r.vehicleNo);
    EXPECT_TRUE(c.isMobile);
    EXPECT_EQ(c.mobileNo, r.vehicleNo);
    EXPECT_EQ(main->mobiles[r.vehicleNo], r.no);
    EXPECT_EQ(v.transform().parent(), &c.transform());
    EXPECT_FALSE(v.getComponent<engine::CharacterController>()->enabled());
    ASSERT_TRUE(c.BikeZenrin && c.BikeKourin);
    EXPECT_EQ(c.BikeZenrin->name(), r.front);
    EXPECT_EQ(c.BikeKourin->name(), r.back);
    EXPECT_TRUE(c.anim->getBool("SitDown"));
    EXPECT_FLOAT_EQ(c.speed, 4);
    if (r.vehicleNo == vehicle::scooter) expectAt(v.transform().localPosition(), Vec3(0, 0.246f, -0.058f), "seat");
    expectAt(c.goalPos, parking(r.seat), "rides to its parking place");
  }
}

TEST_F(Delinquents, TheBadBoyTellsThePlayerOnHisMotorbikeToGetOffAndWalksToTheHangOut) {
  for (const bool english : {true, false}) {
    freshWorld();
    Main::English = english;
    Character& p = *player();
    p.mobileNo = vehicle::motorbike;
    p.mobileRide(vehicle::motorbike);
    Character& boy = delinquent(people::badBoy, kind::badBoy, p.transform().position() + Vec3(2, 0, 0));
    intoStateBad(boy);
    pastTheStart();
    EXPECT_EQ(boy.goal.get(), &vehicleObject(vehicle::motorbike)) << "walks up to the motorbike";
    arrive(boy);
    EXPECT_EQ(balloon(boy), english ? "Get Off!" : "下来!");
    EXPECT_FALSE(boy.isMobile);
    EXPECT_EQ(boy.mobileNo, vehicle::none);
    seconds(3.5f);
    EXPECT_NE(engine::distance(boy.goalPos, wayPoint(7)), 0) << "waits four seconds before it goes";
    seconds(0.6f);
    EXPECT_EQ(p.transform().parent(), &vehicleObject(vehicle::motorbike).transform()) << "the player keeps it";
    EXPECT_EQ(main->mobiles[vehicle::motorbike], -1);
    expectSeatedAt(boy, 7);
  }
}

TEST_F(Delinquents, TheSecondBadGirlNeverTouchesAVehicle) {
  // Right beside the scooter.
  Character& girl = delinquent(people::badGirl2, kind::badGirl,
                               vehicleObject(vehicle::scooter).transform().position() + Vec3(1, 0, 0));
  ASSERT_EQ(girl.model, 1);
  intoStateBad(girl);
  pastTheStart();
  EXPECT_FALSE(girl.goal) << "no vehicle to fetch";
  expectSeatedAt(girl, 18);
  EXPECT_FALSE(girl.isMobile);
  for (int v = 0; v < vehicle::count; ++v) {
    EXPECT_EQ(main->mobiles[v], -1) << v;
    EXPECT_NE(vehicleObject(v).transform().parent(), &girl.transform()) << v;
  }
}

TEST_F(Delinquents, AParkedVehicleStaysBesideTheHangOutAndItsRiderSits) {
  Character& boy = mounted(people::badBoy, kind::badBoy, vehicle::motorbike);
  engine::SceneObject& bike = vehicleObject(vehicle::motorbike);
  // Rides about a while first when the draw says so; then parks.
  for (int walks = 0; walks < 8 && boy.isMobile; ++walks) arrive(boy);
  ASSERT_FALSE(boy.isMobile);
  EXPECT_EQ(boy.mobileNo, vehicle::none);
  EXPECT_EQ(main->mobiles[vehicle::motorbike], -1);
  EXPECT_EQ(bike.transform().parent(), nullptr);
  expectAt(bike.transform().position(), parking(7), "parked");
  expectSeatedAt(boy, 7);
  expectAt(bike.transform().position(), parking(7), "left standing");
}

// Seven arrivals in ten at the parking place park at once; the others ride five rounds within 20 m
// first and come back.
TEST_F(Delinquents, SomeArrivalsAtTheParkingPlaceRideFiveMoreRounds) {
  int atOnce = 0, later = 0;
  Character& boy = mounted(people::badBoy, kind::badBoy, vehicle::motorbike);
  for (int arrival = 0; arrival < 20; ++arrival) {
    if (arrival > 0) {
      // A new entry into the state with the motorbike parked beside the boy.
      intoStateBad(boy);
      pastTheStart();
      arrive(boy);
    }
    ASSERT_TRUE(boy.isMobile) << arrival;
    expectAt(boy.goalPos, parking(7), "to the parking place");
    arrive(boy);
    if (!boy.isMobile) {
      ++atOnce;
      continue;
    }
    ++later;
    for (int ride = 0; ride < 5; ++ride) {
      EXPECT_TRUE(withinARide(boy.transform().position(), boy.goalPos)) << "ride " << ride;
      arrive(boy);
      seconds(3);  // the pause after a ride
    }
    expectAt(boy.goalPos, parking(7), "back to the parking place");
    arrive(boy);
    EXPECT_FALSE(boy.isMobile) << "parks after the rides";
  }
  EXPECT_GT(atOnce, later);
  EXPECT_GT(later, 0);
}

TEST_F(Delinquents, ARiderStillOnItsVehicleRidesFiveRoundsThenRidesToParking) {
  Character& boy = mounted(people::badBoy, kind::badBoy, vehicle::motorbike);
  // The state entered again while riding: the bike stays under it and reserved.
  ASSERT_TRUE(boy.isMobile);
  intoStateBad(boy);
  world->step();
  ASSERT_EQ(main->mobiles[vehicle::motorbike], people::badBoy);
  pastTheStart();
  EXPECT_FLOAT_EQ(boy.speed, 4);
  for (int ride = 0; ride < 5; ++ride) {
    EXPECT_TRUE(withinARide(boy.transform().position(), boy.goalPos)) << "ride " << ride;
    arrive(boy);
    seconds(3);
  }
  arrive(boy);  // the vehicle under it: mounted again on the spot
  EXPECT_TRUE(boy.isMobile);
  EXPECT_EQ(vehicleObject(vehicle::motorbike).transform().parent(), &boy.transform());
  expectAt(boy.goalPos, parking(7), "rides to the parking place");
}

// The hang-out seats and the parking places beside them are in the scene, where people can walk to
// them from the gate.
class DelinquentPlaces : public SceneSuite {};

TEST_F(DelinquentPlaces, TheHangOutSeatsAndParkingPlacesAreReachable) {
  const auto& points = world->find("/Main2")->getComponent<Main2>()->wayPoints;
  for (const size_t w : {7u, 17u, 18u}) {
    ASSERT_LT(w, points.size());
    ASSERT_TRUE(points[w]) << w;
    const Vec3 seat = points[w]->transform().position();
    EXPECT_TRUE(reaches(seat)) << "seat " << w;
    if (w != 18) {
      EXPECT_TRUE(reaches(seat + Vec3(-2, 0, -2))) << "parking beside " << w;
    }
  }
}

}  // namespace
}  // namespace test
