// Every armed officer sent after the player at once.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

void Main::setVuruzuAttack() {
  for (const auto& c : chcc) {
    // Officers already on the hunt are passed over, so a repeated call neither restarts their walk
    // nor repeats their shout.
    if (!c || c->isDead || c->isExit || c->type != kind::vuruzu || c->state == Character::st::gotoCapture) continue;
    // VuruzuFire shoots at this person and does nothing while the number is negative.
    c->murderNo = people::player;
    c->state = Character::st::gotoCapture;
    c->goal = {};
    c->goalNo = people::player;
    c->newGoal();
    c->say("We attack the target", "正在攻击目标");
  }
}

void Character::spawnVuruzu() {}
