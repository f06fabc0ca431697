// The hop: a short rise and fall of the player's person by its controller, at fixed speeds per frame,
// so its length in metres follows the frame rate. It never waits for the animation.
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kTakeOff = 0.3f;  // seconds from the button to leaving the ground
constexpr int kRisingFrames = 30, kMostFallingMoves = 15;
constexpr float kForwardBoost = 1.5f;              // m/s added to the walking speed
constexpr float kRiseShare = 0.5f, kRiseBase = 2;  // the rise: walking speed × share + base, m/s
constexpr float kFallSpeed = 5;                    // m/s

engine::CharacterController* controllerOf(int no2) {
  Character* p = Main::personAt(no2);
  return p ? p->cc.get() : nullptr;
}

}  // namespace

engine::Routine Character::Jump(int no2) {
  Character* hopper = Main::personAt(no2);
  if (!hopper) co_return;
  if (!hopper->cc || !hopper->isJump2 || hopper->isJump) {
    hopper->isJump2 = false;
    co_return;
  }
  const float s = speed;
  const Vec3 ahead = hopper->transform().forward() * (s + kForwardBoost);
  co_await engine::waitSeconds(kTakeOff);

  for (int i = 0; i < kRisingFrames; ++i) {
    auto* cc = controllerOf(no2);
    if (!cc) co_return;
    const float dt = engine::Time::frameTime();
    cc->move(ahead * dt + engine::vec3::up * (dt * (s * kRiseShare + kRiseBase)));
    co_await engine::nextFrame();
  }
  for (int i = 0; i < kMostFallingMoves; ++i) {
    auto* cc = controllerOf(no2);
    if (!cc) co_return;
    const float dt = engine::Time::frameTime();
    cc->move(ahead * dt - engine::vec3::up * (dt * kFallSpeed));
    co_await engine::nextFrame();
    cc = controllerOf(no2);
    if (!cc) co_return;
    if (cc->isGrounded()) break;
  }
  if (Character* p = Main::personAt(no2)) p->isJump2 = false;
}
