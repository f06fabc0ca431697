/*
 * Checks that things worn on the head end up as direct children of the head bone, both for the
 * populated cast and for the player dressed from saved numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

class WornAtStart : public PopulationTest {};

TEST_F(WornAtStart, PeopleWearWhatTheirLooksSayOnTheirHeads) {
  populate();
  main->setCharaStatus(0);
  world->step(2);
  struct Row {
    int no;
    const char* worn;
  };
  // Person 65 is listed twice because two things are worn at once, and neither may replace the
  // other.
  const Row table[] = {{56, "nurseHat"},    {69, "Soldier_helmet"}, {70, "Soldier_helmet"}, {68, "Tsuyu_hat"},
                       {59, "Hairband"},    {60, "Hairband"},       {66, "Hairband"},       {63, "healthMask"},
                       {65, "healthMask2"}, {65, "ribbon 5"}};
  for (const Row& row : table) {
    SCOPED_TRACE(std::to_string(row.no) + " " + row.worn);
    const engine::SceneObject* ob = engine::findDeepByName(&object(row.no), row.worn);
    ASSERT_NE(ob, nullptr);
    ASSERT_TRUE(person(row.no).playerHead);
    // The search covers the whole body, so the parent is compared too: a hat hanging from a hand
    // would also be found.
    EXPECT_EQ(ob->parent(), person(row.no).playerHead.get());
  }
}

TEST_F(WornAtStart, ThePlayerPutsOnTheSavedHatAndCatEars) {
  Character* player = Main::personAt(people::player);
  ASSERT_TRUE(player);
  // Both numbers must be set before the dressing call: 8 gives "Hat" and 2 gives "Neko02".
  player->hatNo = 8;
  player->nekoMimi = 2;
  main->dressPlayerForTopMenu();
  for (const char* worn : {"Hat", "Neko02"}) {
    SCOPED_TRACE(worn);
    const engine::SceneObject* ob = engine::findDeepByName(&object(people::player), worn);
    ASSERT_NE(ob, nullptr);
    EXPECT_EQ(ob->parent()->name(), "Head");
  }
}

}  // namespace
}  // namespace test
