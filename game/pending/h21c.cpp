// Least bodies of the explosion damage and of the end of a culprit's chases, until the damage
// operations arrive.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::getDamage(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, int attackPower,
                          float damage) {
  getDamage2(attacker, std::move(part), point, push, static_cast<float>(attackPower), damage);
}

void Character::clearMurderNo(int no2) {
  for (auto& person : Main::chcc)
    if (person && person->murderNo == no2) person->murderNo = -1;
}
