// One person's opinion of another, kept within -100..700.
#include <algorithm>
#include <string>

#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kLowest = -100;
constexpr float kHighest = 700;

// The opinion a changes, or null where opinions do not apply.
float* opinionOf(int a, int b) {
  if (a == b) return nullptr;
  Character* holder = Main::personAt(a);
  const Character* other = Main::personAt(b);
  if (!holder || !other || holder->isDead || other->isDead || kind::isZombie(holder->type) ||
      kind::isZombie(other->type))
    return nullptr;
  if (b >= static_cast<int>(holder->reputation.size())) return nullptr;
  return &holder->reputation[b];
}

}  // namespace

void Character::setReputation2(int a, int b, float v) {
  if (float* opinion = opinionOf(a, b)) *opinion = std::clamp(*opinion + v, kLowest, kHighest);
}

void Character::setReputation(int a, int b, float v) {
  float* opinion = opinionOf(a, b);
  if (!opinion) return;
  *opinion = std::clamp(*opinion + v, kLowest, kHighest);
  const int shown = static_cast<int>(v);
  Main::chcc[b]->pointText(v > 0 ? "+" + std::to_string(shown) + "评价" : std::to_string(shown) + "评价",
                           v > 0 ? engine::Vec4(1, 1, 1, 1) : engine::Vec4(1, 0, 0, 1));
}
