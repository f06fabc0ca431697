// Onlookers: everyone who sees this person do something remarkable comes over to look.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {
constexpr float kSeenWithin = 13;

bool staffOrPolice(int type) { return kind::isStaff(type) || type == kind::vuruzu; }
}  // namespace

void Character::wow(int flag) {
  const Character* player = Main::personAt(people::player);
  for (int j = 0; j < static_cast<int>(Main::chcc.size()); ++j) {
    Character* c = Main::chcc[j].get();
    if (!c || j == no || c->isExit || c->isDead || c->sleep || c->isSleep || c->freeze || c->isRocked) continue;
    if (kind::isZombie(c->type) || staffOrPolice(c->type) || !c->lookable(no, kSeenWithin)) continue;
    c->LookAtNow(no);
    if (flag != 0 && lover == j) c->say("drop dead!", "开什么玩笑");
    else
      c->say("wow", "哇喔");
    if (player && player->isDakko == j && !player->dakkoAnimal)
      continue;  // held in the player's arms, it can only look
    c->state = st::Call;
    c->goal = {};
    c->goalNo = -1;
    c->goalPos = transform().position();
    c->reportNo = no;
    c->newGoal();
  }
}
