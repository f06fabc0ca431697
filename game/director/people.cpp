// The person lists: a person number reaches its object and its Character, or nothing.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

Character* Main::personAt(int n) { return n >= 0 && n < static_cast<int>(chcc.size()) ? chcc[n].get() : nullptr; }

engine::Ref<engine::SceneObject> Main::objectAt(int n) {
  return n >= 0 && n < static_cast<int>(ch.size()) ? ch[n] : engine::Ref<engine::SceneObject>();
}

bool Main::isLeftOut(const Character& c) const {
  return c.type == kind::student && c.no != playerNo && env1.studentMax != -1 && c.no > env1.studentMax;
}
