// The places the clubs and the rooms with shared seats look up are in the scene, where people can
// walk to them from the gate.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/scene/areas.h"
#include "game/scene/templates/templates.h"
#include "tests/game/scene/scene_suite.h"

namespace {

using engine::Vec3;

// Takes each place from the director's lists or by scene path and asks the suite's reaches()
// whether people can walk there. Where being reachable is not enough, a distance check also ties
// the seat to its room, as for the game club's chairs and the piano stool. The lists are read by
// fixed index, so the order of their entries matters as much as their content, and sizes are
// checked before most of these reads.
class ClubPlaces : public test::SceneSuite {
 protected:
  // Dereferences both lookups unchecked, so the scene must hold /Main2 with its component before a
  // test calls this.
  static Main2& spots() { return *world->find("/Main2")->getComponent<Main2>(); }
};

TEST_F(ClubPlaces, EveryClubsPlaceIsReachable) {
  // The library, the council room, the garden, the cooking club, soccer, music, the library
  // committee's post and the tea room.
  for (const size_t w : {0u, 2u, 4u, 9u, 10u, 11u, 12u, 22u}) {
    // Stops the test before an index past the end is read.
    ASSERT_LT(w, spots().wayPoints.size());
    ASSERT_TRUE(spots().wayPoints[w]) << w;
    EXPECT_TRUE(reaches(spots().wayPoints[w]->transform().position())) << "way point " << w;
  }
  for (const char* place : {"/WayPoint/karate", "/WayPoint/game"}) {
    auto* o = world->find(place);
    ASSERT_NE(o, nullptr) << place;
    EXPECT_TRUE(reaches(o->transform().position())) << place;
  }
}

TEST_F(ClubPlaces, TheTeaCeremonysRowAndTeacherFitInTheTeaRoom) {
  const Vec3 room = spots().wayPoints[22]->transform().position();
  // The row runs from the way point towards negative x with 0.9 between pupils, so the eighth sits
  // at 7 * 0.9 = 6.3 from it.
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(reaches(room + static_cast<float>(k) * Vec3(-0.9f, 0, 0))) << "pupil " << k;
  // In x this lies between the third pupil at -1.8 and the fourth at -2.7, and 2.2 to the side of
  // the row.
  EXPECT_TRUE(reaches(room + Vec3(-2, 0, 2.2f))) << "the teacher";
}

TEST_F(ClubPlaces, TheGameClubsSeatsAreInTheGameRoom) {
  const Vec3 room = world->find("/WayPoint/game")->transform().position();
  for (int k = 31; k <= 36; ++k) {
    auto* seat = world->find("/School/FreeSeat/Chair (" + std::to_string(k) + ")");
    ASSERT_NE(seat, nullptr) << k;
    EXPECT_TRUE(reaches(seat->transform().position())) << k;
    // A chair elsewhere in the school could be reachable too; the distance keeps these six near
    // the game room's point.
    EXPECT_LT(glm::distance(seat->transform().position(), room), 8.0f) << k;
  }
  EXPECT_TRUE(reaches(world->find("/School/FreeSeat/Chair (10)")->transform().position()));
}

TEST_F(ClubPlaces, LibraryChairsEndWithTheMusicCornersPianoStool) {
  // The exact size makes index 25 the last entry, which is where the stool has to be.
  ASSERT_EQ(spots().libChairs.size(), 26u);
  EXPECT_EQ(spots().libChairs[25]->name(), "pianoChair");
  EXPECT_LT(glm::distance(spots().libChairs[25]->transform().position(), spots().wayPoints[11]->transform().position()),
            2.0f)
      << "the stool is in the music corner";
  for (const auto& chair : spots().libChairs) EXPECT_TRUE(reaches(chair->transform().position())) << chair->name();
  // With an empty list the loop below would pass without checking a single chair.
  ASSERT_FALSE(spots().CouncilChairs.empty());
  for (const auto& chair : spots().CouncilChairs) EXPECT_TRUE(reaches(chair->transform().position())) << chair->name();
}

TEST_F(ClubPlaces, TheMusicClubsInstrumentsAreItemTemplates) {
  const auto items = scene::directorItemTemplates();
  // Entries 5 and 6 are read by position, so putting a template in front of them would break the
  // test.
  ASSERT_GT(items.size(), 6u);
  EXPECT_EQ(items[5], "acustic_guitar");
  EXPECT_EQ(items[6], "trumpet");
  for (const size_t entry : {5u, 6u}) EXPECT_TRUE(engine::Templates::has(items[entry])) << items[entry];
}

}  // namespace
