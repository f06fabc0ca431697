// Whether the player holds a person in the arms or drags it by a body part. The player's isDakko also
// marks a carried pet (with a number that a long game can give a real person), so a pet in the arms
// rules the person out.
#include "game/director/main.h"
#include "game/person/character.h"

bool Character::isCarriedByPlayer() {
  const Character* player = Main::personAt(playerNo);
  return player && player != this && !player->dakkoAnimal && player->isDakko == no;
}

bool Character::isDraggedByPlayer() {
  const Character* player = Main::personAt(playerNo);
  return player && player != this && player->isDrag2 == no;
}
