// The nav mesh joins the gate to every student's seat, every teacher's place and every house door.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/nav_mesh.h"
#include "game/scene/areas.h"
#include "tests/game/scene/scene_suite.h"

namespace {

using engine::Vec3;

using WorldNav = test::SceneSuite;

TEST_F(WorldNav, GateReachesEveryDeskAndTeacherPlace) {
  ASSERT_TRUE(world->scene.service<engine::NavMesh>().isBuilt());
  for (int k = 0; k < 6; ++k) {
    const std::string room = "/School/" + std::string(k == 0 ? "ClassRoom" : "ClassRoom (" + std::to_string(k) + ")");
    EXPECT_TRUE(reaches(world->find(room + "/Teacher")->transform().position())) << room;
    for (int j = 0; j < 8; ++j) {
      const std::string seat = room + "/" + (j == 0 ? "Chair" : "Chair (" + std::to_string(j) + ")");
      EXPECT_TRUE(reaches(world->find(seat)->transform().position())) << seat;
    }
  }
}

TEST_F(WorldNav, GateReachesEveryHouseAndSchoolPlace) {
  // A resident stands in front of the house marker, on the ground.
  for (const auto& house : engine::findAllWithTag("House")) {
    auto& t = house->transform();
    const Vec3 home = t.position() + t.forward() - t.right() * 4.0f + Vec3(0, -2.8f, 0);
    EXPECT_TRUE(reaches(home)) << house->name();
  }
  for (const char* place : {"/School/TeacherRoom/Chair (6)", "/School/shopChair", "/WayPoint/nurse",
                            "School/Toilet/Toilet03", "/SCHOOL_ALL/lockers/locker3", "/WayPoint/home",
                            "/OneRooms/OneRoomM4/home", "/School/FreeSeat/Chair (30)", "/Main2/libChairs/pianoChair"}) {
    auto* o = world->find(place);
    ASSERT_NE(o, nullptr) << place;
    Vec3 p = o->transform().position();
    if (std::string(place).find("locker") != std::string::npos) p += o->transform().forward() * 0.5f;
    EXPECT_TRUE(reaches(p)) << place;
  }
}

TEST_F(WorldNav, WallsAndBuildingsBlockTheWay) {
  // Upstairs is reached by the stairs in the west stair hall, not through the floor.
  engine::NavPath path;
  const Vec3 seat = world->find("/School/ClassRoom (5)/Chair")->transform().position();
  ASSERT_TRUE(engine::NavMesh::calculatePath(scene::kGate, seat, engine::kNavAllAreas, path));
  bool viaStairs = false;
  for (const auto& c : path.corners) viaStairs |= c.x < -143 && c.y > 0.5f && c.y < 3.0f;
  EXPECT_TRUE(viaStairs);
  // Nobody walks inside a closed house.
  const auto& house = engine::findAllWithTag("House").front()->transform();
  const Vec3 inside = house.position() - house.forward() * 5.0f + Vec3(0, -2.8f, 0);
  EXPECT_FALSE(reaches(inside));
}

}  // namespace
