#pragma once
// The expressions a person's face is recorded with (`Character::emotionFace`).

namespace face {

inline constexpr int normal = 0;
inline constexpr int angry = 1;
inline constexpr int scared = 2;
inline constexpr int dead = 3;

}  // namespace face
