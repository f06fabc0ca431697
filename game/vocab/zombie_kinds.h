#pragma once
// Which zombie kind a human turns into and which human kind a zombie is cured back to: one table for
// the special characters, the ordinary zombie by its person number.
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace kind {

struct TurnedKind {
  int human;
  int zombie;
};
inline constexpr TurnedKind turnedKinds[] = {
    {vuruzu, zombieVuruzu}, {naoko, zombieNaoko}, {badGirl, zombieBadGirl},
    {badBoy, zombieBadBoy}, {divaz, zombieDivaz},
};

// The zombie kind of a human; every kind without a row of its own becomes the ordinary zombie.
constexpr int zombieOf(int human) {
  for (const TurnedKind& t : turnedKinds)
    if (t.human == human) return t.zombie;
  return zombified;
}

// The human kind the ordinary zombie in person slot n was: the school's people and the few townspeople
// with a fixed slot; any other slot keeps the zombie kind.
constexpr int humanByNumber(int n) {
  if (people::isStudentNo(n)) return student;
  if (people::isClassTeacherNo(n)) return classTeacher;
  switch (n) {
    case people::clerk: return clerk;
    case people::principal: return principal;
    case people::nurse: return nurse;
    case people::crowd: return crowd;
    case people::crowd2: return crowd2;
    case people::lecturer: return lecturer;
    case people::hairdresser: return hairdresser;
    default: return zombified;
  }
}

// The kind a zombie of kind z in person slot n is cured back to; -1 for those that cannot be cured
// (humans, the old man and the zombie girl).
constexpr int curedKind(int z, int n) {
  if (!isZombie(z) || isSpawnedZombie(z)) return -1;
  if (z == zombified) return humanByNumber(n);
  for (const TurnedKind& t : turnedKinds)
    if (t.zombie == z) return t.human;
  return -1;
}

}  // namespace kind
