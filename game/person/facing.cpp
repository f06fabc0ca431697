// Turning the body or the head toward another person.
#include <cmath>

#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

void Character::LookAtNow(int no2) {
  const auto other = Main::objectAt(no2);
  if (no2 == no || !other) return;
  if (kind::isHuman(type) && anim && anim->getBool("SitDown")) return;  // a seated person keeps its seat's facing
  const engine::Vec3 toOther = other->transform().position() - transform().position();
  // Straight above or below gives no heading; the same point is the same case.
  if (toOther.x == 0 && toOther.z == 0) return;
  transform().setRotation(engine::euler(0, glm::degrees(std::atan2(toOther.x, toOther.z)), 0));
}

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
