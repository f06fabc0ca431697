#pragma once
// What `Character::GetNearest0(kind)` looks for; the numbers are the ones its callers pass.

namespace nearest {

enum Kind : int {
  living = 0,
  dead = 1,
  teacher = 2,  // staff and the police
  human = 3,
  zombie = 4,
  mobile = 5,  // riding a vehicle
  humanDead = 6,
  anyone = 7,
};

}  // namespace nearest
