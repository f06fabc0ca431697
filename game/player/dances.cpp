#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"

// A dancer stops and counts as posing, which the next walk ends.
void Main::dance(int no) {
  Character* dancer = personAt(no);
  if (!dancer) return;
  dancer->speed = 0;
  dancer->isPoseDanceAnime = true;
}
