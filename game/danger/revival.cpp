// Revival: a body comes back to life, standing on its animated model where it lay, and goes back to
// free time (a zombie to its own state). A revived player is back in play.
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

// These models wear their one look; everybody else is dressed again from its own look fields.
bool wearsOwnLook(int type) { return type == kind::vuruzu || type == kind::naoko || kind::isSpawnedZombie(type); }

// The player lets go of the body before it stands up, or the hand would keep holding a part of a
// ragdoll that is gone.
void releaseFromPlayer(int no2) {
  Character* player = Main::personAt(people::player);
  if (!player || (player->isDrag != no2 && player->isDrag2 != no2)) return;
  player->dragDisConnect(no2);
  if (player->isDrag == no2) player->isDrag = -1;
  if (player->isDrag2 == no2) player->isDrag2 = -1;
}

int revivedState(int type) {
  if (type == kind::zombieGirl) return Character::st::zombie2;
  if (kind::isZombie(type)) return Character::st::zombie;
  return Character::st::freetime;
}

}  // namespace

engine::Routine Character::Heal(int no2) {
  Character* p = Main::personAt(no2);
  if (!p || !p->isDead) co_return;
  const bool isPlayer = no2 == playerNo;
  releaseFromPlayer(no2);
  p->isRocked = p->isIced = false;
  if (!wearsOwnLook(p->type) && main)
    main->setupHair(no2, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo);
  if (isPlayer) {
    clearMurderNo(playerNo);
    if (p->cc) p->cc->setEnabled(true);
  }
  p->o2 = 100;
  p->hp = p->hpMax;
  p->murderNo = -1;
  p->targetedTeacher = -1;
  p->restoreRagDoll(no2, true, true);
  if (kind::isHuman(p->type)) p->say("I'm alive \nonce again!", "我又活过来了!");
  p->transform().setRotation(engine::euler(0, p->transform().eulerAngles().y, 0));
  if (p->anim) {
    p->anim->setEnabled(true);
    p->anim->speed = 1;
  }
  if (p->agent) {
    p->agent->updatePosition = false;
    p->agent->updateRotation = false;
    p->agent->setEnabled(false);
  }
  p->isDead = p->isExit = p->freeze = p->wait = false;
  if (!isPlayer || Main::Auto) {
    p->state = revivedState(p->type);
    p->newGoal();
  }
  if (isPlayer) Main::isGameOver = false;
  co_return;
}
