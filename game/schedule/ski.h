#pragma once
// The ski run (ski.cpp) and the walk to the chair lift (lift_stop.cpp).
#include "engine/core/math.h"

namespace ski {

inline constexpr int kLiftStop = 37;         // Main2::wayPoints: where people wait for the lift
inline constexpr int kRunStart = 38;         // and where the lift sets them down, at the top of the slope
inline constexpr float kBottomBelow = 0.7f;  // a board's height under which the run is over

// The push a board is given on the way down, before the run's brake: the draw of 10000 chooses the
// band, to the right, straight down or to the left.
engine::Vec3 pushFor(int draw);

}  // namespace ski
