// The top menu's look buttons re-dress the player a frame later, once the new look numbers are set.
#include "engine/routine/routine.h"
#include "game/director/main.h"
#include "game/person/character.h"

engine::Routine Main::ChangeElements(float delay) {
  co_await engine::waitSeconds(delay);
  if (Character* p = cc.get()) setupHair(p->no, p->hairNo, p->rev, p->hairColor, p->eyeColor, p->megane, p->cosNo);
  co_await engine::waitSeconds(0.4f);
}
