// The vehicles the player rides stand in the world with their driving bodies, the parts the mount
// binds and the six anchors; the parked bicycle and the cones carry their behaviours.
#include "game/vocab/vehicles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/bike_tear.h"
#include "game/world/get_attacked.h"
#include "tests/support/game_world.h"

namespace {

// Checks the rideable vehicles, the parked bicycle and the cones in one world that the whole suite
// shares. SetUpTestSuite() builds the world before the first test and TearDownTestSuite() frees it
// after the last, so the pointer is good only between the two. The tests only read the scene; one
// that moved a vehicle would change what a later test sees.
class Vehicles : public ::testing::Test {
 protected:
  static test::GameWorld* world;
  static void SetUpTestSuite() { world = new test::GameWorld(); }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }
};
// A static member that is not inline needs this one definition outside its class.
test::GameWorld* Vehicles::world = nullptr;

TEST_F(Vehicles, EachHasItsBodyItsPartsAndTheSixAnchors) {
  const struct {
    int no;
    const char* path;
    std::vector<const char*> parts;
  } vehicles[] = {
      {vehicle::mountainBike, "/Mobiles/mountine_bike2", {"PedalPivot", "HandleSet", "Cylinder098", "Cylinder105"}},
      {vehicle::scooter, "/Mobiles/Vespa", {"TireFront", "TireBack"}},
      {vehicle::yacht, "/Mobiles/yacht", {}},
      {vehicle::jeep, "/Mobiles/Jeep", {"wheel_F_L_LOD2", "wheel_F_R_LOD2", "wheel_B_L_LOD2", "wheel_B_R_LOD2"}},
      {vehicle::helicopter,
       "/Mobiles/Heli",
       {"Special_Forces_Helicopter_mainrotor8", "Special_Forces_Helicopter_backrotor8", "gunFire", "rotor"}},
      {vehicle::car, "/Mobiles/Car", {"Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R"}},
      {vehicle::motorbike, "/Mobiles/Bike", {"FrontWheel", "BackWheel"}},
      {vehicle::openCar, "/Mobiles/OpenCar", {"Wheel_L", "Wheel_R", "Wheel_Back_L", "Wheel_Back_R"}},
  };
  // Ties the table to the game's own number of vehicles, so a vehicle added there without a row
  // here fails at once.
  ASSERT_EQ(std::size(vehicles), static_cast<size_t>(vehicle::count));
  for (const auto& v : vehicles) {
    SCOPED_TRACE(v.path);
    engine::SceneObject* o = world->find(v.path);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->getComponent<engine::CharacterController>(), nullptr);
    EXPECT_NE(o->getComponent<engine::RigidBody>(), nullptr);
    // Parts are matched by a piece of their name. The yacht's list is empty, so this loop does
    // nothing for it.
    for (const char* part : v.parts) EXPECT_NE(engine::findDeepByNamePart(o, part), nullptr) << part;
    // The anchors need their whole names, unlike the parts above, and the same six are asked of
    // each vehicle, the yacht included.
    for (const char* anchor : {"RightGrip", "LeftGrip", "RightFoot", "LeftFoot", "gravity", "BikeLookAt"})
      EXPECT_NE(engine::findDeepByName(o, anchor), nullptr) << anchor;
  }
  // The height is compared with a float's rounding allowed for, while the place along z only has
  // to be beyond the edge, towards smaller z.
  EXPECT_FLOAT_EQ(world->find("/Mobiles/yacht")->transform().position().y, vehicle::yachtHeight);
  EXPECT_LT(world->find("/Mobiles/yacht")->transform().position().z, vehicle::seaZoneEdge);
}

TEST_F(Vehicles, TheParkedBicycleTurnsAndTheConesCanBeKnockedAway) {
  engine::SceneObject* bike = world->find("/mountine_bike");
  ASSERT_NE(bike, nullptr);
  EXPECT_NE(bike->getComponent<bikeTear>(), nullptr);
  engine::SceneObject* cones = world->find("/Cones");
  ASSERT_NE(cones, nullptr);
  // Without this, a holder with no cones would skip the loop and pass.
  ASSERT_FALSE(cones->children().empty());
  for (engine::SceneObject* cone : cones->children()) {
    EXPECT_NE(cone->getComponent<getAttacked>(), nullptr);
    EXPECT_NE(cone->getComponent<engine::RigidBody>(), nullptr);
  }
}

}  // namespace
