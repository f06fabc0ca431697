#pragma once
// What the free-time and flight choices share: the way points, the balloon in the current language and
// the person one likes most when one may go to it.
#include <string>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace destinations {

inline const char* const kWayPoints[] = {"/WayPoint/way", "/WayPoint/way2", "/WayPoint/way3", "/WayPoint/way4",
                                         "/WayPoint/way5"};
inline constexpr int kWayPointCount = 5;

// The person c likes most, unless that is itself, its own culprit is the one who likes it most (then
// running to a friend would lead into danger), or that person is no living human.
inline Character* likedMost(const Character& c) {
  if (c.LoveMaxNo < 0 || c.LoveMaxNo == c.no || c.murderNo == c.LovedMaxNo) return nullptr;
  Character* other = Main::personAt(c.LoveMaxNo);
  return other && !other->isDead && kind::isHuman(other->type) ? other : nullptr;
}

}  // namespace destinations
