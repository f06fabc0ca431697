// A person's relation summary: whom it likes and dislikes most, and who likes and dislikes it most.
#include "game/director/main.h"
#include "game/person/character.h"

void Character::informationUpdate() {
  LoveMax = HateMax = LovedMax = HatedMax = 0;
  LoveMaxNo = HateMaxNo = LovedMaxNo = HatedMaxNo = -1;
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const auto& other = Main::chcc[i];
    if (i == no || !other) continue;
    if (i < static_cast<int>(reputation.size())) {
      if (reputation[i] > LoveMax) LoveMax = reputation[i], LoveMaxNo = i;
      if (reputation[i] < HateMax) HateMax = reputation[i], HateMaxNo = i;
    }
    if (no < static_cast<int>(other->reputation.size())) {
      const float of = other->reputation[no];
      if (of > LovedMax) LovedMax = of, LovedMaxNo = i;
      if (of < HatedMax) HatedMax = of, HatedMaxNo = i;
    }
  }
}
