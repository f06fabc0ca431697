/*
 * Pins the contents of the director's built-in tables and the starting values of its stored
 * records. Shared tables are read through Main itself, while the others come from a Main made
 * inside the test that reads them. The look tables are flat: a person number times two or three
 * finds the row, and the numbers found there index the name tables. Most size checks use ASSERT,
 * so a table that came out short ends the test before an element past its end is read. The last
 * test writes records as JSON and compares the member names, which fixes the order of the stored
 * fields.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/record.h"
#include "game/director/main.h"

namespace {

// Position of the first element equal to v, or -1 when there is none. T is deduced from both
// arguments and must come out the same, which is why the callers wrap their literals in
// std::string.
template <class T>
int indexOf(const std::vector<T>& table, const T& v) {
  auto it = std::find(table.begin(), table.end(), v);
  return it == table.end() ? -1 : static_cast<int>(it - table.begin());
}

// These are statics read without making a Main, so the expectations also rest on no earlier test
// in the same process having left a changed value behind.
TEST(DirectorTables, SharedStaticsStartAtTheirValues) {
  EXPECT_EQ(Main::classMax, 6);
  EXPECT_EQ(Main::classStudentMax, 8);
  EXPECT_EQ(Main::TeacherStartNo, 48);
  EXPECT_EQ(Main::classMax + Main::TeacherStartNo + 1, 55);  // the principal
  EXPECT_EQ(Main::ZombieSpawn, 1);
  EXPECT_EQ(Main::speed2, 1.0f);
  EXPECT_EQ(Main::speed3, 1.0f);
  EXPECT_EQ(Main::speed4, 1.0f);
  EXPECT_TRUE(Main::BloodOk);
  EXPECT_FALSE(Main::Auto);
  EXPECT_FALSE(Main::AdFlag);
}

TEST(DirectorTables, NameTablesHoldTheirSizesAndTellingRows) {
  ASSERT_EQ(Main::fnames.size(), 303u);
  ASSERT_EQ(Main::fnamesE.size(), 303u);
  ASSERT_EQ(Main::lnames.size(), 246u);
  ASSERT_EQ(Main::lnamesE.size(), 246u);
  struct Row {
    const std::vector<std::string>& chinese;
    const std::vector<std::string>& english;
    int index;
    const char* zh;
    const char* en;
  };
  // Rows 6 and 8 share the Chinese text 明 but differ in English, Akari and Akira. A name is
  // therefore identified by its index, which must mean the same row in both languages, and not by
  // its Chinese text.
  const Row rows[] = {
      {Main::fnames, Main::fnamesE, 0, "三上", "Mikami"},     {Main::fnames, Main::fnamesE, 23, "伊东", "Zuzu"},
      {Main::fnames, Main::fnamesE, 156, "松原", "matubara"}, {Main::fnames, Main::fnamesE, 170, "桐谷", "Kiritani"},
      {Main::fnames, Main::fnamesE, 300, "黑田", "Kuroda"},   {Main::lnames, Main::lnamesE, 0, "爱", "Ai"},
      {Main::lnames, Main::lnamesE, 6, "明", "Akari"},        {Main::lnames, Main::lnamesE, 8, "明", "Akira"},
      {Main::lnames, Main::lnamesE, 103, "友香", "Zizade"},   {Main::lnames, Main::lnamesE, 207, "优美", "Yuhmi"},
      {Main::lnames, Main::lnamesE, 243, "若", "Waka"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.chinese[r.index], r.zh) << r.index;
    EXPECT_EQ(r.english[r.index], r.en) << r.index;
  }
  // The size checks would not notice a blank row, since an empty string still counts as an
  // element.
  for (const auto* table : {&Main::fnames, &Main::fnamesE, &Main::lnames, &Main::lnamesE})
    EXPECT_EQ(std::count(table->begin(), table->end(), ""), 0);
}

// An item's code is its position in the list, so inserting or moving an entry changes the codes
// behind it. Checking the last entry of foods, weapons and items catches such a shift.
TEST(DirectorTables, ItemListsGiveCodesAndHatNumbers) {
  Main main;
  EXPECT_EQ(main.foods.size(), 15u);
  EXPECT_EQ(main.weapons.size(), 26u);
  EXPECT_EQ(main.items.size(), 3u);
  ASSERT_EQ(main.hats.size(), 15u);
  EXPECT_EQ(indexOf(main.foods, std::string("fish")), 10);
  EXPECT_EQ(indexOf(main.foods, std::string("bag")), 14);
  EXPECT_EQ(indexOf(main.weapons, std::string("Sword")), 0);
  EXPECT_EQ(indexOf(main.weapons, std::string("notepc")), 25);
  EXPECT_EQ(indexOf(main.items, std::string("Chair")), 2);
  EXPECT_EQ(indexOf(main.foods, std::string("Sword")), -1);
  // Hat numbers are one more than the index: ArmyHat at 0 gives 1 and Rin_hat at 14 gives 15. A
  // name that is not in the list would give -1 + 1 = 0, which is no hat's number.
  EXPECT_EQ(indexOf(main.hats, std::string("ArmyHat")) + 1, 1);
  EXPECT_EQ(indexOf(main.hats, std::string("Rin_hat")) + 1, 15);
}

TEST(DirectorTables, WeekdaysAndHelpTips) {
  Main main;
  ASSERT_EQ(main.weekly.size(), 7u);
  EXPECT_EQ(main.weekly[0], "周一");
  EXPECT_EQ(main.weekly[6], "周日");
  EXPECT_EQ(main.weeklyE[0], "Mon");
  EXPECT_EQ(main.weeklyE[6], "Sun");

  ASSERT_EQ(main.help.size(), 81u);
  EXPECT_EQ(main.help[0], "伊藤智子的教室在二楼正门侧的尽头");
  EXPECT_EQ(main.help[80], "可以用盾牌防御Vuruzu的枪击");
  ASSERT_EQ(main.helpE.size(), 60u);
  EXPECT_EQ(main.helpE[2], "'(R)fly' keeps pushing and fly keep raising ");
  EXPECT_EQ(main.helpE[59], "Give a pistol to a classmate, She/He will attack the zombies");
  ASSERT_EQ(main.HelpSpa.size(), 59u);
  EXPECT_EQ(main.HelpSpa[58], "Si le das una bebida o dulce al empleado de la tienda, te dara $0.5");
  ASSERT_EQ(main.help_iOS.size(), 37u);
  EXPECT_EQ(main.help_iOS[36], "游戏の動きが遅いときは、qualityをLOWにすると改善される");

  // The iOS tables are rows of the others with the sale prices replaced.
  ASSERT_EQ(main.helpE_iOS.size(), 41u);
  // The row numbers drift apart, from 6 against 9 to 40 against 59, because the shorter table
  // leaves rows out along the way. An index into one table cannot be used in the other.
  EXPECT_EQ(main.helpE_iOS[6], main.helpE[9]);
  EXPECT_EQ(main.helpE_iOS[10], main.helpE[17]);
  EXPECT_EQ(main.helpE_iOS[33], main.helpE[50]);
  EXPECT_EQ(main.helpE_iOS[34], "Pumpkin gets $0.5 when handed to the shop clerk at the shop");
  EXPECT_EQ(main.helpE_iOS[40], main.helpE[59]);
  ASSERT_EQ(main.HelpSpa_iOS.size(), 55u);
  EXPECT_EQ(main.HelpSpa_iOS[7], main.HelpSpa[8]);
  EXPECT_EQ(main.HelpSpa_iOS[20], main.HelpSpa[24]);
  EXPECT_EQ(main.HelpSpa_iOS[49], "Si vendes una calabaza, ganas $0.5");
  EXPECT_EQ(main.HelpSpa_iOS[54], main.HelpSpa[58]);
}

TEST(DirectorTables, MissionTripletsAndEmptyMissions) {
  Main main;
  ASSERT_EQ(main.missionJ.size(), 75u);
  ASSERT_EQ(main.missionE.size(), 75u);
  EXPECT_EQ(main.missionMax, 30);
  EXPECT_EQ(main.missionJ[0], "坐到自己的座位上");
  EXPECT_EQ(main.missionE[0], "Sitdown my seat");
  EXPECT_EQ(main.missionJ[36], "在没人看到的情况下杀死1个人");
  for (const auto* table : {&main.missionJ, &main.missionE}) {
    // A mission takes three strings, so mission 24 starts at 72 and its two numbers sit at 73 and
    // 74, the last places of the 75. They are kept as text and have to agree in both languages.
    EXPECT_EQ((*table)[24 * 3 + 1], "3000");
    EXPECT_EQ((*table)[24 * 3 + 2], "30");
    EXPECT_EQ((*table)[5 * 3 + 1], "1000");
  }
  EXPECT_EQ(std::stoi(main.missionJ[24 * 3 + 1]) / 100, 30);  // thirty dollars in English
  for (int n : {15, 17, 20}) EXPECT_EQ(main.missionE[n * 3], "") << n;
  // Index 60 is mission 20 and index 45 is mission 15. Both have an empty English text, but here
  // mission 20 holds the word "empty", so comparing with an empty string does not find it in this
  // table.
  EXPECT_EQ(main.missionJ[60], "empty");
  EXPECT_EQ(main.missionJ[45], "");
}

TEST(DirectorTables, PopulationLooksByPersonNumber) {
  Main main;
  // 118 is 2 * 59 and 177 is 3 * 59, so these three tables cover persons 0 to 58. hairNo goes on
  // to person 62, and sincho stops at 47.
  ASSERT_EQ(main.nameNo.size(), 118u);
  ASSERT_EQ(main.hairEyeColor.size(), 118u);
  ASSERT_EQ(main.revMeganeClubNo.size(), 177u);
  ASSERT_EQ(main.hairNo.size(), 63u);
  ASSERT_EQ(main.sincho.size(), 48u);

  struct Person {
    int n, family, given, style, hair, eye, mirrored, glasses, club;
  };
  const Person people[] = {
      {0, 290, 235, 30, 3, 4, 0, 0, 0},  {1, 252, 108, 2, 7, 2, 0, 1, 3},    {2, 23, 103, 0, 0, 0, 0, 0, 0},
      {4, 112, 80, 29, 1, 4, 0, 0, 110}, {39, 206, 71, 25, 1, 4, 1, 0, 103}, {47, 100, 172, 17, 11, 4, 0, 0, 0},
      {55, 70, 50, 2, 7, 1, 0, 1, 0},    {58, 12, 119, 6, 1, 4, 1, 0, 0},
  };
  // Person 2, for example, reads nameNo[4] = 23 and nameNo[5] = 103, which the name tables turn
  // into 伊东 and 友香.
  for (const Person& p : people) {
    EXPECT_EQ(main.nameNo[2 * p.n], p.family) << p.n;
    EXPECT_EQ(main.nameNo[2 * p.n + 1], p.given) << p.n;
    EXPECT_EQ(main.hairNo[p.n], p.style) << p.n;
    EXPECT_EQ(main.hairEyeColor[2 * p.n], p.hair) << p.n;
    EXPECT_EQ(main.hairEyeColor[2 * p.n + 1], p.eye) << p.n;
    EXPECT_EQ(main.revMeganeClubNo[3 * p.n], p.mirrored) << p.n;
    EXPECT_EQ(main.revMeganeClubNo[3 * p.n + 1], p.glasses) << p.n;
    EXPECT_EQ(main.revMeganeClubNo[3 * p.n + 2], p.club) << p.n;
  }
  EXPECT_EQ(Main::fnames[main.nameNo[2 * 56]], "黑田");
  EXPECT_EQ(Main::lnamesE[main.nameNo[2 * 0 + 1]], "Rina");
  EXPECT_EQ(main.sincho[0], 0.9546793f);
  EXPECT_EQ(main.sincho[2], 1.0f);
  EXPECT_EQ(main.sincho[47], 1.043385f);
  for (int n = 59; n < 63; ++n) EXPECT_EQ(main.hairNo[n], 0);
}

TEST(DirectorTables, EachDirectorStartsFromFreshTablesAndValues) {
  {
    // The first director is changed and destroyed before the second is made, so a table shared
    // between directors would show the change below.
    Main first;
    first.missionJ[36] = "1";
    first.kujiPrize = 5;
  }
  Main second;
  EXPECT_EQ(second.missionJ[36], "在没人看到的情况下杀死1个人");
  EXPECT_EQ(second.kujiPrize, 10000);
  EXPECT_EQ(second.pitcherNo, -1);
  EXPECT_EQ(second.clothes, -1);
  EXPECT_EQ(second.clothes2, -1);
  EXPECT_EQ(second.barber, -1);
  EXPECT_EQ(second.barber2, -1);
  EXPECT_EQ(second.playerNo, 2);
  EXPECT_EQ(second.cosNoMax, 48);
  EXPECT_EQ(second.cosNoMax1, 50);
  EXPECT_EQ(second.cameraDistance, 4.0f);
  EXPECT_EQ(second.colorRed + second.colorGreen + second.colorBlue, 3.0f);
  EXPECT_EQ(second.ScolorRed + second.ScolorGreen + second.ScolorBlue, 3.0f);
  EXPECT_FALSE(second.p1);
  EXPECT_FALSE(second.p1b);
}

// Member names of a record's stored text, in order.
std::vector<std::string> members(const std::string& text) {
  // One pass over the text without building a JSON tree, so the order is the one written. The last
  // string read waits in current, and a colon at depth 1 shows that it was a member name.
  // {"a":{"b":1},"c":2} gives a and c, because the colon after b is at depth 2.
  std::vector<std::string> names;
  int depth = 0;
  bool inString = false;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character too, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"')
        inString = false;
      else
        current += c;
      // Colons and brackets inside a string, as in a stored URL, must not reach the depth count or
      // be taken for structure.
      continue;
    }
    if (c == '"') {
      inString = true;
      current.clear();
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == ':' && depth == 1) {
      // A string value also passes through current, but a comma or a closing bracket follows it,
      // so it is not recorded.
      names.push_back(current);
    }
  }
  return names;
}

TEST(StoredRecords, FieldsInDeclarationOrderWithTheirDefaults) {
  Main::envData env;
  std::vector<std::string> envFields = members(engine::json::write(env));
  ASSERT_EQ(envFields.size(), 58u);
  EXPECT_EQ(envFields.front(), "uuid");
  EXPECT_EQ(envFields[46], "studentMax");
  EXPECT_EQ(envFields.back(), "serviceUrl");
  EXPECT_EQ(env.uuid.size(), 36u);
  // The identity is drawn anew for each default record, so two default envData never serve as
  // equal values in a comparison.
  EXPECT_NE(env.uuid, Main::envData{}.uuid);
  EXPECT_EQ(env.email.size(), 70u);
  EXPECT_EQ(env.lockItem.size(), 100u);
  EXPECT_EQ(env.hairR, -1.0f);

  Main::user slot;
  std::vector<std::string> slotFields = members(engine::json::write(slot));
  ASSERT_EQ(slotFields.size(), 21u);
  EXPECT_EQ(slotFields[7], "reputation");
  // 4900 is 70 * 70, the square of the length that email and hatNo have.
  EXPECT_EQ(slot.reputation.size(), 4900u);
  EXPECT_EQ(slot.lover[69], -1);
  EXPECT_EQ(members(engine::json::write(Main::missionData{})), (std::vector<std::string>{"GP", "locked"}));
  EXPECT_EQ(Main::missionData{}.locked.size(), 50u);
  EXPECT_EQ(Main::user2{}.hatNo.size(), 70u);
}

}  // namespace
