/*
 * Checks how the director creates people and where it puts them: bodies, names, numbers, start
 * points and zombie groups. spawn adds to the parallel lists Main::ch and Main::chcc and advances
 * chIndex, the number the next person gets. That number matters as much as the kind, since it
 * picks the place and often the body, so tests care about the order in which people are made.
 * Names given out are remembered in main->hensu.
 */
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

using SpawnTest = PopulationTest;

// Compares axis by axis, so a failure names the coordinate. It is reported here and not at the
// caller, which is why loops add a SCOPED_TRACE.
void expectNear(const engine::Vec3& a, const engine::Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(SpawnTest, FirstThreePeopleStandAtTheRowAndTheTopMenu) {
  struct Case {
    int sex, model;
    const char* root;
  };
  // The settings choose the player's template. With sex 0 the model decides, and model 7 gives the
  // same root as sex 1 with model 0.
  const Case cases[] = {{0, 0, "f02_h_zizade"}, {0, 1, "f05_h_satomi"}, {0, 2, "p_Naoko"},
                        {0, 3, "p_Vuruzu"},     {0, 7, "m01_h_satosi"}, {1, 0, "m01_h_satosi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    // Both lists and the index go back together. With chIndex left at 3, the next people would not
    // be numbers 0 to 2, and the places checked below depend on those numbers.
    Main::ch.clear();
    Main::chcc.clear();
    main->chIndex = 0;
    main->env1.sex = c.sex;
    main->env1.model = c.model;
    // The third person made is the player, who stands at the top menu and not in the row.
    for (int i = 0; i < 3; ++i) main->spawn(kind::student);
    ASSERT_EQ(Main::ch.size(), 3u);
    const engine::Vec3 row = main->Spawn2->transform().position();
    expectNear(object(0).transform().position(), row);
    expectNear(object(1).transform().position(), row + engine::Vec3(0.4f, 0, 0));
    expectNear(object(people::player).transform().position(), world->find("/WayPoint/TopMenu")->transform().position());
    EXPECT_EQ(object(0).name(), "npc");
    EXPECT_EQ(object(people::player).name(), c.root);
    EXPECT_EQ(person(people::player).sex, 0);  // the status set-up takes the sex from the settings again
    EXPECT_EQ(person(people::player).model, c.model);
    EXPECT_FALSE(person(people::player).mecanim);  // the player's template carries its own body
    ASSERT_TRUE(person(0).mecanim);
    EXPECT_EQ(person(0).mecanim->name(), "f02_h_noRag");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(person(i).no, i);
    EXPECT_EQ(main->chIndex, 3);
  }
}

TEST_F(SpawnTest, NamesAreUniqueAndNumbersNeverReused) {
  populate();
  ASSERT_EQ(Main::ch.size(), 71u);
  // One set takes both family and given names, so a family name that equals someone's given name
  // fails as well.
  std::set<std::string> texts;
  for (int n = 0; n < 71; ++n) {
    const Character& c = person(n);
    EXPECT_EQ(c.no, n);
    if (c.type == kind::principal || c.type == kind::nurse) continue;  // made without names
    // The hairdresser's family name and the player's names are written over the drawn ones.
    if (n == people::player) continue;
    if (c.type != kind::hairdresser) {
      EXPECT_TRUE(texts.insert(Main::fnames[c.fname]).second) << n;
    }
    EXPECT_TRUE(texts.insert(Main::lnames[c.lname]).second) << n;
    if (c.type != kind::hairdresser) {
      // For example, fname 12 and lname 40 give (12 + 120) % 100 = 32.
      EXPECT_EQ(c.character, (c.fname + 3 * c.lname) % 100) << n;
    }
  }
  // The population used numbers 0 to 70, so the next person is 71 and the index moves on to 72.
  main->spawn(kind::zombieMan);
  EXPECT_EQ(person(71).no, 71);
  EXPECT_EQ(main->chIndex, 72);
}

TEST_F(SpawnTest, BodiesAndIdentityByKindAndNumber) {
  populate();
  struct Case {
    int n;
    const char* body;
    int sex, model;
  };
  const Case cases[] = {
      {31, "f05_h_noRag", 0, 0},  // body 1, model left for the start-up tables
      {7, "m01_h_noRag", 1, 0},   {63, "f02_h_noRag", 0, 0}, {65, "f05_h_noRag", 0, 1}, {64, "m01_h_noRag", 1, 0},
      {67, "m01_h_noRag", 1, 0},  {61, "furyo_norag", 1, 0}, {62, "Divaz_norag", 0, 0}, {59, "Naoko_noRag", 0, 0},
      {69, "Vuruzu_noRag", 0, 0}, {55, "f02_h_noRag", 0, 0}, {56, "f02_h_noRag", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    ASSERT_TRUE(person(c.n).mecanim);
    EXPECT_EQ(person(c.n).mecanim->name(), c.body);
    EXPECT_EQ(person(c.n).sex, c.sex);
    EXPECT_EQ(person(c.n).model, c.model);
  }
  EXPECT_EQ(person(67).fname, 170);
  // The director remembers the number of the person with the Divaz body, which is 62 here.
  EXPECT_EQ(main->divazNo, 62);
  // Person 61 has a fixed place at a way point instead of one in the row.
  expectNear(object(61).transform().position(), main->points[23]->transform().position());
  EXPECT_EQ(person(55).hp, 100);
  EXPECT_EQ(person(55).fname, 0);
}

TEST_F(SpawnTest, ExhaustedNameTableKeepsTheLastDrawWithoutRecordingIt) {
  // Marks every family name as given out, so whichever one is drawn is already taken. The size is
  // read after this, so a name listed twice in the table would not upset the count.
  for (size_t i = 0; i < Main::fnames.size(); ++i) main->hensu[Main::fnames[i]] = static_cast<int>(i);
  const size_t before = main->hensu.size();
  main->spawn(kind::student);
  // Only the given name was new; the family name repeats one already given out.
  EXPECT_EQ(main->hensu.size(), before + 1);
  EXPECT_TRUE(main->hensu.contains(Main::lnames[person(0).lname]));
}

TEST_F(SpawnTest, StartPosOffsetIsHorizontalOrZeroWhenBoxedIn) {
  engine::SceneObject* spot = main->Spawn2.get();
  // Calls it repeatedly because the offset can differ each time. The limit of 2 holds for x and z
  // separately, not for the length.
  for (int i = 0; i < 30; ++i) {
    const engine::Vec3 off = main->getStartPos(spot, 2);
    EXPECT_EQ(off.y, 0);
    EXPECT_LE(std::abs(off.x), 2);
    EXPECT_LE(std::abs(off.z), 2);
  }
  // Four walls 0.05 m around the spot block every candidate.
  auto box = world->scene.create("box", spot->transform().position());
  const engine::Vec3 walls[] = {{0.1f, 0, 0}, {-0.1f, 0, 0}, {0, 0, 0.1f}, {0, 0, -0.1f}};
  for (const auto& w : walls) {
    auto wall = world->scene.create("wall", spot->transform().position() + w, engine::kIdentity, box.get());
    auto* c = wall->addComponent<engine::BoxCollider>();
    // Each wall is thin along the axis it stands on and 0.3 long across it, so neighbours overlap
    // at the corners and leave no gap.
    c->setSize(w.x != 0 ? engine::Vec3(0.02f, 4, 0.3f) : engine::Vec3(0.3f, 4, 0.02f));
  }
  // The result is an offset, so zero means standing on the spot itself.
  EXPECT_EQ(main->getStartPos(spot, 5), engine::Vec3(0));
}

TEST_F(SpawnTest, StartPointsByKindAndNumber) {
  populate(58);
  const engine::Vec3 away(500, 0, 500);
  // A distant position makes both outcomes visible: a person who is moved lands on a known point,
  // and one who is skipped is still at (500, 0, 500).
  for (int n : {0, 2, 4, 9, 48, 57}) object(n).transform().setPosition(away);
  main->setStartPos(0, 0);
  expectNear(object(0).transform().position(), main->points[9]->transform().position());
  main->setStartPos(0, 2);
  expectNear(object(people::player).transform().position(), away);
  main->setStartPos(40, 57);
  expectNear(object(57).transform().position(), away);
  main->setStartPos(0, 4);
  expectNear(object(4).transform().position(), world->find("/OneRooms/OneRoomM4/home")->transform().position());
  main->setStartPos(0, 9);
  const engine::Transform& house = main->myHome[1]->transform();
  // Measured from the house: 1 forward, 4 to its left and 2.8 down.
  expectNear(object(9).transform().position(),
             house.position() + house.forward() - house.right() * 4.0f + engine::Vec3(0, -2.8f, 0));
  main->setStartPos(1, 48);
  const engine::Vec3 at = object(48).transform().position();
  const float toSpawn = engine::length(at - main->Spawn->transform().position());
  const float toSpawn2 = engine::length(at - main->Spawn2->transform().position());
  // Either spawn point may be chosen, so the nearer one counts. An offset of up to 4 on both x and
  // z is at most 4 * 1.414 = 5.66 long, which the bound of 6 covers.
  EXPECT_LE(std::min(toSpawn, toSpawn2), 4 * 1.5f);
}

TEST_F(SpawnTest, ZombieGroupsComeOnlyWhileZombiesAreOn) {
  populate(3);
  const engine::Vec3 point = world->find("/WayPoint/SpawnZ3")->transform().position();
  main->noZombie = true;
  // With noZombie set, the call returns without adding anyone, though ten were asked for.
  main->spawnZombies(10, point);
  EXPECT_EQ(Main::ch.size(), 3u);
  main->noZombie = false;
  main->spawnZombies(4, point);
  ASSERT_EQ(Main::ch.size(), 7u);
  // Numbers 3 to 6 are the four new ones, following the three people already there. hp and money
  // vary, so they are checked as ranges, and hpMax must equal whatever hp was given.
  for (int n = 3; n < 7; ++n) {
    const Character& z = person(n);
    EXPECT_EQ(z.type, 50);
    EXPECT_EQ(z.urine, 0);
    EXPECT_GE(z.hp, 50);
    EXPECT_EQ(z.hpMax, z.hp);
    EXPECT_GE(z.money, 250);
    EXPECT_LT(z.money, 600);
    EXPECT_LE(engine::length(object(n).transform().position() - point), 2 * 1.5f);
  }
}

}  // namespace
}  // namespace test
