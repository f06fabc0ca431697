// Mounting the vehicles: where the rider and the passenger go, which anchors and parts the mount binds,
// the helicopter's weapons, and getting off again.
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/routine/routine.h"
#include "game/danger/bullet.h"
#include "game/danger/rocket.h"
#include "game/danger/time_bomb.h"
#include "game/vocab/vehicles.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The tolerance holds for each axis by itself, so a failure names the axis that is off.
void expectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Stands in for whatever the passenger was doing; it is far too long to finish by itself during a
// test.
engine::Routine longWait() { co_await engine::waitSeconds(1000); }

// The tests mount through mobileRide directly, without walking up to a vehicle. Whatever the mount
// looks at, such as a lover standing nearby, must therefore be in place before mount is called.
class VehicleMount : public PlayerWorld {
 protected:
  Character& mount(int no) {
    Character& p = *player();
    p.mobileNo = no;
    p.mobileRide(no);
    return p;
  }
  // The player's own list of vehicles, indexed by the same numbers as mobileNo.
  engine::SceneObject& vehicleObject(int no) { return *player()->mobiles.at(no); }
  // Objects at the scene's root with that name.
  std::vector<engine::SceneObject*> roots(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    // Children are not searched. Each shot fired from the helicopter appears as an object of its
    // own at the root, so the size of the result counts the shots.
    for (engine::SceneObject* o : world->scene.roots())
      if (o->name() == name) found.push_back(o);
    return found;
  }
};

TEST_F(VehicleMount, SeatsTheRiderAndBindsItsVehiclesAnchors) {
  // The vectors are local positions, each measured from the anchor's own parent. On the bicycle
  // the feet hang from the pedal, so the foot's numbers there are not offsets from the vehicle
  // itself.
  const struct {
    int no;
    Vec3 rightGrip, gravity, leftFoot;
    bool sits;
    const char* loop;  // the clip looped while mounted; none for the bicycle
  } cases[] = {
      {vehicle::mountainBike, {0.43f, 1.07f, 1.409f}, {-0.85f, 3.39f, -0.25f}, {0.773f, -0.204f, -0.547f}, false, ""},
      {vehicle::scooter, {1.065f, 2.55f, 1.37f}, {0.02f, 2.235f, -1.45f}, {-0.55f, -0.29f, 0.12f}, false, "motor"},
      {vehicle::yacht, {0.582f, 0.929f, -0.658f}, {0.469f, 0.783f, -1.049f}, {0.282f, 0.294f, -0.546f}, false, "motor"},
      {vehicle::jeep, {-0.176f, 0.414f, -0.128f}, {-0.33f, 0.219f, -0.365f}, {-0.405f, -0.301f, 0.22f}, true, "motor"},
      {vehicle::helicopter, {0.25f, 1.52f, -0.92f}, {0.26f, 1.139f, -1.041f}, {0.3f, 1.82f, -1.21f}, true, "rotor"},
      {vehicle::car, {-0.275f, 0.544f, -0.472f}, {-0.33f, 0.464f, -0.737f}, {-0.375f, 0.119f, -0.075f}, true, "motor"},
      {vehicle::motorbike,
       {0.303f, 0.787f, 0.161f},
       {0.02f, 0.644f, -0.335f},
       {-0.161f, 0.219f, 0.143f},
       false,
       "motor"},
      {vehicle::openCar,
       {-0.275f, 0.544f, -0.472f},
       {-0.33f, 0.464f, -0.737f},
       {-0.375f, 0.119f, -0.075f},
       true,
       "motor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.no));
    // Each row starts with a player who has not mounted anything yet.
    freshWorld();
    Character& p = mount(c.no);
    engine::SceneObject& v = vehicleObject(c.no);
    EXPECT_TRUE(p.isMobile);
    EXPECT_EQ(p.mobileNo, c.no);
    EXPECT_EQ(p.Mobile.get(), &v);
    EXPECT_EQ(p.MobileCC.get(), v.getComponent<engine::CharacterController>());
    EXPECT_TRUE(p.MobileCC->enabled());
    EXPECT_TRUE(p.MobileRb);
    EXPECT_EQ(p.transform().parent(), &v.transform());
    // The rider's root stays at the vehicle's origin. The height and place of the seat come from
    // the gravity anchor, which the hips follow.
    expectNear(p.transform().localPosition(), Vec3(0));
    // All six are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(p.BikeRightGrip && p.BikeLeftGrip && p.gravity && p.BikeLookAt && p.BikeRightFoot && p.BikeLeftFoot);
    EXPECT_EQ(p.BikeRightGrip->name(), "RightGrip");
    EXPECT_EQ(p.BikeLookAt->name(), "BikeLookAt");
    // The anchors carry the same names on every vehicle, so the name alone would not show that
    // this vehicle's own grip was bound.
    EXPECT_TRUE(p.BikeRightGrip->transform().isChildOf(v.transform()));
    expectNear(p.BikeRightGrip->transform().localPosition(), c.rightGrip);
    expectNear(p.gravity->transform().localPosition(), c.gravity);
    expectNear(p.BikeLeftFoot->transform().localPosition(), c.leftFoot);
    EXPECT_EQ(p.anim->getBool("SitDown"), c.sits);
    EXPECT_EQ(p.isSitdown, c.sits);
    ASSERT_TRUE(p.audioSource);
    // Both conditions must hold for a loop, so a row without a clip would still accept a sound
    // that plays once.
    EXPECT_EQ(p.audioSource->isPlaying() && p.audioSource->loop(), *c.loop != 0);
    if (*c.loop) {
      EXPECT_EQ(p.audioSource->clip(), c.loop);
    }
  }
}

// The body's inverse kinematics takes the anchors the mount bound: the hips sit where the vehicle
// seats its rider and the hands reach for its grips.
TEST_F(VehicleMount, TheRiderSitsOnTheSeatWithItsHandsOnTheGrips) {
  for (int no : {vehicle::mountainBike, vehicle::scooter, vehicle::jeep, vehicle::motorbike}) {
    SCOPED_TRACE("vehicle " + std::to_string(no));
    freshWorld();
    Character& p = playerInTheOpen();
    mount(no);
    // The pose is worked out during a frame, so one has to pass between the mount and the
    // readings.
    step();
    // The hips are compared as a real bone of the skeleton. For the hands it is the points they
    // reach for, RightHandPos and LeftHandPos, that must match the grips.
    EXPECT_LT(engine::distance(p.anim->bone(engine::HumanBone::Hips)->position(), p.gravity->transform().position()),
              1e-3f);
    EXPECT_LT(engine::distance(p.RightHandPos, p.BikeRightGrip->transform().position()), 1e-4f);
    EXPECT_LT(engine::distance(p.LeftHandPos, p.BikeLeftGrip->transform().position()), 1e-4f);
  }
}

TEST_F(VehicleMount, BindsTheWheelsPedalsAndRotorsItTurns) {
  Character& bike = mount(vehicle::mountainBike);
  EXPECT_EQ(bike.BikePedal->name(), "PedalPivot");
  EXPECT_EQ(bike.BikeHandle->name(), "HandleSet");
  EXPECT_EQ(bike.BikeZenrin->name(), "Cylinder098");
  EXPECT_EQ(bike.BikeKourin->name(), "Cylinder105");
  // The bicycle's feet ride on its pedals.
  EXPECT_EQ(bike.BikeRightFoot->transform().parent(), &bike.BikePedal->transform());

  // From here on bike refers to the player of the world just replaced and must not be used; each
  // vehicle gets its own reference.
  freshWorld();
  Character& jeep = mount(vehicle::jeep);
  // The jeep's wheels go into the Car fields, not into the Bike fields that the bicycle and the
  // helicopter use.
  EXPECT_EQ(jeep.CarZenrinL->name(), "wheel_F_L_LOD2");
  EXPECT_EQ(jeep.CarKourinR->name(), "wheel_B_R_LOD2");

  freshWorld();
  Character& heli = mount(vehicle::helicopter);
  // The helicopter reuses two of the bicycle's fields: BikeZenrin holds the main rotor and
  // BikeKourin the back rotor.
  EXPECT_EQ(heli.BikeZenrin->name(), "Special_Forces_Helicopter_mainrotor8");
  EXPECT_EQ(heli.BikeKourin->name(), "Special_Forces_Helicopter_backrotor8");
  ASSERT_TRUE(heli.gunfire);
  EXPECT_EQ(heli.gunfire->name(), "gunFire");
  EXPECT_EQ(heli.weaponNo, 0);
  // Two separate supplies: reload counts the rounds of weapon 0, and magazine the rockets and
  // bombs together.
  EXPECT_EQ(heli.reload, 300);
  EXPECT_EQ(heli.magazine, 10);
  EXPECT_TRUE(main->mobilesCC[vehicle::helicopter]->getComponent<engine::CharacterController>()->enabled());
}

TEST_F(VehicleMount, TheLoverNearbyRidesAlongAsTheVehicleSeatsIt) {
  const struct {
    int no;
    Vec3 seat;
    // The first is the animator's flag and the second the character's own isSitdown. They differ
    // in the two cars, where the pose is set but isSitdown stays false and the passenger's
    // routines run on.
    bool sitDown, seated, routinesStopped;
  } cases[] = {
      {vehicle::mountainBike, {0, -0.05f, -0.48f}, false, false, true},
      {vehicle::scooter, {0, -1.06f, -1.82f}, true, true, true},
      {vehicle::yacht, {-0.1f, 0.5f, -1}, false, false, true},
      {vehicle::jeep, {0.306f, -0.491f, -0.071f}, true, true, true},
      {vehicle::helicopter, {0.161f, 0.869f, 1.512f}, true, true, true},
      {vehicle::car, {0.306f, -0.215f, -0.59f}, true, false, false},
      {vehicle::motorbike, {0, 0.0391f, -0.452f}, true, true, true},
      {vehicle::openCar, {0.306f, -0.215f, -0.59f}, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.no));
    freshWorld();
    Character& p = *player();
    Character& lover = *spawn(kind::student);
    step();
    p.lover = lover.no;
    // The passenger has to be the player's lover and also stand close by, here one unit away.
    lover.transform().setPosition(p.transform().position() + Vec3(1, 0, 0));
    const engine::RoutineHandle errand = lover.startRoutine(longWait());
    mount(c.no);
    EXPECT_EQ(p.ridingLover, lover.no);
    EXPECT_TRUE(lover.wait);
    EXPECT_TRUE(lover.freeze);
    EXPECT_EQ(lover.transform().parent(), &vehicleObject(c.no).transform());
    expectNear(lover.transform().localPosition(), c.seat);
    EXPECT_EQ(lover.anim->getBool("SitDown"), c.sitDown);
    EXPECT_EQ(lover.isSitdown, c.seated);
    // No frame has passed since the errand began, so it can only be done if the mount stopped it.
    EXPECT_EQ(errand.done(), c.routinesStopped);
    if (c.no == vehicle::yacht) {
      // Either having no agent or having one that is switched off will do.
      EXPECT_FALSE(lover.agent && lover.agent->enabled());
    }
  }
}

TEST_F(VehicleMount, WithNobodyNearNobodyRidesAlong) {
  Character& p = *player();
  p.lover = -1;
  // A marker value: with no passenger the mount must leave the field alone, not reset it to -1.
  p.ridingLover = 7;
  mount(vehicle::jeep);
  EXPECT_EQ(p.ridingLover, 7);
}

TEST_F(VehicleMount, GettingOffPutsRiderAndPassengerDown) {
  // Offsets from the vehicle's position. With a yacht at the origin facing +z, the rider ends up
  // at (0, 1.5, 0) and the passenger at (0, 1, -1); beside the jeep and the helicopter nobody is
  // lifted.
  const struct {
    int no;
    float riderUp, passengerBack, passengerUp;
  } cases[] = {{vehicle::jeep, 0, 1.5f, 0}, {vehicle::yacht, 1.5f, 1, 1}, {vehicle::helicopter, 0, 1.5f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(c.no));
    freshWorld();
    Character& p = *player();
    Character& lover = *spawn(kind::student);
    step();
    p.lover = lover.no;
    lover.transform().setPosition(p.transform().position() + Vec3(1, 0, 0));
    mount(c.no);
    // This is a reference, so the positions expected below follow the vehicle as it stands after
    // getting off.
    const engine::Transform& v = vehicleObject(c.no).transform();
    p.getOffVehicle();
    EXPECT_FALSE(p.isMobile);
    EXPECT_EQ(p.mobileNo, vehicle::none);
    EXPECT_EQ(p.transform().parent(), nullptr);
    EXPECT_TRUE(p.cc->enabled());
    expectNear(p.transform().position(), v.position() + Vec3(0, c.riderUp, 0));
    EXPECT_FALSE(p.anim->getBool("SitDown"));
    EXPECT_FALSE(p.audioSource->isPlaying());
    if (c.no == vehicle::helicopter) {
      EXPECT_FALSE(main->isGunUse);
    }
    EXPECT_EQ(p.ridingLover, -1);
    EXPECT_FALSE(lover.wait);
    EXPECT_FALSE(lover.freeze);
    EXPECT_EQ(lover.transform().parent(), nullptr);
    expectNear(lover.transform().position(), v.position() - v.forward() * c.passengerBack + Vec3(0, c.passengerUp, 0));
    EXPECT_FALSE(lover.anim->getBool("SitDown"));
  }
}

TEST_F(VehicleMount, HelicopterRoundsScatterWhileRocketsAndBombsLeaveTheMuzzleExactly) {
  Character& p = mount(vehicle::helicopter);
  const engine::Transform& muzzle = p.gunfire->transform();
  constexpr int kRounds = 40;
  float widest = 0;
  // No frame passes between the shots, so every round is still where it was created and its offset
  // from the muzzle is pure scatter.
  for (int i = 0; i < kRounds; ++i) p.heliFire();
  const auto rounds = roots("Bullet");
  ASSERT_EQ(rounds.size(), static_cast<size_t>(kRounds));
  for (engine::SceneObject* o : rounds) {
    const Vec3 off = o->transform().position() - muzzle.position();
    // The largest offset along a single axis, not the distance, since the limit of 0.5 applies to
    // each axis.
    for (float d : {off.x, off.y, off.z}) widest = std::max(widest, std::abs(d));
    const bullet* b = o->getComponent<bullet>();
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->speed, 60);
    EXPECT_FLOAT_EQ(b->damage, 50);
    EXPECT_EQ(b->owner, p.no);
    // Only the starting point scatters; the rounds all fly in the muzzle's direction.
    expectNear(b->fw, muzzle.forward());
  }
  EXPECT_LE(widest, 0.5f + 1e-4f);
  // If the scatter is spread evenly up to 0.5, one offset stays within 0.2 with a chance of 0.4.
  // For all 120 of them, 40 rounds on three axes, to do so is next to impossible.
  EXPECT_GT(widest, 0.2f) << "rounds scatter";
  EXPECT_EQ(p.reload, 300 - kRounds);

  // The weapon number decides what heliFire launches: 0 a round, 1 a rocket, 2 a time bomb.
  p.weaponNo = 1;
  p.heliFire();
  ASSERT_EQ(roots("Rocket").size(), 1u);
  engine::SceneObject* rocket = roots("Rocket")[0];
  expectNear(rocket->transform().position(), muzzle.position());
  EXPECT_EQ(rocket->getComponent<Rocket>()->owner, p.no);
  expectNear(rocket->getComponent<Rocket>()->fw, muzzle.forward());
  p.weaponNo = 2;
  p.heliFire();
  ASSERT_EQ(roots("TimeBomb").size(), 1u);
  expectNear(roots("TimeBomb")[0]->transform().position(), muzzle.position());
  EXPECT_TRUE(roots("TimeBomb")[0]->getComponent<TimeBomb>()->trigger);
  // One rocket and one bomb came out of the same supply of 10.
  EXPECT_EQ(p.magazine, 8);
}

}  // namespace
}  // namespace test
