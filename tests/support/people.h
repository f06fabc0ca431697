#pragma once
// Making people in a test: by the director, as the play start-up makes them, or from a body made by the
// test and put at a number of its own.
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace test {

// Person n of the given kind by the director's spawn (the principal and the nurse without the random
// looks, as the play start-up makes them), leaving empty slots before it when the lists are shorter.
// It starts on the next frame.
inline Character& spawnAs(Main& main, int n, int kind) {
  while (static_cast<int>(Main::ch.size()) < n) {
    Main::ch.emplace_back();
    Main::chcc.emplace_back();
  }
  main.chIndex = n;
  if (kind == kind::principal || kind == kind::nurse) main.spawnNoRandom(kind);
  else
    main.spawn(kind);
  return *Main::chcc.at(n);
}

// Puts the body `root` at person number n (its Character added when it has none), leaving empty slots
// before it when the lists are shorter, and gives back its Character.
inline Character& putAt(int n, const engine::Ref<engine::SceneObject>& root) {
  Character* c = root->getComponent<Character>();
  if (!c) c = root->addComponent<Character>();
  if (static_cast<int>(Main::ch.size()) <= n) {
    Main::ch.resize(n + 1);
    Main::chcc.resize(n + 1);
  }
  Main::ch[n] = root;
  Main::chcc[n] = c;
  return *c;
}

}  // namespace test
