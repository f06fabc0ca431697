#pragma once
// What the school shop and the town shop charge for a food, in hundredths (shown as "-$1.2").

namespace prices {

inline constexpr int shopFood = 120;

}  // namespace prices
