// Eating the food in the hand; runs beside whatever the person does.
#include "engine/scene/scene.h"
#include "game/person/character.h"

namespace {
constexpr float kMealTime = 3;  // real seconds
constexpr float kFilling = 50;
constexpr float kStrength = 30;
}  // namespace

engine::Routine Character::eatFood() {
  isStateEat = true;
  co_await engine::waitSeconds(kMealTime);
  isStateEat = false;
  if (!isFoods(holdItem.get())) co_return;  // the food was dropped or taken meanwhile
  engine::destroy(holdItem.get());
  holdItem = {};
  isItemHave = -1;
  // The needs step clamps these every frame.
  hungry -= kFilling;
  power += kStrength;
  hp += kStrength;
}
