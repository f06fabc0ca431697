#include "game/world/fast_food.h"

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/tray.h"

namespace {
// An ingredient has just been dropped onto the tray; it is first let fall for this many frames.
constexpr int kFallingFrames = 10;
constexpr float kResting = 0.03f;  // metres per second
}  // namespace

void fastFood::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  if (!main) return;
  count = 0;
  rb = object().getComponent<engine::RigidBody>();
  myTray = nullptr;
}

void fastFood::onFrame() {
  if (!main) return;
  if (!myTray)
    if (const Character* player = Main::personAt(people::player);
        player && player->holdItem && player->holdItem->name() == "tray")
      myTray = player->holdItem->getComponent<tray>();
  if (!rb) return;
  if (count < kFallingFrames) ++count;
  if (count < kFallingFrames) return;
  if (engine::length(rb->velocity()) >= kResting || !transform().parent()) return;
  rb->setKinematic(true);
  // The bottom ingredient itself stays where it is.
  if (myTray && myTray->food && myTray->food.get() != &object())
    transform().setParent(&myTray->food->transform(), true);
}
