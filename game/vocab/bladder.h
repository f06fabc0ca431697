#pragma once
// Levels of the bladder need `Character::urine` (0..100) that send people to the toilet.

namespace bladder {
inline constexpr float toiletNeed = 80;  // a girl goes to the girls' toilet, a boy to the men's
inline constexpr float accident = 100;   // the wetting accident
inline constexpr float mensRelief = 20;  // a boy above this still has to go
}  // namespace bladder
