#pragma once
// The town's road graph: 16 road points in a four-by-four grid, each with up to three exits, stored
// flat (point p at slots 3p, 3p+1 and 3p+2); -1 is an empty slot. The second row runs one way. Every
// point has two different exits, so a car can always leave without turning back.
#include <array>

namespace road {

inline constexpr int points = 16;
inline constexpr int exits = 3;
inline constexpr std::array<int, points * exits> graph{
    1,  7,  -1,  // 0
    2,  6,  0,   // 1
    3,  5,  1,   // 2
    4,  2,  -1,  // 3
    5,  11, 3,   // 4
    6,  10, 2,   // 5
    7,  1,  -1,  // 6
    8,  0,  -1,  // 7
    9,  15, 7,   // 8
    10, 14, 8,   // 9
    11, 13, 5,   // 10
    12, 4,  10,  // 11
    13, 11, -1,  // 12
    14, 10, 12,  // 13
    15, 9,  13,  // 14
    8,  14, -1,  // 15
};

// The tram shuttles between these two points of the same road.
inline constexpr int tramSouth = 13, tramNorth = 2;

}  // namespace road
