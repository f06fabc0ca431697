/*
 * Checks the full, given and family names that one person gets for another, in English and
 * Chinese. A name comes from table entries drawn for the person, unless something replaces it: a
 * mask, a name typed by the user, a fixed name or a label for the kind. The tests set these up one
 * on top of another to show which wins. The language is a global flag, so it must be set before
 * each lookup.
 */
#include <functional>
#include <string>

#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

class NamesTest : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    populate(3);
    // The names typed by the user are reached through the viewer's main, so without this the
    // viewers would see only table names.
    for (int n = 0; n < 3; ++n) person(n).main = main;
    // fname is the entry of the family name and lname that of the given name: 23 gives "Zuzu" and
    // 103 gives "Zizade". English puts the given name first, Chinese the family name.
    player().fname = 23;
    player().lname = 103;
  }
  Character& player() { return person(people::player); }
  // Both languages of the name person `who` sees for person `no`.
  std::pair<std::string, std::string> names(int no, int who = 0) {
    // Leaves the language at Chinese when it returns.
    Main::English = true;
    std::string en = person(who).getName(no);
    Main::English = false;
    return {en, person(who).getName(no)};
  }
  void wear(int no, const char* name) { person(no).holdItem2 = world->scene.create(name); }
};

// Each step adds a stronger source of the name without removing the last: the table, then the
// boy's own name, then the typed name, then the mask.
TEST_F(NamesTest, PlayerNameByLookChoiceAndMask) {
  EXPECT_EQ(names(2), std::make_pair(std::string("Zizade Zuzu"), std::string("伊东友香")));
  player().sex = 1;
  EXPECT_EQ(names(2), std::make_pair(std::string("Satoshi Zuzu"), std::string("伊藤 智")));
  main->env1.userName = "Mika";
  EXPECT_EQ(names(2), std::make_pair(std::string("Mika"), std::string("Mika")));
  // A person who does not yet know its director sees the table name.
  person(1).main = nullptr;
  EXPECT_EQ(names(2, 1).second, "伊藤 智");
  wear(2, "Anbumask2");
  EXPECT_EQ(names(2), std::make_pair(std::string("Unknown"), std::string("不明")));
}

TEST_F(NamesTest, LoverNameOnlyWhileChosenAndNotMasked) {
  player().lover = 1;
  // Being the lover is not enough; the name changes only once loverName has been filled in.
  EXPECT_NE(names(1).first, "Dear");
  main->env1.loverName = "Dear";
  EXPECT_EQ(names(1), std::make_pair(std::string("Dear"), std::string("Dear")));
  wear(1, "Anbumask");
  EXPECT_EQ(names(1).second, "不明");
}

TEST_F(NamesTest, TableNamesFixedNamesAndKindLabels) {
  person(0).fname = 290;
  person(0).lname = 235;
  EXPECT_EQ(names(0), std::make_pair(std::string("Rina Ii"), std::string("饭理菜")));
  struct Case {
    int type;
    const char* english;
    const char* chinese;
  };
  const Case cases[] = {{kind::vuruzu, "Vuruzu", "Vuruzu"},      {kind::zombieVuruzu, "Vuruzu", "Vuruzu"},
                        {kind::naoko, "Naoko", "Naoko"},         {kind::badBoy, "Bad boy", "不良"},
                        {kind::zombieBadBoy, "Bad boy", "不良"}, {kind::badGirl, "Bad girl", "女不良"},
                        {kind::divaz, "Divaz", "灵梦"},          {kind::zombieDivaz, "Divaz", "灵梦"}};
  for (const Case& c : cases) {
    // The drawn entries stay as they were, so these kinds show their label whatever was drawn.
    person(1).type = c.type;
    EXPECT_EQ(names(1), std::make_pair(std::string(c.english), std::string(c.chinese))) << c.type;
  }
  // A spawned zombie has no name draw of its own: entry 0 of both tables.
  person(1).type = kind::zombieMan;
  person(1).fname = person(1).lname = 0;
  EXPECT_EQ(names(1), std::make_pair(std::string("Ai Mikami"), std::string("三上爱")));
}

TEST_F(NamesTest, FixedGivenNamesAndEmptySlots) {
  populate(8);
  Main::English = true;
  EXPECT_EQ(person(0).getLname(7), "Sora");
  Main::English = false;
  EXPECT_EQ(person(0).getLname(7), "空");
  // The Chinese full name joins the family name from the table and the fixed given name without a
  // space.
  EXPECT_EQ(person(0).getName(7), Main::fnames[person(7).fname] + "空");
  // An emptied slot and a number past the end both give an empty name.
  Main::chcc[5] = nullptr;
  EXPECT_EQ(person(0).getName(5), "");
  EXPECT_EQ(person(0).getName(99), "");
  EXPECT_EQ(main->getFname(7), Main::fnames[person(7).fname]);
}

TEST_F(NamesTest, GivenAndFamilyNamesInBothLanguages) {
  struct Case {
    const char* what;
    int no;
    std::function<void()> setUp;
    const char* given[2];   // English, Chinese
    const char* family[2];  // "" for the table's entry
  };
  // The setups look people up when they run and hold no references, since each row replaces the
  // world. Several fixed names are the same in both languages, while others, such as the boy
  // player's, differ.
  const Case cases[] = {
      {"fixed given name", 14, [] {}, {"Asato", "朝人"}, {"", ""}},
      {"the police", 1, [this] { person(1).type = kind::vuruzu; }, {"樱花", "樱花"}, {"樱花", "樱花"}},
      {"Naoko", 1, [this] { person(1).type = kind::zombieNaoko; }, {"直子", "直子"}, {"直子", "直子"}},
      {"the lover's chosen name",
       1,
       [this] {
         player().lover = 1;
         main->env1.loverName = "Dear";
       },
       {"Dear", "Dear"},
       {"Dear", "Dear"}},
      {"the masked player", 2, [this] { wear(2, "Anbumask2"); }, {"Unknown", "不明"}, {"Unknown", "不明"}},
      {"the boy player", 2, [this] { player().sex = 1; }, {"Satoshi", "智"}, {"Zuzu", "伊藤"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    populate(15);
    for (int n = 0; n < 15; ++n) person(n).main = main;
    person(14).lname = 3;  // a fixed name holds whatever was drawn
    c.setUp();
    for (int lang = 0; lang < 2; ++lang) {
      Main::English = lang == 0;
      // An empty family entry in the row means that the name is expected from the table of the
      // current language.
      const std::string family =
          *c.family[lang] ? c.family[lang] : (Main::English ? Main::fnamesE : Main::fnames)[person(c.no).fname];
      EXPECT_EQ(person(0).getLname(c.no), c.given[lang]);
      EXPECT_EQ(person(0).getFname(c.no), family);
    }
  }
  // The girl player with no typed name takes both names from the tables.
  freshWorld();
  populate(3);
  Main::English = false;
  // The expected names are read through the player's current entries, so the check holds whatever
  // numbers were drawn.
  EXPECT_EQ(person(0).getLname(2), Main::lnames[player().lname]);
  EXPECT_EQ(person(0).getFname(2), Main::fnames[player().fname]);
}

}  // namespace
}  // namespace test
