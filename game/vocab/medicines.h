#pragma once
// Medicine numbers (`Medicine::no`, `Syringe::no`): what a bottle holds and a syringe injects.

namespace medicine {

inline constexpr int poison = 0;
inline constexpr int revive = 1;
inline constexpr int sleep = 2;
inline constexpr int zombify = 3;
inline constexpr int diuretic = 4;
inline constexpr int cure = 5;  // turns a zombie back into a human
inline constexpr int hunger = 6;
inline constexpr int heal = 7;  // restores health
inline constexpr int ice = 8;
inline constexpr int stone = 9;
inline constexpr int kinds = 10;  // 0 to 9

}  // namespace medicine
