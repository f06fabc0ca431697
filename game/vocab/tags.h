#pragma once
// Object tags the game's code tests, one name each: the scene sets them and several places read them.

namespace tags {

inline constexpr const char* toy = "Toy";            // a claw machine's prize, never picked up by hand
inline constexpr const char* cafeFood = "CafeFood";  // a dish on the cafe's counter

}  // namespace tags
