#pragma once
// Makes person n of the given kind, leaving empty slots before it when the lists are shorter.
#include "game/director/main.h"
#include "game/person/character.h"

namespace test {

inline Character& spawnAs(Main& main, int n, int kind) {
  while (static_cast<int>(Main::ch.size()) < n) {
    Main::ch.emplace_back();
    Main::chcc.emplace_back();
  }
  main.chIndex = n;
  if (kind == 3 || kind == 4) main.spawnNoRandom(kind);
  else main.spawn(kind);
  return *Main::chcc.at(n);
}

}  // namespace test
