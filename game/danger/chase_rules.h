#pragma once
// What every chaser on foot goes by: how fast it runs after its culprit, and that a culprit who has
// died is no culprit any more.
#include "game/director/main.h"
#include "game/person/character.h"

inline float chaseSpeed(float distance) { return distance > 10 ? 4.f : distance > 5 ? 3.f : 2.f; }

// The chaser's culprit, forgotten (-1) once dead, without waiting for the slow tick to notice.
inline int liveCulprit(Character& chaser) {
  if (const Character* culprit = Main::personAt(chaser.murderNo); culprit && culprit->isDead) chaser.murderNo = -1;
  return chaser.murderNo;
}
