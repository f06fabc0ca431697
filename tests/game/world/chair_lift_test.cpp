// The chair lift: its cars run the loop of stations, seat up to six waiting people at the bottom and
// set them down for skiing at the top; the player's own ride glides up and puts the player off.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/director/object_names.h"
#include "game/world/lift.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;

// Ten set-up people and one car make up each test's world. The tests act by putting the car, the
// people and their states where they are needed, then stepping a frame and reading what the car
// did with them.
class ChairLift : public PopulationTest {
 protected:
  // The base world comes first, then the people, and a step before their set-up as NPCs. An ASSERT
  // only leaves the function it stands in, so the base call is wrapped to stop here as well if it
  // fails.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(10);
    world->step();
    for (int n = 0; n < 10; ++n) person(n).setupNPC(n, true);
    engine::SceneObject* c = world->find("/ChairLift/liftCar");
    ASSERT_TRUE(c);
    car = c->getComponent<lift>();
    ASSERT_TRUE(car);
  }
  Vec3 wayPoint(int n) { return world->listEntry("/Main2/wayPoints", n)->transform().position(); }
  Vec3 carAt() { return car->transform().position(); }
  // The car a little short of its station, due to check it in the next frame.
  void nearStation(int index) {
    // The cross list turns a station's index, 0 to 3, into a way point's number: station 1 is way
    // point 34. The car is put 0.2 short of it along z.
    car->transform().setPosition(wayPoint(car->cross[index]) + Vec3(0, 0, -0.2f));
    car->next = index;
    car->timer = 0;
  }
  // Being within reach is not enough to be picked up; the person must also be in the liftStop1
  // state.
  void waitFor(int n, Vec3 at) {
    object(n).transform().setPosition(at);
    person(n).state = st::liftStop1;
  }
  // A rider carries the number of its car in rideLiftNo, and -1 when it rides none, so a count by
  // number takes in this car's riders alone.
  int riders() {
    int count = 0;
    for (int n = 0; n < 10; ++n) count += person(n).rideLiftNo == car->no;
    return count;
  }

  lift* car = nullptr;
};

TEST_F(ChairLift, TheSceneHasTheCarsTheStationsAndBothEndsOfThePlayersRide) {
  engine::SceneObject* second = world->find("/ChairLift/liftCar (1)");
  ASSERT_TRUE(second);
  // Riders are matched to their car by number, so two cars with the same number would each set
  // down the other's riders.
  EXPECT_NE(second->getComponent<lift>()->no, car->no);
  EXPECT_EQ(car->cross, (std::array<int, 4>{33, 34, 35, 36}));
  // The four stations end at 36. Riders are set down around way point 38, so the list has to reach
  // that far.
  for (int n = 33; n <= 38; ++n) EXPECT_TRUE(world->listEntry("/Main2/wayPoints", n)) << n;
  ASSERT_TRUE(main->liftStart && main->liftGoal);
  EXPECT_EQ(main->liftStart.get(), world->find("/WayPoint/liftStart"));
  EXPECT_EQ(main->liftGoal.get(), world->find("/WayPoint/liftGoal"));
  EXPECT_TRUE(car->main && car->main2);
}

TEST_F(ChairLift, TheCarHeadsForItsNextStationAtTheGameSpeed) {
  for (float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    freshWorld();
    Main::speed4 = speed;
    car->transform().setPosition(wayPoint(33));
    car->next = 1;
    world->step(30);
    // Thirty steps are one second, so the car makes 7 m at speed 1 and 14 m at speed 2. The
    // tolerance is a little over one frame's way at speed 1, 7 / 30 = 0.23 m.
    EXPECT_NEAR(engine::distance(carAt(), wayPoint(33)), 7 * speed, 0.3f);
    // A dot product above 0.999 means the car points within about 2.6 degrees of the line between
    // the stations.
    EXPECT_GT(glm::dot(car->transform().forward(), engine::normalized(wayPoint(34) - wayPoint(33))), 0.999f);
    // The speed is a static of the director and outlives the world, so it is put back by hand.
    Main::speed4 = 1;
  }
  // From the top it goes on round the loop, and at the end of it back toward the top.
  nearStation(1);
  world->step();
  EXPECT_EQ(car->next, 2);
  nearStation(3);
  world->step();
  EXPECT_EQ(car->next, 0);
}

TEST_F(ChairLift, AtTheHighestGameSpeedTheCarStillStopsAtEveryStation) {
  // At a tenth of a second a frame, a frame's way is ten times a station's reach.
  Main::speed4 = 7;
  car->transform().setPosition(wayPoint(33));
  car->next = 1;
  // A frame here is 100,000 microseconds. At speed 7 the car covers 7 * 7 * 0.1 = 4.9 m in it, so
  // a check of the distance at the frame's end alone would step over the station. The loop ends as
  // soon as the car has turned to station 2, or after ten seconds.
  for (int frames = 0; frames < 100 && car->next != 2; ++frames) world->app.frame(100'000);
  EXPECT_EQ(car->next, 2) << "never reached the top station";
}

TEST_F(ChairLift, SixOfSevenWaitingBoardAndAreSetDownAtTheSkiAreaToSki) {
  // The station's way point with its height taken off, since the people wait on the ground below
  // the car.
  const Vec3 ground = wayPoint(33) - Vec3(0, wayPoint(33).y, 0);
  const int waiting[] = {0, 1, 3, 4, 5, 6, 7};
  // The seven stand in a row from 1.5 to the left to 1.5 to the right, half a metre apart and 1 m
  // back.
  for (int i = 0; i < 7; ++i) waitFor(waiting[i], ground + Vec3(-1.5f + i * 0.5f, 0, -1));
  waitFor(8, ground + Vec3(5, 0, 0));  // waiting, but beyond the car's reach
  nearStation(0);
  world->step();
  EXPECT_EQ(riders(), 6);
  EXPECT_EQ(person(8).rideLiftNo, -1);
  int left = 0;
  for (int n : waiting) {
    Character& c = person(n);
    // Which of the seven stays behind is not fixed; the test only asks that exactly one does and
    // that it is left unchanged.
    if (c.rideLiftNo == -1) {
      ++left;
      EXPECT_EQ(c.state, st::liftStop1) << "the one left waits for the next car";
      continue;
    }
    EXPECT_TRUE(c.isSitdown && c.wait && c.anim->getBool("SitDown"));
    // The local position read next is a seat in the car only if the car is the parent, so the test
    // stops here otherwise.
    ASSERT_EQ(object(n).transform().parent(), &car->transform());
    const Vec3 seat = object(n).transform().localPosition();
    EXPECT_NEAR(seat.y, -2.1f, 1e-4f);
    EXPECT_NEAR(std::abs(seat.z), 0.3f, 1e-4f);
    // Seats lie 0.4 apart starting from x = -0.44, in two rows at z = 0.3 and -0.3. A seat at x =
    // 0.36 gives (0.36 + 0.44) / 0.4 = 2, and a place between two seats would give a fraction.
    const float column = (seat.x + 0.44f) / 0.4f;
    EXPECT_NEAR(column, std::round(column), 1e-3f);
    // The two rows are turned half a circle from one another.
    EXPECT_NEAR(object(n).transform().localEulerAngles().y, seat.z > 0 ? 180 : 0, 0.01f);
  }
  EXPECT_EQ(left, 1);

  nearStation(1);
  world->step();
  EXPECT_EQ(riders(), 0);
  for (int n : waiting) {
    Character& c = person(n);
    // The one who stayed at the bottom never rode, so none of the checks for the top apply.
    if (c.state == st::liftStop1) continue;
    EXPECT_EQ(c.state, st::ski);
    EXPECT_EQ(object(n).transform().parent(), nullptr);
    EXPECT_FALSE(c.isSitdown || c.wait || c.anim->getBool("SitDown"));
    EXPECT_LT(engine::distance(object(n).transform().position(), wayPoint(38)), 2.5f);
  }
}

// State and distance both fit here, so only the isBus flag keeps the person off the car.
TEST_F(ChairLift, APersonRidingADeckByTheStationIsNotSeated) {
  const Vec3 ground = wayPoint(33) - Vec3(0, wayPoint(33).y, 0);
  waitFor(0, ground + Vec3(0, 0, -1));
  person(0).isBus = true;  // aboard the bus as it passes, with the walk to the lift on its mind
  nearStation(0);
  world->step();
  EXPECT_EQ(person(0).rideLiftNo, -1);
  EXPECT_EQ(object(0).transform().parent(), nullptr);
}

TEST_F(ChairLift, ARiderSwitchedAwayDuringTheRideIsNotSentSkiing) {
  const Vec3 ground = wayPoint(33) - Vec3(0, wayPoint(33).y, 0);
  waitFor(0, ground + Vec3(0, 0, -1));
  nearStation(0);
  world->step();
  ASSERT_EQ(person(0).rideLiftNo, car->no);
  // The new goal changes the state while the person is still seated. At the top the car must let
  // the rider go, yet may set the ski state only on someone whose state is still that of the ride.
  person(0).newGoal0(st::afterSchool, {});  // the call home reaches it on the way up
  world->step();
  nearStation(1);
  world->step();
  EXPECT_EQ(person(0).rideLiftNo, -1);
  EXPECT_EQ(person(0).state, st::afterSchool);
}

TEST_F(ChairLift, ThePlayersRideGlidesUpSeatedAndFrozenAndPutsThePlayerOnTheGoal) {
  for (bool onBoard : {false, true}) {
    SCOPED_TRACE(onBoard ? "on a ski board" : "on foot");
    freshWorld();
    Character& p = person(people::player);
    engine::Ref<engine::SceneObject> board;
    if (onBoard) {
      board = engine::Templates::create("Ski", main->liftStart->transform().position());
      removeCloneSuffix(board.get());
      // On the board the player is a child of it, so the ride has to move the board, which is the
      // root, and not the player alone.
      p.transform().setParent(&board->transform(), false);
      p.isSki = true;
    }
    // The routine runs up to its first wait inside this call, so the checks below hold before any
    // step.
    p.startRoutine(p.moveLift());
    engine::SceneObject& top = *p.object().root();
    const float total =
        engine::distance(main->liftStart->transform().position(), main->liftGoal->transform().position());
    EXPECT_TRUE(p.freeze);
    EXPECT_TRUE(p.anim->getBool("SitDown"));
    // Each frame closes 0.3 / 30, or one hundredth, of the distance left, so 99 percent of it
    // remains after the first.
    EXPECT_NEAR(engine::distance(top.transform().position(), main->liftGoal->transform().position()),
                total * (1 - 0.3f / 30), 0.01f)
        << "the first frame's glide is taken at once";
    if (board) {
      EXPECT_TRUE(board->getComponent<engine::RigidBody>()->isKinematic());
    }
    // The distance left shrinks by about e^(-0.3 t), so it comes down to 2 m after ln(total / 2) /
    // 0.3 seconds. For a ride of 200 m that is 15.4 s or 460 frames, and ten more are allowed.
    const int frames = static_cast<int>(std::log(total / 2) / 0.3f * 30) + 10;
    int taken = 0;
    while (p.freeze && taken < frames) {
      world->step();
      ++taken;
    }
    // At the first frame's speed throughout, the same way would take only about a hundred frames.
    EXPECT_GT(taken, frames - 20) << "it slows down as it comes near";
    // The glide alone would only draw ever nearer, so an exact match shows that the ride ends by
    // placing the root on the goal.
    EXPECT_EQ(top.transform().position(), main->liftGoal->transform().position());
    EXPECT_FALSE(p.freeze);
    EXPECT_FALSE(p.anim->getBool("SitDown"));
    if (board) {
      EXPECT_FALSE(board->getComponent<engine::RigidBody>()->isKinematic());
      EXPECT_EQ(p.object().root(), board.get()) << "still on the board";
    }
  }
}

}  // namespace
}  // namespace test
