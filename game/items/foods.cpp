// Whether a held object is something to eat.
#include "engine/scene/object.h"
#include "game/person/character.h"

namespace {
constexpr size_t kMedicineEntry = 13;  // in the foods table, but not eaten
}  // namespace

bool Character::isFoods(engine::SceneObject* item) {
  if (!item) return false;
  for (size_t i = 0; i < foods.size(); ++i)
    if (i != kMedicineEntry && item->name() == foods[i]) return true;
  return false;
}
