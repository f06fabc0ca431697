// Onlookers: everyone who sees this person do something remarkable comes over to look.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kSeenWithin = 13;  // metres
}  // namespace

void Character::wow(bool flag) {
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    Character* c = Main::chcc[i].get();
    if (!c || i == no || !kind::isHuman(c->type) || c->isDead || c->isExit || c->isRocked) continue;
    // Teachers, staff and the police have seen it all before.
    if (c->isSleep || c->sleep || c->isIced || isTeacher(c->type) || !c->lookable(no, kSeenWithin)) continue;
    c->LookAtNow(no);
    if (flag && c->lover == no) c->say("drop dead!", "开什么玩笑");
    else
      c->say("wow", "哇喔");
    if (c->isCarriedByPlayer()) continue;  // held in the player's arms, it can only look
    c->startCall(no, transform().position());
  }
}
