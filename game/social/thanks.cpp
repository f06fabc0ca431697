// Thanks to the player, from a person the player has just saved.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kBeforeThanks = 1;  // seconds
constexpr float kLookAtPlayer = 3;

}  // namespace

void Character::ThankYou(int no2) {
  if (Character* c = Main::personAt(no2)) c->startRoutine(c->thanks());
}

engine::Routine Character::thanks() {
  co_await engine::waitSeconds(kBeforeThanks);
  if (no == people::player || isDead || sleep || !isNoRagDoll || !kind::isHuman(type)) co_return;
  say("Thank you!", "谢谢");
  if (anim) anim->setTrigger("Greet2");
  LookAtTarget(people::player);
  co_await engine::waitSeconds(kLookAtPlayer);
  if (lookTarget == people::player) lookTarget = -1;
}
