#pragma once
// What the shops charge and pay, in hundredths (120 is shown as "$1.2").

namespace prices {

inline constexpr int shopFood = 120;  // a food at the school shop or the town shop
// What the shop counter pays for a dragged zombie: the zombie girl fetches twice as much.
inline constexpr int zombieGirl = 200, zombie = 100;

}  // namespace prices
