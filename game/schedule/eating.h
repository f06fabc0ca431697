#pragma once
// What eating and drinking share: the changes to the needs, the taste said, and the end of the
// player's eating.
#include <string>

class Character;

namespace eating {

inline constexpr const char* kZombieHead = "ZomOyaji_head";  // turns a living human who eats it
inline constexpr const char* kPumpkin = "Pumpkin";           // kills whoever eats it

void gain(Character& person, float n);  // power up to 100, hp up to hpMax
void fed(Character& person, float n);   // hunger down to 0, with its floating text
void sayTaste(Character& person, const std::string& food);
// The eater of the zombie head becomes a zombie (a zombie or a dead eater only had a meal).
bool turnsIntoZombie(const Character& person, const std::string& food);
// The player's eating is over: not busy any more, the item window and its panel closed.
void closePlayerEating(Character& player);

}  // namespace eating
