#pragma once
// What eating and drinking share: the changes to the needs, the taste said, and the end of the
// player's eating.
#include <string>

#include "engine/routine/routine.h"

class Character;

namespace eating {

inline constexpr const char* kZombieHead = "ZomOyaji_head";  // turns a living human who eats it
inline constexpr const char* kPumpkin = "Pumpkin";           // kills whoever eats it

void gain(Character& person, float n);  // power up to 100, hp up to hpMax
void fed(Character& person, float n);   // hunger down to 0, with its floating text
void sayTaste(Character& person, const std::string& food);
// The eater of the zombie head becomes a zombie (a zombie or a dead eater only had a meal).
bool turnsIntoZombie(const Character& person, const std::string& food);
// What a special food does after the bite: the zombie head turns the eater, the pumpkin poisons it
// (the game ends when the eater is the player). The pumpkin's waits are the eater's own; the food still
// in the hand is used up once it has sunk in.
struct PumpkinWaits {
  float sinks, hurts;
  bool collapses;  // the eater is held down before it dies
};
bool isSpecial(const Character& person, const std::string& food);
engine::Routine specialFoodTakesEffect(Character& eater, std::string food, PumpkinWaits pumpkin, bool foodInHand);
// The player's eating is over: not busy any more, the item window and its panel closed.
void closePlayerEating(Character& player);

}  // namespace eating
