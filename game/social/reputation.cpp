// The opinion matrix: one person's opinion of another, kept within -100..700, and everybody's opinion of
// one person at once.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/math.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kLowest = -100;
constexpr float kHighest = 700;
const engine::Vec4 kGainColour(1, 1, 1, 1);
const engine::Vec4 kLossColour(1, 0, 0, 1);

bool inMatrix(int n) { return n >= 0 && n < people::recorded; }

// A person whose opinions may change or be changed: present in a slot, human and alive. Having left
// does not stop it.
Character* opinionHolder(int n) {
  Character* c = Main::personAt(n);
  return c && !kind::isZombie(c->type) && !c->isDead ? c : nullptr;
}

// The entry for no3 in no2's row, or null where the change does not apply.
float* entry(int no2, int no3) {
  if (!inMatrix(no2) || !inMatrix(no3) || no2 == no3) return nullptr;
  Character* holder = opinionHolder(no2);
  if (!holder || !opinionHolder(no3) || no3 >= static_cast<int>(holder->reputation.size())) return nullptr;
  return &holder->reputation[no3];
}

void change(float& opinion, float v) { opinion = std::clamp(opinion + v, kLowest, kHighest); }

// "+50评价" in white or "-50评价" in red over the person whose standing changed; nothing for no change.
void floatChange(Character& over, float v) {
  if (v == 0) return;
  const long shown = std::lround(v);
  over.pointText((v > 0 ? "+" : "") + std::to_string(shown) + "评价", v > 0 ? kGainColour : kLossColour);
}

}  // namespace

void Character::setReputation(int no2, int no3, float v) {
  float* opinion = entry(no2, no3);
  if (!opinion) return;
  floatChange(*Main::personAt(no3), v);
  change(*opinion, v);
}

void Character::setReputation2(int no2, int no3, float v) {
  if (float* opinion = entry(no2, no3)) change(*opinion, v);
}

float Character::getReputation(int no2) {
  const Character* other = Main::personAt(no2);
  if (!other || no < 0 || no >= static_cast<int>(other->reputation.size())) return 0;
  return other->reputation[no];
}

void Main::setAllReputation(int no2, float v) {
  if (!inMatrix(no2)) return;
  float sum = 0;
  for (int i = 0; i < static_cast<int>(chcc.size()); ++i) {
    Character* c = chcc[i].get();
    if (i == no2 || !c || !kind::isTimetabled(c->type) || c->isDead) continue;
    if (no2 >= static_cast<int>(c->reputation.size())) continue;
    c->reputation[no2] += v;
    sum += v;
  }
  if (Character* judged = personAt(no2)) floatChange(*judged, sum);
}
