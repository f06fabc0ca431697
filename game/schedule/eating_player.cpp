// The player eats, from the item window: the food in the hand, or the burger on the fast-food tray.
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/eating.h"
#include "game/world/tray.h"

namespace {
// Real seconds, as every wait of a meal.
constexpr float kBite = 2, kChew = 4;
constexpr float kPumpkinSinks = 4, kPumpkinHurts = 2.5f;
constexpr float kFilling = 50, kStrength = 30;
constexpr float kMood = 10;

// A meal the player has swallowed: fuller, stronger and happier.
void mealEaten(Character& player, const std::string& food) {
  eating::fed(player, kFilling);
  player.emotion += kMood;
  player.pointText("+10 情绪", engine::Vec4(1, 1, 0, 1));
  eating::gain(player, kStrength);
  eating::sayTaste(player, food);
}
}  // namespace

engine::Routine Character::stateEat() {
  if (!isFoods(holdItem.get())) {
    eating::closePlayerEating(*this);
    co_return;
  }
  isStateEat = true;
  if (anim) anim->setTrigger("Eat");
  co_await engine::waitSeconds(kBite);
  EatOrDrinkSound();
  co_await engine::waitSeconds(kChew);
  if (!isFoods(holdItem.get())) {
    eating::closePlayerEating(*this);
    co_return;
  }
  const std::string food = holdItem->name();
  itemDelete();
  eating::closePlayerEating(*this);
  mealEaten(*this, food);

  if (eating::isSpecial(*this, food))
    co_await startRoutine(eating::specialFoodTakesEffect(*this, food, {kPumpkinSinks, kPumpkinHurts, false}, false));
}

engine::Routine Character::stateEat2() {
  isStateEat = true;
  ::tray* served = holdItem ? holdItem->getComponent<::tray>() : nullptr;
  if (!served) {
    eating::closePlayerEating(*this);
    co_return;
  }
  // The burger goes to the mouth; the tray stays the held object.
  if (served->food) itemEquipRightHand(served->food.get());
  if (anim) anim->setTrigger("Eat");
  co_await engine::waitSeconds(kBite);
  EatOrDrinkSound();
  co_await engine::waitSeconds(kChew);
  if (holdItem && holdItem->name() == "tray") {
    mealEaten(*this, "tray");
    if (auto* still = holdItem->getComponent<::tray>(); still && still->food) engine::destroy(still->food.get());
    itemDelete();
  }
  eating::closePlayerEating(*this);
}
