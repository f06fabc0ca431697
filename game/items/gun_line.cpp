#include "engine/render/line_renderer.h"
#include "game/person/character.h"

// A line from zero to zero is how the aim line is cleared: it has no length to draw.
void Character::gunLine(engine::Vec3 from, engine::Vec3 to) {
  if (LR) LR->setPositions({from, to});
}
