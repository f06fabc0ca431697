// The kiss between two people.
#include "game/person/character.h"

engine::Routine Character::kiss(int /*no2*/) {
  // Both stand still for the scene, so their talk ends first.
  if (anim) stopTaklingEachOther();
  co_return;
}
