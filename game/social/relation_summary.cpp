// A person's relation summary: whom it likes most and least, who likes it most and least, and how well it
// is thought of on the whole. The own entry (its talk count) takes part like any other.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

// Liking starts to count above this; dislike is looked for below the ceiling.
constexpr float kLikingFloor = 10;
constexpr float kDislikeCeiling = 10000;

// Someone whose opinions count: a living, present human other than the police, with a full row.
bool counts(const Character* c) {
  return c && kind::isHuman(c->type) && c->type != kind::vuruzu && !c->isDead && !c->isExit &&
         static_cast<int>(c->reputation.size()) >= people::recorded;
}

}  // namespace

void Character::informationUpdate() {
  if (no < 0 || no >= people::recorded || !counts(this)) return;
  int loveNo = -1, hateNo = -1, lovedNo = -1, hatedNo = -1;
  float love = kLikingFloor, loved = kLikingFloor, hate = kDislikeCeiling, hated = kDislikeCeiling;
  float total = 0;
  int count = 0;
  for (int j = 0; j < people::recorded && j < static_cast<int>(Main::chcc.size()); ++j) {
    const Character* other = Main::chcc[j].get();
    if (!counts(other)) continue;
    const float mine = reputation[j];
    const float theirs = other->reputation[no];
    ++count;
    total += theirs;
    if (mine > love) loveNo = j, love = mine;
    if (mine < hate) hateNo = j, hate = mine;
    if (theirs > loved) lovedNo = j, loved = theirs;
    if (theirs < hated) hatedNo = j, hated = theirs;
  }
  LoveMaxNo = loveNo, LoveMax = love;
  HateMaxNo = hateNo, HateMax = hate;
  LovedMaxNo = lovedNo, LovedMax = loved;
  HatedMaxNo = hatedNo, HatedMax = hated;
  TotalEval = total;
  AVGEval = count > 0 ? total / static_cast<float>(count) : 0;
}
