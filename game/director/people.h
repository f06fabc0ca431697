#pragma once
// One walk over the people who are here: a person in its slot, with its object, not gone and not dead.
#include "game/director/main.h"
#include "game/person/character.h"

template <class F>
void forEachPresentLiving(F&& f) {
  for (size_t i = 0; i < Main::chcc.size() && i < Main::ch.size(); ++i) {
    Character* c = Main::chcc[i].get();
    if (!c || !Main::ch[i] || c->isExit || c->isDead) continue;
    f(*c);
  }
}
