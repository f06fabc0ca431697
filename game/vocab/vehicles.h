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

// The yacht stays on the sea: its controller floats at this height and never comes north of the sea
// zone's edge (z below it is sea).
inline constexpr float yachtHeight = -0.514f;
inline constexpr float seaZoneEdge = -210;
inline constexpr float yachtReturnZ = -210.3f;

}  // namespace vehicle
