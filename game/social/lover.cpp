// Whose lover is at hand: near enough to come along and not being dragged or carried.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kAtHand = 4;  // metres

}  // namespace

int Main::getLover(int no2) {
  Character* self = personAt(no2);
  if (!self) return -1;
  auto atHand = [&](int j) {
    Character* c = personAt(j);
    return c && !kind::isZombie(c->type) && !c->isDead && !c->isExit && j != self->isDrag2 && j != self->isDakko &&
           self->getDistance(j) < kAtHand;
  };
  // The one no2 loves comes first, then anyone who loves no2.
  if (atHand(self->lover)) return self->lover;
  for (int j = 0; j < static_cast<int>(chcc.size()); ++j)
    if (atHand(j) && chcc[j]->lover == no2) return j;
  return -1;
}
