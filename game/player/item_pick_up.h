#pragma once
// What the pick-up lines share: taking the object in reach into the empty hand, and the aim aids of
// thrown and swung toys.
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;

namespace pick_up {

inline constexpr float kEquipDelay = 0.5f;  // the hand closes on the item after the bend

inline bool named(const engine::Ref<engine::SceneObject>& ob, std::string_view name) {
  return ob && ob->name() == name;
}

// The bend and the grip: the object in reach becomes the held item, equipped once the bend is over.
void takeIntoHand(Character& player);

// The launch point of the held item and the crosshairs, for what the player throws, swings or shoots.
void aimAidsOn(Character& player);

}  // namespace pick_up
