#pragma once
// The day at the beach (sea.cpp, sea_chairs.cpp): what the visitors change into, and where the beach is.
class Character;

namespace sea {

inline constexpr int kBeachPoint = 3;      // Main2::wayPoints: where the visitors gather
inline constexpr float kBeachLine = -182;  // world z: the beach is this far south and farther

bool onBeach(const Character& person);
// The swimsuit the person changes into at the beach, drawn afresh for some students; -1 for the
// kinds that keep their clothes (everyone but the school's people).
int swimsuit(const Character& person);

}  // namespace sea
