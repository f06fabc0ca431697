// Eating and drinking: a computer-driven person's meal from its hand, and the player's meals and drinks.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "game/world/tray.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using st = Character::st;

// Each test starts one eating routine on a person with known needs, then steps the world to just
// before or just after a moment of the meal and compares the needs, the hand and the balloon with
// the starting values.
class Eating : public test::RoutineWorld {
 protected:
  // The flag is static and outlives the world, so a player's death by pumpkin would otherwise
  // leave the game over for the next test.
  void dropWorld() override {
    Main::isGameOver = false;
    RoutineWorld::dropWorld();
  }

  // A person of that number with its needs set and the item in its right hand.
  Character* eater(int no, const std::string& item, int type = kind::student) {
    Character* c = person(no, type);
    // The tests count from these values: hunger still near 30 means that nothing was eaten, and 50
    // leaves room for a gain in power and health below the limit of 100.
    c->hungry = 30;
    c->power = 50;
    c->hp = 50;
    c->hpMax = 100;
    c->urine = 0;
    c->emotion = 0;
    giveAnimator(c);
    hold(c, item);
    return c;
  }
  engine::SceneObject* hold(Character* c, const std::string& item) {
    // An empty name stands for an empty hand: nothing is created and holdItem stays as it was.
    if (item.empty()) return nullptr;
    auto made = world->scene.create(item);
    made->transform().setParent(&c->transform(), false);
    c->holdItem = made;
    c->isItemHave = 0;
    return made.get();
  }
  // The player at the item window, about to eat or drink what it holds.
  Character* player(const std::string& item) {
    Character* c = eater(people::player, item);
    c->itemWindow = true;
    if (auto panel = world->find("/Canvas/Game/Panel")) c->PanelImage = panel->getComponent<engine::ui::Image>();
    // The panel is switched on here so that eatingClosed can see the routine switch it off; in a
    // scene without the panel that part of the check passes by itself.
    if (c->PanelImage) c->PanelImage->setEnabled(true);
    return c;
  }
  static bool eatingClosed(const Character* c) {
    return !c->isStateEat && !c->itemWindow && (!c->PanelImage || !c->PanelImage->enabled());
  }
};

TEST_F(Eating, AMealFillsWithinTheLimitsAndTheFoodGoesAtTheEnd) {
  struct Case {
    const char* food;
    float hungry, power, hp, urine;  // before; the urine after
    float hungryAfter, powerAfter, hpAfter, urineAfter;
  };
  // Food takes 50 off hunger and adds 30 to power and health, held between 0 and the maximum:
  // hunger 30 ends at 0 and 70 at 20, while power 90 and health 95 both stop at 100. Cola adds 20
  // to the bladder too, 5 to 25.
  const Case cases[] = {
      {"Cake", 30, 50, 50, 0, 0, 80, 80, 0},
      {"Cake", 70, 90, 95, 0, 20, 100, 100, 0},
      {"Cola", 60, 10, 10, 5, 10, 40, 40, 25},  // a drink among the foods fills the bladder as well
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = eater(10, k.food);
    c->hungry = k.hungry;
    c->power = k.power;
    c->hp = k.hp;
    c->urine = k.urine;
    c->startRoutine(c->eatFood());
    seconds(1.1f);
    EXPECT_NEAR(c->hungry, k.hungryAfter, 0.1f) << k.food << " " << k.hungry;
    EXPECT_NEAR(c->power, k.powerAfter, 1) << k.food << " " << k.power;
    EXPECT_NEAR(c->hp, k.hpAfter, 0.1f) << k.food << " " << k.hp;
    EXPECT_NEAR(c->urine, k.urineAfter, 0.1f) << k.food;
    EXPECT_EQ(balloon(c), "美味");
    // This brings the time to about 2.9 seconds and the next step to 3.2, so the food has to
    // vanish around the third second, long after the needs have changed.
    seconds(1.8f);
    EXPECT_TRUE(c->holdItem) << "still in the hand before the end";
    seconds(0.3f);
    EXPECT_FALSE(c->holdItem);
  }
}

TEST_F(Eating, NothingHappensWithoutAFoodInTheHand) {
  for (const char* item : {"", "Bat"}) {
    freshWorld();
    Character* c = eater(10, item);
    c->startRoutine(c->eatFood());
    // Longer than the 3.2 seconds in which a real meal is over, so unchanged hunger can't come
    // from looking too early.
    seconds(3.5f);
    EXPECT_NEAR(c->hungry, 30, 1) << item;
  }
}

// For the human the checks fall at about 1.1 seconds (the balloon), 5.2 (head eaten, animation on,
// still human) and 10.3 (turned). The zombie is done in the time of a plain meal and keeps its
// type, 50.
TEST_F(Eating, TheZombieHeadTurnsALivingHumanAndOnlyFeedsAZombie) {
  Character* human = eater(10, "ZomOyaji_head");
  human->state = st::freetime;
  human->startRoutine(human->eatFood());
  seconds(1.1f);
  EXPECT_EQ(balloon(human), "糟了");
  seconds(4.1f);
  EXPECT_FALSE(human->holdItem);
  EXPECT_TRUE(human->anim->getBool("APPREHENDED"));
  EXPECT_TRUE(kind::isHuman(human->type));
  seconds(5.1f);
  EXPECT_TRUE(kind::isZombie(human->type));

  Character* zombie = eater(11, "ZomOyaji_head", 50);
  zombie->startRoutine(zombie->eatFood());
  seconds(3.2f);
  EXPECT_FALSE(zombie->holdItem);
  EXPECT_NEAR(zombie->hungry, 0, 1);
  EXPECT_EQ(zombie->type, 50);
}

TEST_F(Eating, ThePumpkinKills) {
  Character* c = eater(10, "Pumpkin");
  c->startRoutine(c->eatFood());
  // The pumpkin is gone by now with its eater still alive; death has to come within the next 5.1
  // seconds.
  seconds(6.2f);
  EXPECT_FALSE(c->holdItem);
  EXPECT_EQ(balloon(c), "肚子痛");
  EXPECT_FALSE(c->isDead);
  seconds(5.1f);
  EXPECT_TRUE(c->isDead);
  EXPECT_FALSE(Main::isGameOver) << "only the player's pumpkin ends the game";
}

TEST_F(Eating, ThePlayerEatsTheHeldFood) {
  Character* c = player("Cake");
  c->startRoutine(c->stateEat());
  EXPECT_TRUE(c->isStateEat);
  // Unlike eatFood, which changes the needs within the first second, the player's meal does
  // nothing until about the sixth: at 5.8 seconds hunger is still 30, at 6.2 everything has been
  // applied.
  seconds(5.8f);
  EXPECT_TRUE(c->holdItem);
  EXPECT_NEAR(c->hungry, 30, 1);
  seconds(0.4f);
  EXPECT_FALSE(c->holdItem);
  EXPECT_NEAR(c->hungry, 0, 1);
  EXPECT_NEAR(c->power, 80, 1);
  EXPECT_EQ(c->hp, 80);
  EXPECT_NEAR(c->emotion, 10, 0.1f) << "the gain the floating text \"+10 情绪\" shows";
  EXPECT_EQ(balloon(c), "美味");
  EXPECT_TRUE(eatingClosed(c));
}

TEST_F(Eating, ThePlayersMealIsLostWhenTheFoodIsGone) {
  struct Case {
    const char* what;
    const char* item;
    bool dropDuringMeal;
  };
  // The first case has no food from the start; the second loses it halfway, which shows that the
  // hand is looked at again when the chewing ends.
  const Case cases[] = {{"no food", "Bat", false}, {"dropped while chewing", "Cake", true}};
  for (const Case& k : cases) {
    freshWorld();
    Character* c = player(k.item);
    c->startRoutine(c->stateEat());
    if (k.dropDuringMeal) {
      seconds(3);
      engine::destroy(c->holdItem.get());
    }
    seconds(6.5f);
    EXPECT_NEAR(c->hungry, 30, 1) << k.what;
    EXPECT_TRUE(eatingClosed(c)) << k.what;
  }
}

TEST_F(Eating, ThePlayersPumpkinEndsTheGameSixAndAHalfSecondsAfterTheBite) {
  Character* c = player("Pumpkin");
  c->startRoutine(c->stateEat());
  seconds(6.1f);
  ASSERT_FALSE(c->holdItem);
  // The bite falls at about 6 seconds, so the end is due at about 12.5. This check stands at 12.3
  // and the one after the next step at 12.7, on either side of it.
  seconds(6.2f);
  EXPECT_FALSE(Main::isGameOver);
  EXPECT_EQ(balloon(c), "肚子痛");
  seconds(0.4f);
  EXPECT_TRUE(c->isDead);
  EXPECT_TRUE(Main::isGameOver);
}

TEST_F(Eating, ThePlayersZombieHeadTurnsThePlayer) {
  Character* c = player("ZomOyaji_head");
  c->startRoutine(c->stateEat());
  seconds(6.1f);
  EXPECT_EQ(balloon(c), "糟了");
  seconds(9.1f);
  EXPECT_TRUE(kind::isZombie(c->type));
}

TEST_F(Eating, ThePlayerEatsFromTheTray) {
  Character* c = player("tray");
  auto* served = c->holdItem->addComponent<tray>();
  auto burger = world->scene.create("burger");
  burger->transform().setParent(&c->holdItem->transform(), false);
  // The burger hangs on the tray and is also entered as its food; after the meal both objects must
  // be gone, not the burger alone.
  served->food = burger;
  c->startRoutine(c->stateEat2());
  EXPECT_EQ(c->holdItem->name(), "tray") << "the tray stays the held object";
  seconds(6.2f);
  EXPECT_FALSE(c->holdItem);
  EXPECT_FALSE(burger);
  EXPECT_NEAR(c->hungry, 0, 1);
  EXPECT_NEAR(c->emotion, 10, 0.1f);
  EXPECT_TRUE(eatingClosed(c));

  freshWorld();
  // The cake is food, yet stateEat2 must leave it and the hunger alone, and still close the item
  // window.
  Character* empty = player("Cake");  // no tray in the hand
  empty->startRoutine(empty->stateEat2());
  seconds(6.2f);
  EXPECT_TRUE(empty->holdItem);
  EXPECT_NEAR(empty->hungry, 30, 1);
  EXPECT_TRUE(eatingClosed(empty));
}

TEST_F(Eating, ThePlayersDrinkAddsExactlyTwentyToTheBladder) {
  Character* c = player("Cola");
  c->urine = 10;
  c->startRoutine(c->stateDrink());
  EXPECT_TRUE(c->isStateEat);
  seconds(6.2f);
  EXPECT_NEAR(c->urine, 30, 0.2f);
  // Drunk this way, Cola adds 20 to power and health, 50 to 70, where the same Cola taken through
  // eatFood adds 30.
  EXPECT_NEAR(c->hungry, 0, 1);
  EXPECT_NEAR(c->power, 70, 1);
  EXPECT_EQ(c->hp, 70);
  EXPECT_FALSE(c->holdItem);
  EXPECT_EQ(balloon(c), "美味");
  EXPECT_TRUE(eatingClosed(c));

  freshWorld();
  // The reverse case: a food is refused as a drink and stays in the hand, but the eating state and
  // the window are still cleared.
  Character* food = player("Cake");  // no drink
  food->startRoutine(food->stateDrink());
  seconds(6.2f);
  EXPECT_TRUE(food->holdItem);
  EXPECT_NEAR(food->hungry, 30, 1);
  EXPECT_TRUE(eatingClosed(food));
}

}  // namespace
