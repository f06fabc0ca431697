/*
 * Checks the build-up that fills the play scene with people, traffic and sea creatures over a
 * fixed run of frames, and the removal of zombies when they are switched off. The build-up tests
 * start the director, adjust its settings or stored data, enter play and step the world until
 * loading is complete. They then compare the people in Main::chcc with the director's tables, the
 * settings or a loaded slot. The zombie test works on a small population made by hand.
 */
#include <set>
#include <string>

#include "engine/scene/scene.h"
#include "game/director/save_data.h"
#include "game/world/car_ai.h"
#include "tests/game/director/director_fixture.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

constexpr int kBuildFrames = 49;  // frames after the one play is entered in

class PopulationBuildUp : public DirectorTest {
 protected:
  // Enters play the way the confirm button does, in the chosen mode, and runs the build-up through.
  void enterPlay(int mode = 0, int frames = kBuildFrames) {
    // A test that has to change settings calls start() itself beforehand; starting again here
    // would throw its changes away.
    if (!main) start();
    // The mode has to be set before afterLookingAd, which begins the build-up that uses it.
    main->loadGameMode = mode;
    main->afterLookingAd();
    world->step(frames);
  }
  Character& person(int n) { return *Main::chcc.at(n); }
  // Returns -1 when the holder object itself is missing, so that a missing holder is not mistaken
  // for one without children.
  int count(const char* path) const {
    auto holder = engine::find(path);
    return holder ? static_cast<int>(holder->children().size()) : -1;
  }
  // Kinds are written as plain numbers, independent of the kind constants, so a changed constant
  // shows up here. From 54 on each person has an own entry: 55 gives rest[1], which is 3.
  static int expectedKind(int n) {
    if (n < Main::TeacherStartNo) return 0;
    if (n < 54) return 1;
    static const int rest[] = {2, 3, 4, 40, 41, 47, 47, 48, 49, 46, 5, 46, 47, 44, 47, 45, 45};
    return rest[n - 54];
  }
};

TEST_F(PopulationBuildUp, EndsFortyNineFramesAfterEnteringPlayWithTheWholePopulation) {
  start();
  main->loadGameMode = 0;
  main->afterLookingAd();
  EXPECT_TRUE(shown("/Canvas/LOADING"));
  EXPECT_EQ(Main::ch.size(), 3u);  // the first step only prepares the play scene
  // One student comes per frame: the 3 already there and 45 more make 48, and the 6 class teachers
  // bring the count to 54.
  world->step(45);
  EXPECT_EQ(Main::ch.size(), 54u);  // the last student's frame brings the six class teachers
  // Stops one frame short of the end: 45 + (49 - 46) = 48 frames, so the single step below is the
  // 49th and must be the one that finishes loading.
  world->step(kBuildFrames - 46);
  EXPECT_FALSE(main->loadComplete3);
  EXPECT_TRUE(shown("/Canvas/LOADING"));
  world->step();
  EXPECT_TRUE(main->loadComplete3);
  EXPECT_FALSE(shown("/Canvas/LOADING"));
  EXPECT_TRUE(Main::AdFlag);

  ASSERT_EQ(Main::ch.size(), 71u);
  for (int n = 0; n < 71; ++n) {
    ASSERT_TRUE(Main::ch[n] && Main::chcc[n]) << "person " << n;
    EXPECT_EQ(person(n).type, expectedKind(n)) << "person " << n;
    EXPECT_EQ(person(n).no, n);
  }
}

TEST_F(PopulationBuildUp, TheClosedContentGateLeavesThePoliceOut) {
  start();
  Main::iOS = true;  // on a first play the gate stays closed
  enterPlay();
  EXPECT_FALSE(main->caniOS());
  EXPECT_TRUE(main->loadComplete3);
  // The full 71 less persons 69 and 70, the two police at the end of the list.
  EXPECT_EQ(Main::ch.size(), 69u);
}

TEST_F(PopulationBuildUp, FixedLooksNamesAndClubsComeFromThePopulationTables) {
  Main::envData stored;
  stored.hairNo = 5;  // the player's looks are the settings menu's
  // Stored before enterPlay, because the director reads its settings when it starts.
  SaveData::SetClass("env1", stored);
  enterPlay();
  // The tables are flat, with two entries per person for names and for hair and eye colour, and
  // three for rev, megane and club. Person 13 therefore begins at 13 * 2 = 26 in the first two and
  // at 13 * 3 = 39 in the third, while hairNo has one entry each.
  const Character& s13 = person(13);
  EXPECT_EQ(s13.fname, main->nameNo[26]);
  EXPECT_EQ(s13.lname, main->nameNo[27]);
  EXPECT_EQ(s13.hairNo, main->hairNo[13]);
  EXPECT_EQ(s13.hairColor, main->hairEyeColor[26]);
  EXPECT_EQ(s13.eyeColor, main->hairEyeColor[27]);
  EXPECT_EQ(s13.rev, main->revMeganeClubNo[39] == 1);
  EXPECT_EQ(s13.megane, main->revMeganeClubNo[40]);
  EXPECT_EQ(s13.clubNo, main->revMeganeClubNo[41]);

  const Character& player = person(people::player);
  EXPECT_EQ(player.fname, 23);
  EXPECT_EQ(player.lname, 103);
  EXPECT_EQ(player.hairNo, 5);

  for (int n : {7, 14, 22, 30, 34, 36, 38, 40, 44, 45}) EXPECT_EQ(person(n).sex, 1) << "person " << n;
  for (int n : {31, 37, 41, 47}) EXPECT_EQ(person(n).model, 1) << "person " << n;

  const Character& lecturer = person(64);
  EXPECT_EQ(lecturer.sex, 1);
  EXPECT_EQ(lecturer.hairNo, 1);
  EXPECT_EQ(lecturer.hairColor, 2);
  EXPECT_EQ(lecturer.eyeColor, 1);
  EXPECT_EQ(lecturer.cosNo, 11);
  EXPECT_EQ(lecturer.megane, 2);
  EXPECT_EQ(lecturer.fname, 201);
  EXPECT_EQ(lecturer.lname, 1);
  EXPECT_EQ(lecturer.clubNo, 0);

  // Committee armbands from the tables, and the club leaders'.
  for (int n = 0; n < 59; ++n) {
    const int club = person(n).clubNo;
    if (n != people::player && (club == 100 || club == 101 || club == 102 || club == 110)) {
      EXPECT_TRUE(person(n).isArmBand) << "person " << n;
    }
  }
  // Indexed by club number: club 0 has no leader and holds -1, and club 1 is led by person 18.
  const int leaders[] = {-1, 18, 7, 22, 21, 46, 12, 35, 16, 40};
  ASSERT_EQ(main->leaders.size(), 10u);
  for (int club = 0; club < 10; ++club) {
    EXPECT_EQ(main->leaders[club], leaders[club]) << "club " << club;
    if (club > 0) {
      EXPECT_TRUE(person(leaders[club]).isArmBand) << "club " << club;
    }
  }

  EXPECT_EQ(person(15).urine, 85);
  EXPECT_EQ(person(16).hungry, 85);
  for (const auto& c : Main::chcc) EXPECT_EQ(c->hairUndoNo, c->hairNo) << "person " << c->no;
}

TEST_F(PopulationBuildUp, EveryStudentButThePlayerCarriesABagAndEverybodyElseWearsUniform) {
  enterPlay();
  // Collects the names of the bags handed out, so that the check after the loop proves both sorts
  // are in use and no third one is.
  std::set<std::string> bagKinds;
  for (int n = 0; n < Main::TeacherStartNo; ++n) {
    const Character& c = person(n);
    if (n == people::player) {
      EXPECT_FALSE(c.myBag);
      continue;
    }
    ASSERT_TRUE(c.myBag) << "student " << n;
    EXPECT_EQ(c.holdItem2.get(), c.myBag.get());
    EXPECT_EQ(c.isItemHave2, 14);
    bagKinds.insert(c.myBag->name());
    // Worn on the body: the bag hangs somewhere below the person's object.
    const engine::Transform* up = c.myBag->transform().parent();
    while (up && up != &c.object().transform()) up = up->parent();
    // The walk ends with null if it passes the root without meeting the person's own transform,
    // which would mean the bag hangs elsewhere in the scene.
    EXPECT_NE(up, nullptr) << "student " << n;
  }
  EXPECT_EQ(bagKinds, (std::set<std::string>{"SchoolBag", "SchoolBag2"}));
  for (int n = 3; n < Main::TeacherStartNo; ++n) EXPECT_TRUE(person(n).isUniform(n)) << "student " << n;
  EXPECT_EQ(person(48).cosNo, 2);
  EXPECT_EQ(person(56).cosNo, 12);
}

TEST_F(PopulationBuildUp, TrafficTheFerrisWheelAndTheSeaCreaturesFollowTheSettings) {
  const struct Case { int cars, quality, creatures; } cases[] = {{5, 0, 0}, {0, 1, 17}};
  for (const auto& k : cases) {
    // Each case needs a new world, since the cars and creatures of the one before would otherwise
    // be counted again.
    freshWorld();
    SCOPED_TRACE(k.cars);
    start();
    // Settings go in between start() and enterPlay(): starting loads env1, and the build-up then
    // reads it.
    main->env1.cars = k.cars;
    main->env1.quality = k.quality;
    enterPlay();
    const CarAI* traffic = engine::find("/CarAI")->getComponent<CarAI>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(static_cast<int>(traffic->cars.size()), k.cars);
    EXPECT_EQ(count("/CarAI"), k.cars);
    for (const auto& car : traffic->cars) EXPECT_TRUE(car->name() == "Car" || car->name() == "Car2");

    int creatures = 0;
    for (const char* name : {"Tuna", "Shark", "Orca", "Dolphin", "Turtle"})
      for (const auto& o : world->scene.objects())
        if (o->name() == name) {
          ++creatures;
          const auto p = o->transform().position();
          EXPECT_TRUE(p.x >= -200 && p.x <= 50 && p.y >= -1.5f && p.y <= -0.85f && p.z >= -478 && p.z <= -267);
        }
    EXPECT_EQ(creatures, k.creatures);

    // The wheel has its twelve gondolas in both cases, whatever the number of cars or the quality.
    EXPECT_EQ(count("/KanranSha/hasira/axis"), 12);
    ASSERT_EQ(main->kanranGondra.size(), 12u);
    const auto axle = main->kanranAxis->transform().rotation();
    for (const auto& gondola : main->kanranGondra) {
      ASSERT_TRUE(gondola);
      // The gondola's rotation is taken relative to the axle, so the wheel's own orientation in
      // the scene drops out and only the tilt around the axle's z is left.
      const auto tilt = engine::eulerAngles(glm::inverse(axle) * gondola->transform().rotation());
      EXPECT_NEAR(std::fmod(tilt.z + 360.0f, 360.0f), 0, 1e-2);  // hangs level
    }
  }
}

TEST_F(PopulationBuildUp, ASaveSlotLoadedDuringStartUpWinsOverTheTablesForWhatItHolds) {
  Main::user slot;
  // Only person 13 is given values that differ from the tables, so each check below shows whether
  // the slot or the table had the last word.
  slot.money[13] = 4321;
  slot.inteli[13] = 77;
  slot.lover[13] = 20;
  slot.fname[13] = 1;  // names are not restored
  slot.day = 3;
  SaveData::SetClass("p2", slot);
  enterPlay(3);
  const Character& s13 = person(13);
  EXPECT_EQ(s13.money, 4321);
  EXPECT_EQ(s13.inteli, 77);
  EXPECT_EQ(s13.lover, 20);
  EXPECT_EQ(s13.fname, main->nameNo[26]);
  EXPECT_EQ(s13.clubNo, main->revMeganeClubNo[41]);
  EXPECT_EQ(main->day, 3);
  EXPECT_TRUE(main->loadComplete3);
}

using ZombiesOff = PopulationTest;

TEST_F(ZombiesOff, StartUpRemovesTheSpawnedZombieKindsAndKeepsTheirSlotsEmpty) {
  // The same people are made with zombies on and then off, so the first pass shows that nothing is
  // removed without the switch.
  for (bool off : {false, true}) {
    SCOPED_TRACE(off);
    Main::ch.clear();
    Main::chcc.clear();
    populate(3);
    spawnAs(3, kind::zombieMan);
    spawnAs(4, kind::zombieGirl);
    spawnAs(5, kind::naoko);
    // A second handle to the zombie's object, which must read empty after the removal; clearing
    // only the list entry would leave it set.
    engine::Ref<engine::SceneObject> zombie = Main::ch[3];
    Main::noZombie = off;
    main->removeZombiesWhenOff();
    world->step();
    // The list keeps its length, because a person's number is an index: erasing 3 and 4 would turn
    // person 5 into person 3.
    ASSERT_EQ(Main::ch.size(), 6u);
    for (int n : {3, 4}) {
      EXPECT_EQ(!Main::ch[n], off) << "person " << n;
      EXPECT_EQ(!Main::chcc[n], off) << "person " << n;
    }
    EXPECT_EQ(!zombie, off);
    EXPECT_TRUE(Main::chcc[5]);
  }
}

}  // namespace
}  // namespace test
