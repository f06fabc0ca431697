#pragma once
// Zombies and the people near them in the open south of the gate: turned zombies made from people,
// spawned ones, and zombies held in place so that only the routine under test moves anyone.
#include <gtest/gtest.h>

#include "game/vocab/zombie_kinds.h"
#include "tests/game/danger/crime_world.h"

namespace test {

class ZombieWorld : public CrimeWorld {
 protected:
  // A zombie of that kind standing at (x, z) from the gate: a spawned one, or a person of the matching
  // human kind turned. Held in place (frozen) when asked.
  Character& zombieAt(int zombieKind, float x, float z, bool held = true) {
    const bool spawned = kind::isSpawnedZombie(zombieKind);
    Character& c = at(spawned ? zombieKind : kind::curedKind(zombieKind, people::firstStudent), x, z);
    if (!spawned) c.makeZombie(c.no);
    EXPECT_EQ(c.type, zombieKind);
    c.freeze = held;
    return c;
  }

  // Whether mission m has been achieved.
  bool achieved(int m) const { return main->mis1.locked[m] != 0; }
};

}  // namespace test
