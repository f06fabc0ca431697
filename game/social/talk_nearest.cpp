// Starting a chat with the nearest person in sight: the two are paired up for a while, then this
// person's cool-down runs.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kChatLength = 5;     // seconds, ended by the frame step's talk timer
constexpr float kChatCoolDown = 20;  // seconds before this person starts another
}  // namespace

void Character::talkNearest() {
  if (timer2 > 0 || isCommunicate || Main::isZombie || type == kind::vuruzu || type == kind::naoko) return;
  if (no == playerNo && !Main::Auto) return;
  const int n = lookableNearestNo;
  if (n == no) return;
  Character* partner = Main::personAt(n);
  // The partner accepts only when free to talk.
  if (!partner || partner->isDead || partner->isExit || partner->isCommunicate || kind::isZombie(partner->type) ||
      partner->sleep || partner->freeze || (n == playerNo && !Main::Auto))
    return;
  isCommunicate = partner->isCommunicate = true;
  talkingNo = n;
  partner->talkingNo = no;
  talkTimer = partner->talkTimer = kChatLength;
  timer2 = kChatCoolDown;
}
