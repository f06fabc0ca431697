// The police and the player's helicopter: an officer gets in unless someone else flies it, and lands it
// at the landing place, where the helicopter is left standing even when the flight got stuck.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "game/director/main2.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

constexpr int kOfficer = 69;

// Sets up a parked helicopter listed among the player's vehicles and an officer 5 m away. The
// tests run the boarding and landing routines directly and compare three records of who flies: the
// helicopter's parent, the officer's own fields and the director's list.
class Helicopter : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    pad = world->find("/Main2")->getComponent<Main2>()->wayPoints.at(31);
    // Each entry holds the number of the person using that vehicle, and -1 means nobody.
    director.mobiles.assign(10, -1);
    heli = world->scene.create("Heli");
    heli->transform().setPosition(Vec3(400, 0, 400));
    // The controller starts switched off, so a landing is visible by its being on, and a routine
    // that does nothing must leave it off.
    heli->addComponent<engine::CharacterController>()->setEnabled(false);
    for (const char* rotor : {"Special_Forces_Helicopter_mainrotor8", "Special_Forces_Helicopter_backrotor8"})
      world->scene.create(rotor)->transform().setParent(&heli->transform(), false);
    made.push_back(heli);
    player = person(people::player, kind::student, Vec3(420, 0, 400));
    player->mobiles.assign(10, nullptr);
    player->mobiles[vehicle::helicopter] = heli;
    officer = person(kOfficer, kind::vuruzu, Vec3(405, 0, 400));
    giveAnimator(officer);
    // The 7 serves as a marker: the routines set goalNo to -1 while under way, and the tests look
    // for 7 again once boarding has ended, been refused or been given up.
    officer->goalNo = 7;
  }

  void dropWorld() override {
    if (heli) heli->transform().setParent(nullptr, true);  // outlives the officer who may hold it
    RoutineWorld::dropWorld();
  }

  bool controllerOn() const { return heli->getComponent<engine::CharacterController>()->enabled(); }

  // The officer in the air with the helicopter, as boarding leaves it.
  void flying() {
    // These four entries describe one flight and have to agree; the landing test checks that each
    // of them is undone.
    heli->transform().setParent(&officer->transform(), false);
    officer->isMobile = true;
    officer->mobileNo = vehicle::helicopter;
    director.mobiles[vehicle::helicopter] = kOfficer;
  }

  engine::Ref<engine::SceneObject> pad, heli;
  Character* player = nullptr;
  Character* officer = nullptr;
};

TEST_F(Helicopter, AnOfficerWalksToItAndGetsIn) {
  officer->startRoutine(officer->stateVuruzu());
  world->step();
  EXPECT_EQ(officer->goal.get(), heli.get());
  EXPECT_EQ(officer->goalNo, -1);
  EXPECT_EQ(officer->speed, 3);
  arrive(officer);
  world->step();
  EXPECT_EQ(heli->transform().parent(), &officer->transform());
  // The helicopter is the child and the officer the parent, so it follows wherever the officer
  // moves. The offset therefore places the helicopter around the officer, not the officer in a
  // seat.
  EXPECT_EQ(heli->transform().localPosition(), Vec3(0, -0.9f, -1.223f));
  EXPECT_EQ(heli->transform().localRotation(), engine::kIdentity);
  EXPECT_FALSE(controllerOn());
  EXPECT_TRUE(officer->isMobile);
  EXPECT_EQ(officer->mobileNo, vehicle::helicopter);
  EXPECT_EQ(director.mobiles[vehicle::helicopter], kOfficer);
  EXPECT_TRUE(officer->isSitdown);
  EXPECT_TRUE(officer->anim->getBool("SitDown"));
  EXPECT_EQ(officer->speed, 4);
  ASSERT_TRUE(officer->BikeZenrin);
  ASSERT_TRUE(officer->BikeKourin);
  EXPECT_EQ(officer->BikeZenrin->name(), "Special_Forces_Helicopter_mainrotor8");
  EXPECT_EQ(officer->BikeKourin->name(), "Special_Forces_Helicopter_backrotor8");
  EXPECT_EQ(officer->goalNo, 7);
}

TEST_F(Helicopter, BoardingIsRefusedWhileSomeoneElseHasIt) {
  const struct {
    const char* what;
    bool playerAtStart, playerOnArrival, otherOfficer;
    bool walks;
  } cases[] = {
      {"the player flies it", true, false, false, false},
      {"another officer flies it", false, false, true, false},
      {"the player got in meanwhile", false, true, false, true},
  };
  // The use of the helicopter is checked twice. If it is taken at the start, the officer never
  // sets off; if the player gets in during the walk, the officer still arrives but must not board.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // A fatal failure inside a helper only returns from that helper, so without this wrapper the
    // test would go on with a half-built world.
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    if (k.playerAtStart) player->mobileNo = vehicle::helicopter;
    if (k.otherOfficer) director.mobiles[vehicle::helicopter] = kOfficer + 1;
    officer->startRoutine(officer->stateVuruzu());
    world->step();
    EXPECT_EQ(officer->goal.get() == heli.get(), k.walks);
    if (k.playerOnArrival) player->mobileNo = vehicle::helicopter;
    arrive(officer);
    world->step(2);
    EXPECT_EQ(heli->transform().parent(), nullptr);
    EXPECT_FALSE(officer->isMobile);
    EXPECT_EQ(officer->mobileNo, -1);
    EXPECT_EQ(officer->goalNo, 7);
  }
}

TEST_F(Helicopter, AnOfficerStuckOnTheWayStaysAfoot) {
  officer->startRoutine(officer->stateVuruzu());
  world->step();
  // A walk that ends short is given up at once here, without a second plan: one step later goalNo
  // is back and the helicopter is still unclaimed.
  officer->isGoal2 = true;
  world->step();
  EXPECT_EQ(heli->transform().parent(), nullptr);
  EXPECT_FALSE(officer->isMobile);
  EXPECT_EQ(director.mobiles[vehicle::helicopter], -1);
  EXPECT_EQ(officer->goalNo, 7);
}

TEST_F(Helicopter, LandsAtTheLandingPlaceEvenWhenStuck) {
  for (bool stuck : {false, true}) {
    SCOPED_TRACE(stuck);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    flying();
    officer->startRoutine(officer->stateVuruzu2());
    world->step();
    EXPECT_EQ(officer->goalPos, pad->transform().position());
    EXPECT_EQ(officer->goalNo, -1);
    EXPECT_TRUE(officer->isMobile);
    // Only a flag is set in either case, and the test does not move the officer to the pad. The
    // helicopter's exact position there must therefore come from the landing itself.
    if (stuck) officer->isGoal2 = true;
    else
      officer->isGoal = true;
    world->step();
    EXPECT_FALSE(officer->isMobile);
    EXPECT_EQ(officer->mobileNo, -1);
    EXPECT_EQ(director.mobiles[vehicle::helicopter], -1);
    EXPECT_EQ(heli->transform().parent(), nullptr);
    EXPECT_TRUE(controllerOn());
    EXPECT_EQ(heli->transform().position(), pad->transform().position());
  }
}

TEST_F(Helicopter, AnOfficerNotFlyingItHasNothingToLand) {
  officer->startRoutine(officer->stateVuruzu2());
  world->step(2);
  // Still where makeWorld() parked it: the landing routine must not fetch a helicopter that the
  // officer is not flying.
  EXPECT_EQ(heli->transform().position(), Vec3(400, 0, 400));
  EXPECT_FALSE(controllerOn());
  EXPECT_EQ(officer->goalNo, 7);
}

}  // namespace
