// The scene gunman's head turns toward the person it walks at while that person is a few metres in
// front of it, four times at most; once the person has been far off, it no longer looks.
#include "engine/anim/animator.h"
#include "game/danger/ik_goals.h"
#include "game/danger/mob.h"

void Mob::onIK(int layer) {
  if (layer != 0 || !anim) return;
  ik_goals::autoLook(*anim, transform(), lookTarget, lookWeight, lookCount);
}
