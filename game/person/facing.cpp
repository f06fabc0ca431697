// Turning the body or the head toward another person.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

// Oneself gives no direction to turn in and an absent person no position, so both leave the body
// as it is.
void Character::LookAtNow(int no2) {
  const auto other = Main::objectAt(no2);
  if (no2 == no || !other) return;
  LookAtNow(other->transform().position());
}

// Stores the target and restarts weight and count from zero; nothing turns here.
void Character::LookAtTarget(int no2) {
  lookTarget = no2;
  lookWeight = 0;
  lookCount = 0;
}

void Character::targeted() {
  LookAtNow(people::player);
  showTalkText("糟了");
  personalSpace();
  wait = true;
  if (anim) anim->crossFade("Pose8", 0);
  isPoseDanceAnime = true;
}
