// What the school's events look up: the assembly's places in the gym, the deck brush students sweep
// with, the measurement's stations and the girls' changing lockers, all reachable from the gate.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "game/scene/areas.h"
#include "tests/game/scene/scene_suite.h"

namespace {

using engine::Vec3;

// Works out the places the school's events use from a few markers in the scene and checks that
// each can be walked to from the gate. SceneSuite builds one world for the whole suite, so the
// tests must leave it as they found it. The spots come from a marker's position plus a step per
// row, column or person; insideGym() then judges where they lie and reaches() whether a complete
// path ends close enough to them.
class SchoolEventPlaces : public test::SceneSuite {
 protected:
  // The bounds are open, and height is not looked at: x = -120, z = -10 is inside, while x = -130
  // is already out.
  static bool insideGym(const Vec3& p) { return p.x > -130 && p.x < -110 && p.z > -22 && p.z < -4; }
};

TEST_F(SchoolEventPlaces, TheAssemblyPlacesHoldEveryRowAndTheStaffLineInsideTheGym) {
  auto* principal = world->find("WayPoint/Gym0");
  auto* students = world->find("WayPoint/Gym1");
  auto* staff = world->find("WayPoint/Gym2");
  ASSERT_NE(principal, nullptr);
  ASSERT_NE(students, nullptr);
  ASSERT_NE(staff, nullptr);
  EXPECT_TRUE(reaches(principal->transform().position()));
  for (int n = 0; n < 48; ++n) {
    // The whole-number division gives the row and the remainder the column, eight to a row.
    // Student 13 is in row 1, column 5, so 1.2 along z and 7.5 back along x from the marker;
    // student 47, the last, is 6 along z and 10.5 back.
    const Vec3 spot = students->transform().position() + static_cast<float>(n / 8) * Vec3(0, 0, 1.2f) -
                      static_cast<float>(n % 8) * Vec3(1.5f, 0, 0);
    EXPECT_TRUE(insideGym(spot) && reaches(spot)) << "student " << n;
  }
  // The staff stand in one line half a unit apart, the tenth 4.5 from the marker.
  for (int spot = 0; spot < 10; ++spot) {
    const Vec3 at = staff->transform().position() + static_cast<float>(spot) * Vec3(0, 0, 0.5f);
    EXPECT_TRUE(insideGym(at) && reaches(at)) << "staff spot " << spot;
  }
  // The students face the principal, and the principal faces them.
  const Vec3 toPrincipal = principal->transform().position() - students->transform().position();
  // A positive dot product means less than a quarter turn away from the direction to the
  // principal, a negative one more than that.
  EXPECT_GT(glm::dot(students->transform().forward(), toPrincipal), 0);
  EXPECT_LT(glm::dot(principal->transform().forward(), toPrincipal), 0);
}

TEST_F(SchoolEventPlaces, TheDeckBrushIsATemplate) {
  auto brush = engine::Templates::create("deckbrush");
  ASSERT_TRUE(brush);
  // The world outlives this test, so the brush is taken out again.
  engine::destroy(brush.get());
}

TEST_F(SchoolEventPlaces, TheMeasurementStationsAndEveryGirlsLockerAreReachable) {
  for (const char* place : {"/WayPoint/nurse", "/WayPoint/nurse2", "/WayPoint/nurse3", "/WayPoint/nurse4"}) {
    auto* o = world->find(place);
    ASSERT_NE(o, nullptr) << place;
    EXPECT_TRUE(reaches(o->transform().position())) << place;
  }
  for (int n = 1; n <= 48; ++n) {
    const std::string path = "/SCHOOL_ALL/lockers/locker" + std::to_string(n);
    auto* locker = world->find(path);
    ASSERT_NE(locker, nullptr) << path;
    EXPECT_NE(world->find(path + "/door"), nullptr) << path;
    // The point tried lies half a unit out along the locker's forward direction, so a locker
    // turned the wrong way can fail here too.
    EXPECT_TRUE(reaches(locker->transform().position() + locker->transform().forward() * 0.5f)) << path;
  }
}

}  // namespace
