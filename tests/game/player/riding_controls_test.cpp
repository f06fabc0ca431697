// Riding through the player's action step: the riding line, the helicopter's weapons on X and B,
// getting off with A, and the last vehicle ridden settling to the ground, ridden or parked.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/character_controller.h"
#include "game/player/joypad.h"
#include "game/vocab/vehicles.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// Puts the player on a vehicle and runs whole action steps, then checks the prompt, the ammunition
// counters and where vehicle and shadow end up. Tests mount through ride(), which already spends
// one step, then raise pad flags by hand for the next step to read. Where several vehicles or
// weapons are tried as separate cases, each round begins with freshWorld(), so the player
// reference is fetched again from ride() inside the loop.
constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;

class RidingControls : public PlayerWorld {
 protected:
  // Sets mobileNo by hand before mobileRide(); the step at the end means the returned player has
  // already been through one riding step.
  Character& ride(int no) {
    Character& p = playerInTheOpen();
    p.mobileNo = no;
    p.mobileRide(no);
    step();
    return p;
  }
  // at() throws on a number outside the list, and the entry is dereferenced unchecked, so the
  // vehicle must exist in the test world.
  engine::SceneObject& vehicleObject(int no) { return *player()->mobiles.at(no); }
  float heightOf(int no) { return vehicleObject(no).transform().position().y; }
  void lift(int no, float by) {
    engine::Transform& t = vehicleObject(no).transform();
    t.setPosition(t.position() + Vec3(0, by, 0));
  }
};

TEST_F(RidingControls, TheRidingLineNamesTheHelicoptersWeaponOnlyPastTheContentGate) {
  const struct {
    int vehicle;
    bool gated;
    const char* line;
  } cases[] = {
      {vehicle::jeep, false, "(A)下车"},
      {vehicle::helicopter, false, "(A)下车 (L)下降 (R)上升 (B)枪"},
      {vehicle::helicopter, true, "(A)下车"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.vehicle) + (c.gated ? ", gate shut" : ""));
    freshWorld();
    // Set after freshWorld() and before mounting, so that each step building the line sees this
    // case's value.
    Main::iOS = c.gated;
    Character& p = ride(c.vehicle);
    step();
    EXPECT_EQ(p.preAction2, c.line);
    EXPECT_EQ(p.preActionStatic, "") << "while riding nothing but the riding line";
  }
}

TEST_F(RidingControls, BCyclesTheHelicoptersWeaponsAndTheLineFollows) {
  Character& p = ride(vehicle::helicopter);
  const char* lines[] = {"(A)下车 (L)下降 (R)上升 (B)火箭", "(A)下车 (L)下降 (R)上升 (B)炸弹",
                         "(A)下车 (L)下降 (R)上升 (B)枪"};
  // At i = 0 the gun gives way to weapon 1, the rocket; at i = 2 the number wraps, (2 + 1) % 3 =
  // 0, back to the gun.
  for (int i = 0; i < 3; ++i) {
    // One click followed by two steps must move the weapon by one only, so the click may not count
    // twice.
    main->_joypadB->onClicked = true;
    step();
    step();
    EXPECT_EQ(p.weaponNo, (i + 1) % 3);
    EXPECT_EQ(p.preAction2, lines[i]);
  }
}

TEST_F(RidingControls, TheGunFiresEveryThreeTenthsOfASecondWhileXIsHeld) {
  Character& p = ride(vehicle::helicopter);
  const int rounds = p.reload;
  // Enough rounds that the few shots below cannot empty the gun and upset the subtraction.
  ASSERT_GE(rounds, 10);
  main->_joypadX->onDown = true;
  step();
  EXPECT_EQ(rounds - p.reload, 1);
  int frames = 0;
  // Ends at the second shot; the cap of 100 frames keeps a gun that stays silent from hanging the
  // test.
  while (rounds - p.reload == 1 && frames < 100) {
    step();
    ++frames;
  }
  EXPECT_EQ(rounds - p.reload, 2);
  // Shots fall on whole frames, hence two frames of slack around 0.3 seconds.
  EXPECT_NEAR(frames * kFrame, 0.3f, 2 * kFrame);

  main->_joypadX->onDown = false;
  // About one second, over three firing intervals, so a gun that kept firing would show.
  step(static_cast<int>(1 / kFrame));
  EXPECT_EQ(rounds - p.reload, 2) << "let go, it stops";
}

TEST_F(RidingControls, RocketsAndBombsNeedAFreshClickAndOneInReserve) {
  for (int weapon : {1, 2}) {
    SCOPED_TRACE("weapon " + std::to_string(weapon));
    freshWorld();
    Character& p = ride(vehicle::helicopter);
    p.weaponNo = weapon;
    p.magazine = 1;
    main->_joypadX->onDown = true;
    step(3);
    EXPECT_EQ(p.magazine, 1) << "held is not clicked";
    main->_joypadX->onClicked = true;
    step();
    EXPECT_EQ(p.magazine, 0);
    EXPECT_NEAR(p.timer4, 1.5f, 0.05f);
    EXPECT_EQ(p.nowSwing, weapon == 1) << "a bomb is dropped unseen";

    // Clears the 1.5 second wait, so that only the empty reserve can stop the second click.
    p.timer4 = 0;
    main->_joypadX->onClicked = true;
    step();
    EXPECT_EQ(p.magazine, 0) << "none left";
  }
}

TEST_F(RidingControls, AGetsOffAndTheStepGoesOnAfoot) {
  Character& p = ride(vehicle::jeep);
  main->_joypadA->onClicked = true;
  step();
  EXPECT_FALSE(p.isMobile);
  EXPECT_EQ(p.mobileNo, vehicle::none);
  // The first step handled A; this one runs wholly on foot and brings back the legend that stays
  // empty while riding.
  step();
  EXPECT_NE(p.preActionStatic, "") << "the legend is back";
}

TEST_F(RidingControls, AParkedLandVehicleSettlesWithoutTouchingThePlayersGroundOrShadow) {
  for (int no : {vehicle::mountainBike, vehicle::scooter, vehicle::jeep, vehicle::car, vehicle::motorbike}) {
    SCOPED_TRACE("vehicle " + std::to_string(no));
    freshWorld();
    Character& p = ride(no);
    p.getOffVehicle();
    p.transform().setPosition(Vec3(-92, 6, -45));  // the player high in the air, away from it
    step();
    // Taken after a step on the ground, this is the height to return to: raised by 1, the vehicle
    // must lose over 0.05 in 5 steps and be within 0.1 of it after 120 more.
    const float parked = heightOf(no);
    lift(no, 1);
    step(5);
    EXPECT_LT(heightOf(no), parked + 1 - 0.05f) << "it sinks";
    EXPECT_FALSE(p.isGround) << "the player is in the air";
    const Vec3 shadow = main->shadow->transform().position();
    EXPECT_NEAR(shadow.x, -92, 0.5f) << "the shadow stays under the player";
    EXPECT_NEAR(shadow.z, -45, 0.5f);
    step(120);
    EXPECT_NEAR(heightOf(no), parked, 0.1f) << "down to the ground again";
  }
}

TEST_F(RidingControls, TheYachtTheHelicopterAndTheOpenCarHoldTheirHeightParked) {
  for (int no : {vehicle::yacht, vehicle::helicopter, vehicle::openCar}) {
    SCOPED_TRACE("vehicle " + std::to_string(no));
    freshWorld();
    Character& p = ride(no);
    p.getOffVehicle();
    step();
    const float parked = heightOf(no);
    step(30);
    // The tight tolerance allows no sinking at all, unlike the land vehicles.
    EXPECT_NEAR(heightOf(no), parked, 1e-4f);
  }
}

TEST_F(RidingControls, RiddenTheLandVehicleGroundsThePlayerAndCarriesTheShadow) {
  Character& p = ride(vehicle::jeep);
  step(30);
  EXPECT_TRUE(p.isGround);
  const Vec3 jeep = vehicleObject(vehicle::jeep).transform().position();
  const Vec3 shadow = main->shadow->transform().position();
  EXPECT_NEAR(shadow.x, jeep.x, 0.1f);
  EXPECT_NEAR(shadow.z, jeep.z, 0.1f);
  EXPECT_LT(shadow.y, jeep.y + 0.1f);
}

}  // namespace
}  // namespace test
