// The time bomb's fuse and blast.
#include "game/danger/time_bomb.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/danger/blast.h"
#include "game/director/main.h"

namespace {

constexpr float kFuse = 6;            // seconds
constexpr float kRemoveAfter = 0.3f;  // seconds after the blast
const blast::Reach kSmall{
    .radius = 2, .fireScale = 4, .power = 80, .damage = 150, .torso = false, .dropCarried = false, .overOnce = false};
// Differs from kSmall in radius and fireScale alone; power and damage are the same.
const blast::Reach kBig{
    .radius = 6, .fireScale = 7, .power = 80, .damage = 150, .torso = false, .dropCarried = false, .overOnce = false};

}  // namespace

void TimeBomb::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  timer = kFuse;
}

void TimeBomb::onFrame() {
  if (!trigger) return;
  // Clearing trigger pauses the fuse without refilling it: stopped after 2 s, it resumes with 4 s
  // left.
  timer -= engine::Time::frameTime();
  if (timer <= 0) Explore();
}

void TimeBomb::Explore() {
  if (exploded) return;
  // Set before goOff, so a call that comes back here during the blast returns at once.
  exploded = true;
  trigger = false;
  engine::destroy(&object(), kRemoveAfter);
  // Only the exact name "BigTimeBomb" gets the large blast; any other name gets the small one.
  blast::goOff(main.get(), object().transform().position(), object().name() == "BigTimeBomb" ? kBig : kSmall);
}
