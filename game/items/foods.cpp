// What a held object is to eat or drink, and the sound of having it.
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
constexpr size_t kMedicineEntry = 13;  // in the foods table, but not eaten
constexpr float kDrinkUrine = 20;      // bladder filled by one drink
}  // namespace

bool Character::isFoods(engine::SceneObject* item) {
  if (!item) return false;
  for (size_t i = 0; i < foods.size(); ++i)
    if (i != kMedicineEntry && item->name() == foods[i]) return true;
  return false;
}

bool Character::isDrink(engine::SceneObject* item) {
  if (!item) return false;
  const std::string& name = item->name();
  return name == "Cola" || name == "water_bottle" || name == "Milk" || name == "drink" || name == "Beer";
}

// "drink" is a drink but no food of the list, so it makes no sound; the tray is no food but sounds
// like one.
void Character::EatOrDrinkSound() {
  if (!holdItem) return;
  engine::SceneObject* item = holdItem.get();
  const bool drink = item->name() != "tray" && isDrink(item);
  if (item->name() != "tray" && !isFoods(item)) return;
  if (drink) urine += kDrinkUrine;
  if (main) playSound(drink ? main->se23 : main->se24);
}
