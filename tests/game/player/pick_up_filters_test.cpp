// Which objects in the player's reach the pick-up situations leave to their own prompts, and which are
// loose foods.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"
#include "game/vocab/tags.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// Checks two yes-or-no answers about the object in pickupItemObj, which the fixture creates by
// name and tag and hands to the player. noPickup() is true when the object is neither a fixture
// nor cafe food, so true leaves it to the ordinary pick-up, and noPickupItem() is true for a loose
// food.
class PickUpFilters : public PlayerWorld {
 protected:
  Character& reaching(const std::string& name, const std::string& tag = "") {
    Character& p = *player();
    auto ob = world->scene.create(name);
    if (!tag.empty()) ob->setTag(tag);
    p.pickupItemObj = ob;
    return p;
  }
};

TEST_F(PickUpFilters, FixturesAndCafeFoodAreNotPickedUp) {
  const struct {
    const char* name;
    const char* tag;
    bool pickUp, looseFood;
  } cases[] = {
      {"chair01", "", false, false},
      {"wait3", "", false, false},
      {"0door", "", false, false},
      {"toycraw3", "", false, false},
      {"item", "", false, false},
      {"Bat", "", true, false},
      {"chair01 ", "", true, false},
      {"Cola", tags::cafeFood, false, false},
      {"Onigiri", tags::cafeFood, false, true},
      {"banana", "", true, true},
      {"IceCream", "", true, true},
      {"Watermelon", "", true, true},
      {"Banana", "", true, false},
  };
  // Names are matched exactly: the trailing blank frees "chair01 " and the capital B keeps
  // "Banana" from being a food. The answers are independent: the tagged Onigiri is cafe food and a
  // loose food too.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " tagged '" + c.tag + "'");
    Character& p = reaching(c.name, c.tag);
    EXPECT_EQ(p.noPickup(), c.pickUp);
    EXPECT_EQ(p.noPickupItem(), c.looseFood);
  }
}

TEST_F(PickUpFilters, NothingInReachIsNoFixtureAndNoFood) {
  Character& p = *player();
  p.pickupItemObj = nullptr;
  EXPECT_TRUE(p.noPickup());
  EXPECT_FALSE(p.noPickupItem());
}

}  // namespace
}  // namespace test
