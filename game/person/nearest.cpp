// The nearest person of a kind and the distance to a person.
#include <limits>

#include "game/director/main.h"
#include "game/person/character.h"

namespace {

// 0 any living person, 3 any living human, 7 anyone; the gone and the headless never count.
bool counts(const Character& c, int kind) {
  if (c.isExit || !c.existHead) return false;
  if (kind == 7) return true;
  if (c.isDead) return false;
  return kind != 3 || c.type < 50;
}

}  // namespace

int Character::GetNearest0(int kind) {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const auto& c = Main::chcc[i];
    if (i == no || !c || !counts(*c, kind)) continue;
    const float d = engine::distance(transform().position(), c->transform().position());
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

float Character::getDistance(int no2) {
  if (no2 < 0 || no2 >= static_cast<int>(Main::ch.size()) || !Main::ch[no2]) return 0;
  return engine::distance(transform().position(), Main::ch[no2]->transform().position());
}
