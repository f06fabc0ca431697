#pragma once
// The school bag on the back: while it is worn there, `Character::isItemHave2` reads kBagOnTheBack.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;

inline constexpr int kBagOnTheBack = 14;

// Hangs the bag on the person's torso and holds it as the carried item.
void carryOnTheBack(Character& person, const engine::Ref<engine::SceneObject>& bag);
