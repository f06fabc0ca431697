#pragma once
// How near two people must stand to start a talk, whoever asks.
#include <cmath>

#include "game/person/character.h"

namespace talk_reach {

inline constexpr float kMaxHeightGap = 0.25f;  // metres between the two people's feet: stairs part them
inline constexpr float kNearest = 0.2f, kFarthest = 1.0f;

inline bool heightsApart(const Character& a, const Character& b) {
  return std::abs(a.transform().position().y - b.transform().position().y) > kMaxHeightGap;
}

inline bool atTalkingDistance(float d) { return d >= kNearest && d <= kFarthest; }

}  // namespace talk_reach
