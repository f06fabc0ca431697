// The talk window's third button: selling to the clerk and giving to anyone else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/world/weapon.h"
#include "tests/game/ui/talk_world.h"

namespace test {
namespace {

const engine::Vec4 kYellow(1, 1, 0, 1);

// Gives -1 for a name that is not on the list. That is also the value for no wish in wantAny, so a
// misspelt food would read as wanting nothing.
int foodIndex(const Character& c, const std::string& name) {
  for (int i = 0; i < static_cast<int>(c.foods.size()); ++i)
    if (c.foods[i] == name) return i;
  return -1;
}

TEST_F(TalkWorld, TheClerkBuysWhatItCanPayFor) {
  struct Case {
    const char* item;
    bool english;
    int clerkMoney;
    bool sold;
    // The dollar text is the price divided by 100, so 50 shows as $0.5 and 100 as $1; otherwise
    // the price is shown as it is. A clerk with 99 can pay 50 for the pumpkin but not 100 for the
    // tuna.
    const char* shown;
  };
  const Case cases[] = {
      {"Pumpkin", true, 1000, true, "+$0.5"},
      {"Tuna", true, 1000, true, "+$1"},
      {"Cauldron", false, 1000, true, "+100元"},
      {"Pumpkin", false, 99, true, "+50元"},
      {"Tuna", false, 99, false, ""},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = k.english;
    Character& a = person(kA);
    Character& clerk = person(kP);
    clerk.type = kind::clerk;
    clerk.money = k.clerkMoney;
    a.money = 0;
    // Held as a Ref because the sale destroys the item: the Ref then tests as false, where a plain
    // reference would dangle.
    const engine::Ref<engine::SceneObject> item = &holding(k.item, 13);
    click(3);
    world->step();
    const int price = std::string(k.item) == "Pumpkin" ? 50 : 100;
    EXPECT_EQ(plays("coin"), 1) << k.item;
    EXPECT_EQ(plays("click"), 0) << k.item;
    EXPECT_FALSE(a.isCommunicate) << k.item;
    // A refused sale still plays the coin and ends the talk, but the money, the item and the
    // floating text show that nothing changed hands.
    if (!k.sold) {
      EXPECT_EQ(a.money, 0) << k.item;
      EXPECT_EQ(clerk.money, k.clerkMoney) << k.item;
      EXPECT_TRUE(item && a.holdItem == item) << k.item;
      EXPECT_TRUE(floating().empty()) << k.item;
      continue;
    }
    EXPECT_EQ(a.money, price) << k.item;
    EXPECT_EQ(clerk.money, k.clerkMoney - price) << k.item;
    EXPECT_FALSE(item) << k.item << " is gone";
    EXPECT_FALSE(a.holdItem) << k.item;
    EXPECT_EQ(a.isItemHave, -1) << k.item;
    EXPECT_EQ(balloon(kP), k.english ? "Thank you!\nI buy it" : "谢谢\n我买下了") << k.item;
    const auto shown = floating();
    ASSERT_EQ(shown.size(), 1u) << k.item;
    EXPECT_EQ(shown[0].text, k.shown) << k.item;
    EXPECT_EQ(shown[0].colour, kYellow) << k.item;
    EXPECT_EQ(shown[0].over, kA) << k.item;
  }
}

TEST_F(TalkWorld, APartnerWhoDislikesThePlayerTurnsTheGiftDown) {
  struct Case {
    float opinion;
    bool taken;
  };
  // An opinion of exactly 0 is still enough for the gift; only the value below it is refused.
  for (const Case k : {Case{-0.5f, false}, Case{0, true}}) {
    freshWorld();
    Character& a = person(kA);
    Character& p = person(kP);
    opinion(kP, kA) = k.opinion;
    engine::SceneObject& item = holding("Pumpkin");
    click(3);
    EXPECT_EQ(plays("click"), 1) << k.opinion;
    EXPECT_FALSE(windowShown()) << k.opinion;
    if (!k.taken) {
      EXPECT_EQ(balloon(kP), "不需要");
      // The window is closed in both cases, but a refusal leaves this flag up, whereas an accepted
      // gift clears it.
      EXPECT_TRUE(a.isCommunicate) << "the player's control opens the window again";
      EXPECT_EQ(a.holdItem.get(), &item);
      EXPECT_FALSE(p.holdItem);
      continue;
    }
    EXPECT_FALSE(a.isCommunicate);
    EXPECT_EQ(p.holdItem.get(), &item);
    EXPECT_FALSE(a.holdItem);
  }
}

TEST_F(TalkWorld, NothingToGiveOrNoHandFreeEndsQuietly) {
  freshWorld();
  Character& a = person(kA);
  click(3);
  EXPECT_FALSE(a.isCommunicate);
  EXPECT_EQ(plays("click"), 0);

  freshWorld();
  Character& p = person(kP);
  // Both places are filled, the hand and the second one, so nothing can be moved aside and the
  // gift stays with the player.
  p.holdItem = engine::Scene::current().create("apple");
  p.holdItem2 = engine::Scene::current().create("bag");
  engine::SceneObject& item = holding("Pumpkin");
  click(3);
  EXPECT_EQ(person(kA).holdItem.get(), &item);
  EXPECT_EQ(plays("click"), 0);
}

TEST_F(TalkWorld, HatsGoOnAHeadWithoutOneAndIntoTheHandOtherwise) {
  const std::string hat = main->hats.at(0);
  // 0 is a bare head, and 2 a hat already worn, which must not be replaced.
  for (int worn : {0, 2}) {
    freshWorld();
    Main::English = true;
    Character& p = person(kP);
    p.hatNo = worn;
    const float before = opinion(kP, kA);
    engine::SceneObject& item = holding(hat);
    click(3);
    EXPECT_FALSE(person(kA).holdItem) << worn;
    if (worn == 0) {
      EXPECT_EQ(p.hatNo, main->hatNo(hat));
      EXPECT_FALSE(p.holdItem);
      // The gain varies from run to run, so it is checked against a range, 15 to 34.
      EXPECT_GE(opinion(kP, kA) - before, 15);
      EXPECT_LE(opinion(kP, kA) - before, 34);
      EXPECT_FLOAT_EQ(p.talkTimer, 0) << "a worn gift keeps the conversation going";
    } else {
      EXPECT_EQ(p.hatNo, 2);
      EXPECT_EQ(p.holdItem.get(), &item);
      EXPECT_EQ(balloon(kP), "Thank you!");
      EXPECT_FLOAT_EQ(p.talkTimer, 1);
    }
  }
}

TEST_F(TalkWorld, AHeldItemMovesToTheTorsoToFreeTheHand) {
  Character& p = person(kP);
  const engine::Ref<engine::SceneObject> own = engine::Scene::current().create("apple");
  // Only the hand is taken and holdItem2 is free. The partner's own item moves there and the gift
  // takes its place in the hand.
  p.holdItem = own;
  engine::SceneObject& item = holding("cart");
  click(3);
  EXPECT_EQ(p.holdItem2, own);
  EXPECT_EQ(p.holdItem.get(), &item);
  EXPECT_EQ(balloon(kP), "好重啊");
}

TEST_F(TalkWorld, TheAnswerToAGiftFollowsWhatThePartnerWanted) {
  struct Case {
    const char* what;
    const char* wanted;  // null: nothing
    const char* given;
    const char* answer;  // after the player's given name for the chocolate
    bool wishOpen;
    // Equal bounds of 0 mean that the opinion must not move at all; 40 to 98 leaves room for a
    // varying gain.
    float from, to;  // the partner's opinion of the player
  };
  // Only the food asked for closes the wish. Another food is kept but changes neither the wish nor
  // the opinion, and chocolate pleases while the wish for cake stays open.
  const Case cases[] = {
      {"the food it asked for", "Pumpkin", "Pumpkin", "谢谢\n我就知道你会帮我", false, 40, 98},
      {"another food", "Cake", "Pumpkin", "Cake和这个不一样", true, 0, 0},
      {"chocolate", "Cake", "choco", "\n巧克力\n谢谢！", true, 40, 98},
      {"a textbook to a teacher", nullptr, "bag", "你不\n需要\n课本吗？", false, 0, 0},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& p = person(kP);
    if (std::string(k.given) == "bag") p.type = kind::classTeacher;
    p.wantAny = k.wanted ? foodIndex(p, k.wanted) : -1;
    const float before = opinion(kP, kA);
    engine::SceneObject& item = holding(k.given, 7);
    click(3);
    const std::string answer = std::string(k.given) == "choco" ? main->getLname(kA) + k.answer : std::string(k.answer);
    EXPECT_EQ(balloon(kP), answer) << k.what;
    EXPECT_EQ(p.holdItem.get(), &item) << k.what;
    // The 7 given to holding travels with the item: the partner now has it and the player is back
    // to -1, an empty hand.
    EXPECT_EQ(p.isItemHave, 7) << k.what;
    EXPECT_FALSE(person(kA).holdItem) << k.what;
    EXPECT_EQ(person(kA).isItemHave, -1) << k.what;
    EXPECT_EQ(p.wantAny != -1, k.wishOpen) << k.what;
    EXPECT_GE(opinion(kP, kA) - before, k.from) << k.what;
    EXPECT_LE(opinion(kP, kA) - before, k.to) << k.what;
  }
}

TEST_F(TalkWorld, AFoodGivenUnaskedIsEatenAndPleasesTheHungry) {
  // One value on each side of 50, above which an unasked meal raises the opinion.
  for (float hunger : {20.0f, 80.0f}) {
    freshWorld();
    Character& p = person(kP);
    p.hungry = hunger;
    const float before = opinion(kP, kA);
    holding("Pumpkin");
    click(3);
    EXPECT_EQ(balloon(kP), "谢谢") << hunger;
    const float gain = opinion(kP, kA) - before;
    if (hunger > 50) {
      EXPECT_GE(gain, 20) << hunger;
      EXPECT_LE(gain, 49) << hunger;
    } else {
      EXPECT_FLOAT_EQ(gain, 0) << hunger;
    }
    world->step(35);  // the bite comes a second later
    // A bite takes off 50 but does not go below 0: 80 becomes 30, and 20 becomes 0. The margin of
    // 1 allows for hunger changing during the 35 steps.
    EXPECT_NEAR(p.hungry, std::max(hunger - 50, 0.f), 1) << hunger;
  }
}

TEST_F(TalkWorld, GivingABombOrAMineArmsIt) {
  for (const char* name : {"TimeBomb", "BigTimeBomb", "Mine", "BigMine"}) {
    freshWorld();
    engine::SceneObject& item = holding(name);
    // Each item gets both components, so the item's name alone has to decide which of them is
    // armed.
    auto* bomb = item.addComponent<TimeBomb>();
    auto* mine = item.addComponent<Mime>();
    click(3);
    const bool isMine = std::string(name).find("Mine") != std::string::npos;
    EXPECT_EQ(bomb->trigger, !isMine) << name;
    EXPECT_EQ(mine->trigger, isMine) << name;
  }
}

TEST_F(TalkWorld, AnAimedGunGoesOverWithItsRounds) {
  Character& a = person(kA);
  Character& p = person(kP);
  engine::SceneObject& gun = holding("Pistol", 101);
  auto* w = gun.addComponent<weapon>();
  // Different numbers for the two, so a mix-up would show: the 5 bullets must arrive in the
  // partner's reload and the 2 in its magazine.
  w->bullets = 5;
  w->magazine = 2;
  auto muzzle = engine::Scene::current().create("gunFire");
  muzzle->transform().setParent(&gun.transform(), false);
  // The player has to be aiming before the gift, or the later check that the aim is off would
  // prove nothing.
  a.AimWeaponOn();
  ASSERT_TRUE(main->isGunUse);
  click(3);
  EXPECT_FALSE(main->isGunUse) << "the player's aim is off";
  EXPECT_EQ(p.gunfire, muzzle);
  EXPECT_EQ(p.reload, 5);
  EXPECT_EQ(p.magazine, 2);
  EXPECT_EQ(p.holdItem.get(), &gun);
}

}  // namespace
}  // namespace test
