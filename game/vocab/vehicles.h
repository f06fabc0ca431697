#pragma once
// Vehicle numbers (`Character::mobileNo`, the index into the player's `Character::mobiles` and into
// `Main::mobiles`); -1 is none.

namespace vehicle {

inline constexpr int none = -1;
inline constexpr int mountainBike = 0;
inline constexpr int scooter = 1;
inline constexpr int yacht = 2;
inline constexpr int jeep = 3;
inline constexpr int helicopter = 4;
inline constexpr int car = 5;
inline constexpr int motorbike = 6;
inline constexpr int openCar = 7;
inline constexpr int count = 8;

}  // namespace vehicle
