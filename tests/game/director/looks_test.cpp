/*
 * Checks what setCharaStatus gives a whole population: hair, costume, body scale, money, held
 * items and classroom chairs. Each test first fills the shared person lists through populate,
 * changes settings or scene objects where its case needs it, then runs setCharaStatus once and
 * reads the people back by number. The number decides the expected look, since the fixture ties
 * each number to a fixed kind.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

class LooksTest : public PopulationTest {
 protected:
  // The people must exist before setCharaStatus runs, as it works on those already in the lists.
  // Settings in env1 that a test wants worn have to be set before this call.
  void dressEveryone() {
    populate();
    main->setCharaStatus(0);
  }
};

TEST_F(LooksTest, StudentsByNumberAndSex) {
  main->env1.hairNo = 9;
  main->env1.cosNo = 5;
  main->env1.hatNo = 99;  // no such hat
  dressEveryone();
  // Pairs of person number and expected costume: person 25 wears costume 19.
  const std::pair<int, int> costumes[] = {{25, 19}, {23, 16}, {41, 14}, {6, 13}, {8, 10}, {9, 1}};
  for (auto [n, cos] : costumes) EXPECT_EQ(person(n).cosNo, cos) << n;
  for (int n = 0; n < 48; ++n) {
    const Character& c = person(n);
    EXPECT_EQ(c.money, 1000);
    EXPECT_EQ(c.hpMax, c.hp);
    // The player, person 3 and the boys have looks of their own, checked below, so the girls' hair
    // range and height table are not applied to them.
    if (n == people::player || n == 3 || c.sex == 1) continue;
    EXPECT_TRUE(c.hairNo == 14 || (c.hairNo >= 2 && c.hairNo <= 5)) << n << " wears " << c.hairNo;
    EXPECT_FLOAT_EQ(object(n).transform().localScale().x, main->sincho[n]);
  }
  const Character& boy = person(34);
  EXPECT_EQ(boy.sex, 1);
  EXPECT_EQ(boy.hairNo, 0);
  EXPECT_EQ(boy.hairColor, 1);
  EXPECT_EQ(boy.megane, 2);
  EXPECT_EQ(person(3).cosNo, 10);
  EXPECT_TRUE(person(3).rev);
  // The player dresses from the settings and keeps its scale.
  EXPECT_EQ(person(people::player).hairNo, 9);
  EXPECT_EQ(person(people::player).cosNo, 5);
  EXPECT_EQ(person(people::player).hatNo, 0);
  EXPECT_FLOAT_EQ(object(people::player).transform().localScale().x, 1);
}

TEST_F(LooksTest, StaffAndSpecialKinds) {
  dressEveryone();
  const Character& principal = person(55);
  EXPECT_EQ(principal.money, 4000);
  EXPECT_EQ(principal.inteli, 50);
  EXPECT_FLOAT_EQ(object(55).transform().localScale().x, 1.05f);
  EXPECT_EQ(person(56).cosNo, 12);
  EXPECT_FLOAT_EQ(person(64).height, 1.1f);
  EXPECT_EQ(person(64).sex, 1);
  EXPECT_EQ(Main::shopperNo, 54);
  EXPECT_EQ(Main::nurseNo, 56);
  EXPECT_EQ(Main::shopperNo2, 58);
  EXPECT_EQ(main->captainVuruzu, 69);
  EXPECT_EQ(person(69).hairNo, 22);
  EXPECT_GE(person(70).hairNo, 18);
  EXPECT_EQ(person(70).model, 3);
  EXPECT_EQ(person(63).hairNo, 26);
  EXPECT_EQ(person(65).hairNo, 34);
  EXPECT_EQ(person(68).cosNo, 3);
  EXPECT_EQ(person(66).hairColor, 2);
  EXPECT_EQ(person(59).model, 2);
  EXPECT_TRUE(person(0).playerHead);
  EXPECT_TRUE(person(0).skinRender);
}

TEST_F(LooksTest, DelinquentsTakeItemThreeOnlyWithEmptyHands) {
  engine::Templates::add("test/bat", [](engine::Scene& s) { return s.create("bat"); });
  // The bat sits at index 3 behind three empty entries, so only a lookup of item 3 can find it.
  main->gameItems = {"", "", "", "test/bat"};
  populate();
  // Person 61 is a badBoy who already holds something, while 63 is a badGirl with nothing in hand;
  // the same call must leave the first alone and arm the second.
  person(61).holdItem = world->scene.create("ownKnife");
  main->setCharaStatus(3);
  ASSERT_TRUE(person(61).holdItem);
  EXPECT_EQ(person(61).holdItem->name(), "ownKnife");
  ASSERT_TRUE(person(63).holdItem);
  EXPECT_EQ(person(63).holdItem->name(), "bat");
}

TEST_F(LooksTest, EveryStudentKeepsItsOwnChairWhenOneIsMissing) {
  populate();
  world->find("/School/ClassRoom/Chair (4)")->setActive(false);
  main->setCharaStatus(0);
  // A chair that is not found leaves an empty entry instead of shortening the list, or every later
  // student would get a neighbour's seat. Rooms hold eight chairs each, so student 13 sits in room
  // 13 / 8 = 1 at chair 13 % 8 = 5, and student 47 in room 5 at chair 7.
  ASSERT_EQ(Main::studentChair.size(), 48u);
  EXPECT_FALSE(Main::studentChair[4]);
  EXPECT_TRUE(engine::log::contains("studentChairAdd failed"));
  EXPECT_EQ(Main::studentChair[0].get(), world->find("/School/ClassRoom/Chair"));
  EXPECT_EQ(Main::studentChair[5].get(), world->find("/School/ClassRoom/Chair (5)"));
  EXPECT_EQ(Main::studentChair[13].get(), world->find("/School/ClassRoom (1)/Chair (5)"));
  EXPECT_EQ(Main::studentChair[47].get(), world->find("/School/ClassRoom (5)/Chair (7)"));
}

}  // namespace
}  // namespace test
