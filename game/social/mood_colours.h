#pragma once
// The colours of the floating texts that show a mood change over a person.
#include "engine/core/math.h"

namespace mood_colours {

inline const engine::Vec4 kGain(1, 0.5f, 0.5f, 1);  // pink
inline const engine::Vec4 kLoss(0, 0, 1, 1);        // blue

}  // namespace mood_colours
