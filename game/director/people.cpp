// The person lists: a person number reaches its object and its Character, or nothing.
#include "game/director/main.h"
#include "game/person/character.h"

Character* Main::personAt(int n) { return n >= 0 && n < static_cast<int>(chcc.size()) ? chcc[n].get() : nullptr; }

engine::Ref<engine::SceneObject> Main::objectAt(int n) {
  return n >= 0 && n < static_cast<int>(ch.size()) ? ch[n] : engine::Ref<engine::SceneObject>();
}
