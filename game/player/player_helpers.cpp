// A dead body sold at the counter leaves the world, and the person's look is put on again after a
// change in the locker window.
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

void Character::makeDeadbodyToExit(int no2) {
  Character* body = Main::personAt(no2);
  if (!body || !body->isDead) return;
  if (Character* player = Main::personAt(playerNo); player && player->isDrag == no2) {
    player->dragDisConnect(no2);
    player->isDrag = -1;
  }
  if (!kind::isSpawnedZombie(body->type)) {
    body->isExit = true;
    return;
  }
  // A spawned zombie has no place to come back to: its slot stays, empty.
  body->stopAllRoutines();
  engine::destroy(Main::objectAt(no2).get());
  if (no2 < static_cast<int>(Main::ch.size())) Main::ch[no2] = nullptr;
  Main::chcc[no2] = nullptr;
}

void Character::delayedChange() {
  if (main) main->setupHair(no, hairNo, rev, hairColor, eyeColor, megane, cosNo);
}
