#pragma once
// What the locker window steps through, one press at a time, and the door of the player's locker.
// A look step gives the next value of one look field; the window writes it and re-dresses the player.
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class Main;

namespace locker_window {

constexpr float kReach = 1.5f;  // metres from the locker; further away the window shuts

// A boy's 11 costumes; a girl's 0 to 12 and then 30 up to her body's last (the maid's body, model 2,
// by the dresses the scene has); a body of another model never wraps.
int nextCostume(const Character& player, const Main& director);
int nextHairColor(int sex, int hairColor);  // a boy's 5, a girl's 13
int nextEyeColor(int sex, int eyeColor);    // a boy's 8, a girl's 13
int nextHairStyle(int sex, int hairNo);     // a boy's 4; a girl's 1 to 16, then 32 and 33, never 0 again
int nextGlasses(int megane);                // 5 styles for everyone, 0 none

// The door of the player's locker, by sex: all boys share the first men's locker, a girl has her own.
engine::Ref<engine::SceneObject> door(const Character& player);
void shutDoor(const Character& player);

// The costume step with its turn on the spot: the click, the next costume, and the new clothes put on
// once the turn is over.
void changeCostume(Character& player);

}  // namespace locker_window
