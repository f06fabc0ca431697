/*
 * Places the bear at the rope end's position plus the offset, and leaves it alone while either is
 * unset.
 */
#include "game/devtools/rope_attach.h"

#include "engine/scene/object.h"

void Attach::onAfterAnimation() {
  if (ropeEnd && bear) bear->transform().setPosition(ropeEnd->transform().position() + offset);
}
