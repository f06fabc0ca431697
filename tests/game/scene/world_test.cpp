// The built world holds every object, list, tag, template and animator name the game looks up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "tests/support/game_world.h"

namespace {

using engine::SceneObject;

// Builds the whole game world once and checks it against the names, counts and places the game
// relies on. scenePaths() gathers the paths, partly from a fixed table and partly by counting up
// numbered names, and one test looks each of them up. The others check what a path alone cannot
// tell: how long the lists are, which tags are in use, what stands on the camera and where things
// lie. The world is shared through a static pointer, so the tests must only read it.
class World : public ::testing::Test {
 protected:
  static test::GameWorld* world;
  // One world for the whole suite: building the nav mesh is the slow part.
  static void SetUpTestSuite() { world = new test::GameWorld(); }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }
};
// Null until SetUpTestSuite() has run; the class only declares the pointer.
test::GameWorld* World::world = nullptr;

// Gives the fixed paths followed by the numbered ones. Some places are listed both with and
// without the leading slash, such as "/WayPoint/home" and "WayPoint/home", because both ways of
// asking have to work. A path that is looked up in a new spelling needs its own entry.
std::vector<std::string> scenePaths() {
  std::vector<std::string> p = {"/Main",
                                "/Main2",
                                "/Camera",
                                "Directional light",
                                "/WayPoint/Spawn",
                                "/WayPoint/Spawn2",
                                "/WayPoint/SpawnP",
                                "/WayPoint/SpawnZ",
                                "/WayPoint/SpawnZ2",
                                "/WayPoint/SpawnZ3",
                                "/WayPoint/TopMenu",
                                "/WayPoint/home",
                                "WayPoint/home",
                                "WayPoint/SpawnP",
                                "WayPoint/mob3",
                                "/WayPoint/myDress",
                                "/WayPoint/nurse",
                                "/WayPoint/nurse2",
                                "/WayPoint/nurse3",
                                "/WayPoint/nurse4",
                                "/WayPoint/way",
                                "/WayPoint/way2",
                                "/WayPoint/way3",
                                "/WayPoint/way4",
                                "/WayPoint/way5",
                                "/WayPoint/shop2",
                                "/WayPoint/game",
                                "/WayPoint/pool",
                                "/WayPoint/tennis",
                                "/WayPoint/baske",
                                "/WayPoint/karate",
                                "/WayPoint/dress",
                                "/WayPoint/teachers",
                                "/WayPoint/Gym1",
                                "/WayPoint/Cafe",
                                "WayPoint/Playground",
                                "liftStart",
                                "/ball",
                                "/ball2",
                                "/ball3",
                                "/SCHOOL_ALL/gym/vaulting horse",
                                "School/Toilet/Toilet03",
                                "/School/Toilet/Toilet01",
                                "/School/Toilet/Toilet02",
                                "School/Toilet/MirrorCamera",
                                "/SCHOOL_ALL/RESTAURANT/cold",
                                "/SCHOOL_ALL/RESTAURANT/cold2",
                                "/SCHOOL_ALL/RESTAURANT/cold3",
                                "/Beach/cold",
                                "/School/shop2",
                                "/School/shopChair",
                                "/SCHOOL_ALL/pool/poolNavMesh",
                                "/SCHOOL_ALL/Menslockers/locker1",
                                "/SCHOOL_ALL/Menslockers/locker7/door",
                                "/SCHOOL_ALL/lockers/locker3/door",
                                "/SCHOOL_ALL/lockers/locker69/door",
                                "/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (8)/door1",
                                "/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (8)/door8",
                                "/baseball_stadium01/baseball",
                                "/bus",
                                "/bus/seat",
                                "/Tram",
                                "/BusStops/busStop",
                                "/BusStops/busStop2",
                                "/CarAI",
                                "/KanranSha/hasira/axis",
                                "/Mobiles/mountine_bike2",
                                "/Mobiles/Vespa",
                                "/Mobiles/yacht",
                                "/Mobiles/Jeep",
                                "/Mobiles/Heli",
                                "/Mobiles/Heli/rotor",
                                "/Mobiles/Car",
                                "/Mobiles/Bike",
                                "/Mobiles/OpenCar",
                                "/OneRooms/OneRoomM4/home",
                                "/OneRooms/OneRoomL5/home",
                                "/OneRooms/OneRoomR6/home",
                                "/OneRooms/OneRoomM7/home"};
  // Six classrooms, of which the first has no number: k = 0 gives "ClassRoom" and k = 5 gives
  // "ClassRoom (5)".
  for (int k = 0; k < 6; ++k) {
    const std::string room = k == 0 ? "ClassRoom" : "ClassRoom (" + std::to_string(k) + ")";
    p.push_back("/School/" + room + "/Teacher");
    // The shoe lockers are numbered from the first, so k = 0 gives "shoesLocker (0)", unlike the
    // rooms. Their doors count from 1 to 8, which makes 48 doors over the six lockers.
    for (int d = 1; d <= 8; ++d)
      p.push_back("/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (" + std::to_string(k) + ")/door" + std::to_string(d));
  }
  // The road points run from 0 to 15 and the bus way below from 0 to 7, with a number on the first
  // one too.
  for (int i = 0; i < 16; ++i) p.push_back("/RoadPoints/pt (" + std::to_string(i) + ")");
  for (int i = 0; i < 8; ++i) p.push_back("/BusWay/way (" + std::to_string(i) + ")");
  // The teachers' chairs follow the classrooms' way: the first is plain "Chair", then "Chair (1)"
  // to "Chair (7)".
  for (int i = 0; i < 8; ++i)
    p.push_back(i == 0 ? "/School/TeacherRoom/Chair" : "/School/TeacherRoom/Chair (" + std::to_string(i) + ")");
  // The free seats do number their first chair, so they start at "Chair (0)" and end at "Chair
  // (36)".
  for (int j = 0; j < 37; ++j) p.push_back("/School/FreeSeat/Chair (" + std::to_string(j) + ")");
  return p;
}

TEST_F(World, EveryLookedUpPathExists) {
  // An EXPECT lets the loop go on, so one run names each missing path instead of stopping at the
  // first.
  for (const auto& path : scenePaths()) EXPECT_NE(world->find(path), nullptr) << path;
}

TEST_F(World, ListsTagsAndCountsAreWhatTheGameReads) {
  int studentChairs = 0;
  for (int n = 0; n < 48; ++n) {
    // Eight seats to a room: student 13 gets k = 1 and j = 5, so "/School/ClassRoom (1)/Chair
    // (5)", and student 47 gets the last chair of room 5.
    const int k = n / 8, j = n % 8;
    const std::string room = k == 0 ? "ClassRoom" : "ClassRoom (" + std::to_string(k) + ")";
    const std::string chair = j == 0 ? "Chair" : "Chair (" + std::to_string(j) + ")";
    // The comparison counts as 1 when the chair is there and 0 when it is not, so the sum is the
    // number of chairs found.
    studentChairs += world->find("/School/" + room + "/" + chair) != nullptr;
  }
  EXPECT_EQ(studentChairs, 48);
  // The numbers one past the end must find nothing. Together with the look-ups above this fixes
  // the ends of the two rows: rooms 0 to 5 and free seats 0 to 36.
  EXPECT_EQ(world->find("/School/ClassRoom (6)"), nullptr);
  EXPECT_EQ(world->find("/School/FreeSeat/Chair (37)"), nullptr);

  struct Count {
    const char* holder;
    // A lower limit only: a list may grow without failing, but not shrink below it.
    size_t atLeast;
  };
  for (const Count& c :
       {Count{"/Main/points", 24}, Count{"/Main2/wayPoints", 39}, Count{"/Main2/libChairs", 1},
        Count{"/Main2/mensToilets", 1}, Count{"/Main2/CouncilChairs", 1}, Count{"/Main2/SeaChairs", 10}}) {
    // The children of the holder are the list, so what is counted is its direct children and
    // nothing deeper.
    SceneObject* h = world->find(c.holder);
    ASSERT_NE(h, nullptr) << c.holder;
    EXPECT_GE(h->children().size(), c.atLeast) << c.holder;
  }
  // Names that say what a place is for.
  struct Named {
    // The index is a place in the list under /Main/points, so putting a new point in the middle
    // would move the later ones off their names.
    int index;
    const char* part;
  };
  // The name only has to contain the word, so "sofa" with something before or after it passes.
  // Index 0 must be a shop.
  for (const Named& n : {Named{0, "shop"}, Named{7, "sofa"}, Named{12, "sofa"}, Named{2, "sofa"}, Named{15, "sofa"},
                         Named{6, "bed"}, Named{13, "bed"}, Named{3, "bed"}, Named{14, "bed"}})
    EXPECT_NE(world->listEntry("/Main/points", n.index)->name().find(n.part), std::string::npos) << n.index;

  // Tags are searched for over the whole scene, not under one holder, and these too are lower
  // limits.
  EXPECT_GE(engine::findAllWithTag("House").size(), 20u);
  EXPECT_GE(engine::findAllWithTag("CafeChair").size(), 1u);
  EXPECT_GE(engine::findAllWithTag("CafeFood").size(), 1u);
  EXPECT_GE(engine::findAllWithTag("CafeFood3").size(), 1u);

  SceneObject* clocks = world->find("/CLASSROOMS");
  ASSERT_NE(clocks, nullptr);
  // Rooms and clocks repeat the same names, and a look-up by path gives a single object, so the
  // tree is walked by hand instead. The total of 12 is what six clocks with a long and a short
  // hand each come to.
  int hands = 0;
  for (auto* room : clocks->children())
    if (room->name() == "CLASSROOM2")
      for (auto* clock : room->children())
        if (clock->name() == "clock01")
          for (auto* h : clock->children()) hands += h->name() == "long" || h->name() == "short";
  EXPECT_EQ(hands, 12);

  SceneObject* camera = world->find("/Camera");
  EXPECT_EQ(camera->tag(), "MainCamera");
  EXPECT_NE(camera->getComponent<engine::render::Camera>(), nullptr);
  // Exactly two sources: a third would fail as well as a missing one.
  EXPECT_EQ(camera->getComponents<engine::AudioSource>().size(), 2u);
  // The camera has a child that is also called "Camera", so the bare name could mean either; the
  // leading slash used above asks for the one at the root.
  EXPECT_NE(camera->child("Camera"), nullptr);
  EXPECT_NE(world->find("Directional light")->getComponent<engine::render::Light>(), nullptr);
}

TEST_F(World, PlacesStandWhereTheGameExpectsThem) {
  // Smaller z is further out here: the beach has to lie beyond -190, and the wheel's axis beyond
  // -200 along x.
  EXPECT_LT(world->find("/Beach/cold")->transform().position().z, -190.f);
  EXPECT_LT(world->find("/KanranSha/hasira/axis")->transform().position().x, -200.f);
  // The upstairs classrooms lie inside the region the level of detail hides from outside.
  const auto seat = world->find("/School/ClassRoom (3)/Chair (5)")->transform().position();
  // One seat in classroom 3 stands for the upstairs rooms. The limits themselves count as inside:
  // 3 to 11 in height, -148 to -87 along x and 18 to 29 along z.
  EXPECT_TRUE(seat.y >= 3 && seat.y <= 11 && seat.x >= -148 && seat.z <= 29 && seat.z >= 18 && seat.x <= -87);
  // A seat anchor is scaled so that furniture made at five times its scale is real size.
  EXPECT_NEAR(world->find("/School/ClassRoom/Chair")->transform().lossyScale().x * 5, 1.0f, 1e-4f);
}

}  // namespace
