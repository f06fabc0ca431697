// The batting game's swing: the bat, cocked at 180 degrees, turns toward 0 over 1.3 s by the frame time
// and is cocked again at the end, whatever frame the swing ended on. The ball meets it on the way.
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/world/base_ball.h"

namespace {

constexpr float kSwingTime = 1.3f;  // seconds
constexpr float kCocked = 180;      // degrees of yaw before and after a swing

}  // namespace

engine::Routine Character::bat0Swing() {
  if (!main) co_return;
  main->stateBaseBall = batting::swung;
  if (!main->bat0) {
    engine::log::once("bat0Swing no bat", "bat swing: the batting game has no bat to turn");
    co_return;
  }
  main->bat0->transform().setLocalRotation(engine::euler(0, kCocked, 0));
  for (float left = kSwingTime; left > 0; left -= engine::Time::frameTime()) {
    if (!main || !main->bat0) co_return;
    main->bat0->transform().setLocalRotation(engine::euler(0, left * (kCocked / kSwingTime), 0));
    co_await engine::nextFrame();
  }
  if (main && main->bat0) main->bat0->transform().setLocalRotation(engine::euler(0, kCocked, 0));
}
