/*
 * Checks the two lookups that item names go through: the director turns a name into a numeric
 * code, and the name singleton turns it into the text shown to the player. Both are driven from
 * tables of exact spellings, with near misses beside them, and then compared with the three
 * catalogue lists. An unknown name gives -1 from the first lookup and comes back unchanged from
 * the second, so a missing entry shows up as a value and not as an error.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/director/main.h"
#include "game/items/item_catalogue.h"
#include "game/items/item_name.h"

namespace {

// In this table food codes start at 0, weapon codes at 100 and the remaining items at 200.
// Matching is exact, so "chair" is 101 but "Chair" is 202, while "cola" and " Cola" give -1.
TEST(ItemCodes, DirectorListsGiveCatalogueCodes) {
  const Main main;
  const struct {
    const char* name;
    int code;
  } table[] = {
      {"Cola", 0},       {"Pumpkin", 12}, {"medicine", 13},
      {"bag", 14},       {"Sword", 100},  {"chair", 101},
      {"trashbox", 120}, {"notepc", 125}, {"vaulting horse", 200},
      {"item", 201},     {"Chair", 202},  {"trashcan", -1},
      {"UZI", -1},       {"Tuna", -1},    {"cola", -1},
      {"", -1},          {" Cola", -1},
  };
  for (const auto& row : table) EXPECT_EQ(main.getItemNo(row.name), row.code) << row.name;
}

TEST(ItemCodes, ShortListsAgreeWithTheCatalogueButForBagAndTrashbox) {
  const Main main;
  const auto& foods = item_catalogue::foods();
  const auto& weapons = item_catalogue::weapons();
  for (size_t i = 0; i < main.foods.size(); ++i) {
    // Entries are compared by position, so inserting a name in the middle of one list and not the
    // other breaks every later index.
    if (main.foods[i] != "bag") {
      EXPECT_EQ(foods.at(i), main.foods[i]);
    }
  }
  for (size_t i = 0; i < main.weapons.size(); ++i) {
    if (main.weapons[i] != "trashbox") {
      EXPECT_EQ(weapons.at(i), main.weapons[i]);
    }
  }
  EXPECT_EQ(item_catalogue::foods().size(), 56u);
  EXPECT_EQ(item_catalogue::weapons().size(), 72u);
  EXPECT_EQ(item_catalogue::items().size(), 51u);
}

TEST(ItemNames, DisplayNamesByExactName) {
  const ItemName& names = ItemName::Instance();
  const struct {
    const char* name;
    const char* shown;
  } table[] = {
      {"Cake", "蛋糕"},           {"cake", "蛋糕"},        {"Waffle", "华夫饼"},
      {"waffle", "华夫饼干"},     {"tomato", "西红柿"},    {"tomatoe", "西红柿"},
      {"water_bottle", "水瓶"},   {" water_bottle", "水"}, {"toycraw2", "ToyCraw 2"},
      {"precra", "Precra"},       {"wct", "WCT"},          {"Ak-47", "AK-47步枪"},
      {"vaulting horse", "跳马"}, {"Beer", "啤酒"},        {"Dynamite", "炸药"},
      {"kanran", "看板"},         {"bullets", "bullets"},  {"Bike", "Bike"},
      {"CAKE", "CAKE"},           {"Cake ", "Cake "},      {"", ""},
  };
  for (const auto& row : table) EXPECT_EQ(names.GetName(row.name), row.shown) << row.name;
}

// "Bike" is translated here but comes back unchanged from GetName, and "Cake" does the reverse.
TEST(ItemNames, VehicleNamesAreTheirOwnMap) {
  const ItemName& names = ItemName::Instance();
  const struct {
    const char* name;
    const char* shown;
  } table[] = {
      {"Bike", "自行车"},    {"Car", "汽车"},     {"mountine_bike2", "山地自行车2"},
      {"yacht", "游艇"},     {"Heli", "直升机"},  {"Jeep", "吉普车"},
      {"OpenCar", "敞篷车"}, {"Vespa", "摩托车"}, {"Cake", "Cake"},
      {"bike", "bike"},
  };
  for (const auto& row : table) EXPECT_EQ(names.GetName2(row.name), row.shown) << row.name;
}

TEST(ItemNames, EveryCatalogueNameHasADisplayName) {
  const ItemName& names = ItemName::Instance();
  std::set<std::string> distinct;
  for (const auto* list : {&item_catalogue::foods(), &item_catalogue::weapons(), &item_catalogue::items()})
    for (const std::string& n : *list) {
      distinct.insert(n);
      // An untranslated name is returned as it is, so getting the key back means that the entry is
      // missing.
      EXPECT_NE(names.GetName(n), n) << n;
      EXPECT_EQ(names.GetName2(n), n) << n;
    }
  // The lists hold 56 + 72 + 51 = 179 entries, so exactly one name occurs twice.
  EXPECT_EQ(distinct.size(), 178u);
}

}  // namespace
