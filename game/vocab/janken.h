#pragma once
// Rock-paper-scissors hands: each beats the next one round (rock beats scissors, scissors beats paper,
// paper beats rock).

namespace janken {

inline constexpr int rock = 0;
inline constexpr int scissors = 1;
inline constexpr int paper = 2;
inline constexpr int hands = 3;

constexpr bool beats(int a, int b) { return b == (a + 1) % hands; }

}  // namespace janken
