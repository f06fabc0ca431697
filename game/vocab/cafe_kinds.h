#pragma once
// Cafe kinds (`chair::type` of a cafe chair, `Character::cafeType` of a customer); -1 is not chosen yet.

namespace cafe {

inline constexpr int none = -1;
inline constexpr int maid = 0;      // the maid cafe
inline constexpr int fastFood = 1;  // the fast-food counter

inline constexpr int mealPrice = 150;  // in hundredths, shown as "-$1.5"
inline constexpr int waitressTip = 30;

}  // namespace cafe
