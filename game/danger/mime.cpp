// The land mine's safety time and blast.
#include "game/danger/mime.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/danger/blast.h"
#include "game/director/main.h"

namespace {

// Explore reads the mine's position and name after asking for its removal, which this delay puts
// off until the blast has been given.
constexpr float kRemoveAfter = 0.3f;  // seconds after the blast
const blast::Reach kSmall{
    .radius = 2.5f, .fireScale = 4, .power = 80, .damage = 150, .torso = true, .dropCarried = true, .overOnce = true};
const blast::Reach kBig{
    .radius = 6, .fireScale = 7, .power = 80, .damage = 150, .torso = true, .dropCarried = true, .overOnce = true};

}  // namespace

void Mime::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  trigger = false;
}

void Mime::onFrame() {
  // The count runs just past zero and stops, so a mine armed a second time gets no new safety
  // time.
  if (trigger && safetyTimer >= 0) safetyTimer -= engine::Time::frameTime();
}

void Mime::Explore() {
  if (exploded || !trigger || safetyTimer > 0) return;
  // Set before the blast, so another touch during it or in the 0.3 s before removal finds the mine
  // spent.
  exploded = true;
  engine::destroy(&object(), kRemoveAfter);
  blast::goOff(main.get(), object().transform().position(), object().name() == "BigMine" ? kBig : kSmall);
}
