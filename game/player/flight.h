#pragma once
// The player's jump or flight: the vertical speeds the movement control applies, m/s, and how a flight
// ends once the stick is let go.
class Character;

namespace flight {

inline constexpr float fallSpeed = -3;
inline constexpr float riseSpeed = 2;

// On the ground the flight ends and the pose stands; in the air the pose falls.
void landOrFall(Character& c);

}  // namespace flight
