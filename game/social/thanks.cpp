// Thanks to the player, from a person the player has just saved.
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kBeforeThanks = 1;  // real seconds
constexpr float kFacing = 3;
constexpr float kAfterFacing = 3;

// The thanker, while it is still someone who can say thanks.
Character* thanker(int no2) {
  Character* c = Main::personAt(no2);
  return c && c->isNoRagDoll && !c->isDead && !c->sleep && kind::isHuman(c->type) && !c->isExit ? c : nullptr;
}

}  // namespace

engine::Routine Character::ThankYou(int no2) {
  if (no2 == people::player) co_return;
  co_await engine::waitSeconds(kBeforeThanks);
  Character* c = thanker(no2);
  if (!c) co_return;
  c->wait = true;
  c->say("Thank you!", "谢谢");
  if (c->anim) c->anim->setTrigger("Greet2");
  for (float timer = kFacing; timer > 0; timer -= engine::Time::frameTime()) {
    c->LookAtNow(people::player);
    co_await engine::nextFrame();
    c = Main::personAt(no2);
    if (!c) co_return;
  }
  co_await engine::waitSeconds(kAfterFacing);
  if ((c = Main::personAt(no2))) c->wait = false;
}
