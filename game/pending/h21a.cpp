// Least bodies of what the damage code calls before their own code arrives.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::kill(engine::Vec3 push, float attackPower, float delay) { noBloodkill(push, attackPower, delay); }

void Main::dropCoin(float /*value*/, engine::Vec3 /*pos*/) {}
