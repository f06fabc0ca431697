#pragma once
// The masks that hide a face: whoever wears one on the torso or head is "Unknown".
#include "game/person/character.h"

inline bool wearsNameMask(const Character& c) {
  return c.holdItem2 && (c.holdItem2->name() == "Anbumask" || c.holdItem2->name() == "Anbumask2");
}
