// Dressing the whole school in the uniform the settings choose; the player dresses itself.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

void Main::setupAllUniformForce() {
  for (size_t n = 0; n < chcc.size(); ++n)
    if (n != people::player && chcc[n] && n < ch.size() && ch[n]) chcc[n]->setSchoolUniform();
}
