// Driving the vehicles with the sticks and the shoulder buttons, and the prompt, the riding line and
// getting off with the pad.
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/input/scripted.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/vocab/vehicles.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;
using engine::Vec3;

// Seconds that one step() advances the world. Distances divided by it become metres per second,
// and 30 steps make about one second.
constexpr float kFrame = test::GameWorld::kFrameMicros * 1e-6f;
const Vec3 kOpen{-92, 0, -45};  // south of the gate, with room all round

// Height is left out, so a vehicle that settles or climbs between two samples adds nothing to the
// distance driven.
float horizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The tests mount with ride(), set the inputs, run frames with step() and read the speed, the pose
// or the texts afterwards. Where a rate is measured, a frame or more usually runs before the first
// sample, so that the input already acts when the measuring starts.
class VehicleDriving : public PlayerWorld {
 protected:
  // The player on vehicle `no`, put at `at` first, with the camera looking along +z.
  Character& ride(int no, const Vec3& at) {
    Character& p = playerInTheOpen();
    engine::SceneObject& v = *p.mobiles.at(no);
    v.transform().setPosition(at);
    // Vehicle and camera share one heading, so a stick pushed straight ahead agrees with where the
    // nose points.
    v.transform().setRotation(engine::kIdentity);
    p.transform().setPosition(at);
    p.cameraTransform->transform().setRotation(engine::kIdentity);
    p.mobileNo = no;
    p.mobileRide(no);
    // Zeroed after mounting, so that a test starts from rest or from the speed it sets itself.
    p.speed = 0;
    return p;
  }
  // The axes keep their values until the next call, so one push drives every step() that follows.
  static void stick(float x, float y) {
    ScriptedInput::setAxis("Horizontal", x);
    ScriptedInput::setAxis("Vertical", y);
  }
  // Needs a mounted player, since it goes through p.Mobile.
  engine::Transform& vehicle(Character& p) { return p.Mobile->transform(); }
};

TEST_F(VehicleDriving, TheBicycleSpeedsUpTwoASecondToItsTopAndSlowsAsMuchWhenLetGo) {
  Character& p = ride(vehicle::mountainBike, kOpen);
  stick(0, 1);
  step(30);
  EXPECT_NEAR(p.speed, 2, 0.1f);
  // At two a second this second would end at 4, so the cap of 3.5 has to cut in before it is over.
  step(30);
  EXPECT_NEAR(p.speed, 3.5f, 1e-4f) << "capped";
  const Vec3 from = vehicle(p).position();
  step(15);
  // The ground covered is twice the speed value: 3.5 gives 7 m/s.
  EXPECT_NEAR(horizontalDistance(from, vehicle(p).position()) / (15 * kFrame), 7, 0.1f);
  EXPECT_EQ(p.transform().parent(), &vehicle(p)) << "the rider goes along";
  stick(0, 0);
  step(15);
  // Half a second of slowing at two a second takes off 1, from 3.5 to 2.5.
  EXPECT_NEAR(p.speed, 2.5f, 0.1f);
  step(60);
  // The remaining 2.5 is gone after 1.25 s, well within these two seconds. The tolerance is one
  // frame's change of speed, so the bicycle may hover that close to zero.
  EXPECT_NEAR(p.speed, 0, 2 * kFrame);
}

TEST_F(VehicleDriving, EachVehicleStopsAtItsOwnTopSpeed) {
  const struct {
    int no;
    float top;
  } cases[] = {{vehicle::mountainBike, 3.5f}, {vehicle::scooter, 5}, {vehicle::jeep, 6},
               {vehicle::helicopter, 4},      {vehicle::car, 6},     {vehicle::motorbike, 6},
               {vehicle::openCar, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.no));
    freshWorld();
    Character& p = ride(c.no, kOpen);
    // Starting just under the top, the vehicle reaches it within the three frames, and the exact
    // comparison shows that it does not run past.
    p.speed = c.top - 0.01f;
    stick(0, 1);
    step(3);
    EXPECT_FLOAT_EQ(p.speed, c.top);
  }
}

TEST_F(VehicleDriving, TheWheelsTurnWithTheSpeedAndThePedalsOnlyWithTheStick) {
  Character& p = ride(vehicle::mountainBike, kOpen);
  stick(0, 1);
  p.speed = 3.5f;
  step(2);
  engine::Quat wheel = p.BikeZenrin->transform().localRotation();
  engine::Quat pedal = p.BikePedal->transform().localRotation();
  step();
  // Measured over a single frame: 3.5 * 600 is 2100 degrees a second, about 70 a frame. Staying
  // below half a turn matters, because the angle between two orientations cannot show more than
  // that.
  EXPECT_NEAR(engine::angle(wheel, p.BikeZenrin->transform().localRotation()), 3.5f * 600 * kFrame, 0.5f);
  EXPECT_NEAR(engine::angle(pedal, p.BikePedal->transform().localRotation()), p.cameraRotateSpeed * 3.5f * kFrame,
              0.5f);
  stick(0, 0);
  p.speed = 0;
  step();
  wheel = p.BikeZenrin->transform().localRotation();
  pedal = p.BikePedal->transform().localRotation();
  step();
  EXPECT_NEAR(engine::angle(wheel, p.BikeZenrin->transform().localRotation()), 0, 0.1f);
  // With the stick centred and no speed the pedal must keep exactly the same rotation, while the
  // wheel is allowed a rounding error.
  EXPECT_EQ(pedal, p.BikePedal->transform().localRotation());

  freshWorld();
  Character& jeep = ride(vehicle::jeep, kOpen);
  stick(0, 1);
  jeep.speed = 6;
  step(2);
  wheel = jeep.CarKourinL->transform().localRotation();
  step();
  // 6 * 600 is 3600 degrees a second, about 120 in one frame, still under half a turn.
  EXPECT_NEAR(engine::angle(wheel, jeep.CarKourinL->transform().localRotation()), std::fmod(6 * 600 * kFrame, 360.0f),
              0.5f);
}

TEST_F(VehicleDriving, TheYachtStaysOnTheSeaAtItsHeightAndRunsFiveTimesOver) {
  Character& p = ride(vehicle::yacht, Vec3(-120, 0.4f, -209));
  step();
  // Put down at z -209 and height 0.4, the yacht is set back to both sea constants within one
  // frame.
  EXPECT_FLOAT_EQ(vehicle(p).position().z, vehicle::yachtReturnZ);
  EXPECT_FLOAT_EQ(vehicle(p).position().y, vehicle::yachtHeight);
  // Camera and hull turn together to face -z, so the yacht runs away from the line that it was
  // just returned to and its full stride can be measured.
  p.cameraTransform->transform().setRotation(engine::euler(0, 180, 0));
  vehicle(p).setRotation(engine::euler(0, 180, 0));
  stick(0, 1);
  p.speed = 5;
  step();
  const Vec3 from = vehicle(p).position();
  step();
  // Speed 5 gives 10 m/s by the usual doubling, and five times that at sea gives 50.
  EXPECT_NEAR(horizontalDistance(from, vehicle(p).position()) / kFrame, 50, 0.5f);
  EXPECT_FLOAT_EQ(vehicle(p).position().y, vehicle::yachtHeight);
}

TEST_F(VehicleDriving, ACarAtSeaRunsFiveTimesAsFarAsOnLand) {
  const struct {
    Vec3 at;
    // The factor is 2 on land and 10 at sea, so speed 6 makes 12 and 60 m/s.
    float metresPerSecond;
  } cases[] = {{kOpen, 2 * 6}, {Vec3(-150, 0, -240), 10 * 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.metresPerSecond);
    freshWorld();
    Character& p = ride(vehicle::car, c.at);
    stick(0, 1);
    p.speed = 6;
    step();
    const Vec3 from = vehicle(p).position();
    step();
    EXPECT_NEAR(horizontalDistance(from, vehicle(p).position()) / kFrame, c.metresPerSecond, 0.3f);
  }
}

TEST_F(VehicleDriving, TheHelicopterClimbsOnRAndDescendsOnL) {
  const struct {
    bool l, r;
    // The two buttons add up rather than cancel: 5 - 3.5 leaves a climb of 1.5 when both are held.
    float climb;  // m/s
  } cases[] = {{false, true, 5}, {true, false, -3.5f}, {true, true, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.l ? "L" : "") + (c.r ? "R" : ""));
    // The second case holds L alone, so the R pressed in the first must not carry over into the
    // new world.
    freshWorld();
    // Twenty metres up leaves room for the descent, which takes less than 2 m in the half second
    // measured.
    Character& p = ride(vehicle::helicopter, kOpen + Vec3(0, 20, 0));
    if (c.l) ScriptedInput::press("joystick button 4");
    if (c.r) ScriptedInput::press("joystick button 5");
    step();
    const float from = vehicle(p).position().y;
    step(15);
    EXPECT_NEAR((vehicle(p).position().y - from) / (15 * kFrame), c.climb, 0.05f);
  }
}

TEST_F(VehicleDriving, TheHelicopterStickAddsLiftAndTipsTheNose) {
  Character& p = ride(vehicle::helicopter, kOpen + Vec3(0, 20, 0));
  stick(0, 1);
  step(3);
  // From rest, so that the drive along the tipped nose takes next to nothing of the lift.
  p.speed = 0;
  const float from = vehicle(p).position().y;
  step();
  EXPECT_NEAR((vehicle(p).position().y - from) / kFrame, 1.1f, 0.05f);
  EXPECT_NEAR(vehicle(p).eulerAngles().x, 10, 0.01f);
  stick(0, 0.5f);
  step();
  // Half a stick gives 8 degrees, not 5, so the tilt is not proportional to the push. It follows
  // the stick within one frame.
  EXPECT_NEAR(vehicle(p).eulerAngles().x, 8, 0.01f) << "a light stick tips it less";
}

TEST_F(VehicleDriving, PullingBackInTheFirstPersonViewBrakesATenthEveryFrame) {
  Character& p = ride(vehicle::car, kOpen);
  main->env1.Fps = true;
  stick(0, -1);
  step();
  p.speed = 3;
  step();
  // The frame's gain of 2 * kFrame comes first and the brake then takes a tenth of the sum: about
  // 3.067 * 0.9 = 2.76. Braking first would give about 2.767, which the tolerance tells apart.
  EXPECT_NEAR(p.speed, (3 + 2 * kFrame) * 0.9f, 1e-4f);
}

TEST_F(VehicleDriving, ThePadMountsDrivesAndGetsOffAFreeVehicleInReach) {
  Character& p = playerInTheOpen();
  engine::SceneObject& jeep = *p.mobiles[vehicle::jeep];
  p.transform().setPosition(jeep.transform().position() + Vec3(1.5f, 0, 0));
  step();
  EXPECT_EQ(p.ActionText1->text(), "(A)吉普车乘坐");
  // The entry holds the driver's number and -1 means free. A taken vehicle offers no prompt even
  // though the player is still in reach.
  main->mobiles[vehicle::jeep] = 60;  // someone else drives it
  step();
  EXPECT_EQ(p.ActionText1->text(), "");
  main->mobiles[vehicle::jeep] = -1;
  Main::English = true;
  step();
  EXPECT_EQ(p.ActionText1->text(), "(A)Ride Jeep");
  ScriptedInput::tap("joystick button 0");
  // A few frames for the tap to be read and the mounting to finish.
  step(3);
  ASSERT_TRUE(p.isMobile);
  EXPECT_EQ(p.mobileNo, vehicle::jeep);
  EXPECT_EQ(p.ActionText2->text(), "(A)下车");

  stick(0, 1);
  const Vec3 from = jeep.transform().position();
  step(30);
  EXPECT_GT(horizontalDistance(from, jeep.transform().position()), 1);
  stick(0, 0);
  ScriptedInput::tap("joystick button 0");
  step(2);
  EXPECT_FALSE(p.isMobile);
  // Without a parent the player no longer moves along with the jeep.
  EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST_F(VehicleDriving, TheHelicopterGunFiresWhileXIsHeldAndBStepsTheWeapon) {
  Character& p = ride(vehicle::helicopter, kOpen + Vec3(0, 20, 0));
  step();
  EXPECT_EQ(p.ActionText2->text(), "(A)下车 (L)下降 (R)上升 (B)枪");
  ScriptedInput::press("joystick button 2");
  step(30);  // a second: a round every 0.3 s
  ScriptedInput::release("joystick button 2");
  // The count starts at 300 and drops by one a round. One second holds three intervals of 0.3 s,
  // so there are three rounds, or four if the first goes off at once.
  EXPECT_GE(300 - p.reload, 3);
  EXPECT_LE(300 - p.reload, 4);
  step(2);
  // The weapon starts at 0, the gun, and each tap moves one on. The third tap wraps from 2 back to
  // 0, and the riding line names the new weapon each time.
  const struct {
    int weapon;
    const char* line;
  } cycle[] = {{1, "(A)下车 (L)下降 (R)上升 (B)火箭"},
               {2, "(A)下车 (L)下降 (R)上升 (B)炸弹"},
               {0, "(A)下车 (L)下降 (R)上升 (B)枪"}};
  for (const auto& c : cycle) {
    ScriptedInput::tap("joystick button 1");
    step(3);
    EXPECT_EQ(p.weaponNo, c.weapon);
    EXPECT_EQ(p.ActionText2->text(), c.line);
  }
}

}  // namespace
}  // namespace test
