// Dressing the whole school in the uniform the settings choose; the player dresses itself.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

template <typename Which>
void dressEveryone(Which wears) {
  for (size_t n = 0; n < Main::chcc.size(); ++n) {
    if (static_cast<int>(n) == people::player || n >= Main::ch.size() || !Main::ch[n] || !Main::chcc[n]) continue;
    Character& c = *Main::chcc[n];
    if (wears(c)) c.setSchoolUniform();
  }
}

}  // namespace

void Main::setupAllUniform() {
  dressEveryone([](Character& c) { return c.isUniform(c.no); });
}

void Main::setupAllUniformForce() {
  dressEveryone([](Character&) { return true; });
}
