// Whether the player holds a person in the arms. The player's isDakko also marks a carried pet
// (with a number that a long game can give a real person), so a pet in the arms rules it out.
#include "game/director/main.h"
#include "game/person/character.h"

bool Character::isCarriedByPlayer() {
  if (playerNo < 0 || playerNo >= static_cast<int>(Main::chcc.size())) return false;
  const Character* player = Main::chcc[playerNo].get();
  return player && player != this && !player->dakkoAnimal && player->isDakko == no;
}
