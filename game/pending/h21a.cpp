// Least bodies of what the damage code calls before their own code arrives.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

void Character::kill(engine::Vec3 push, float attackPower, float delay) { noBloodkill(push, attackPower, delay); }

void Main::setAllReputation(int b, float v) {
  for (auto& c : chcc)
    if (c && c->no != b && !c->isDead && !c->isExit && c->type <= kind::lastTimetabled) c->setReputation2(c->no, b, v);
}

void Main::dropCoin(float /*value*/, engine::Vec3 /*pos*/) {}
