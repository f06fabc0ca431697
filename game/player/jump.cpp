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

}  // namespace

engine::Routine Character::Jump(int no2) {
  Character* hopper = Main::personAt(no2);
  if (!hopper) co_return;
  if (!hopper->cc || !hopper->isJump2 || hopper->isJump) {
    hopper->isJump2 = false;
    co_return;
  }
  // The hop's end lets the next one start, also when it is stopped from elsewhere.
  const Ref<Character> held(hopper);
  engine::RoutineGuard landed([held] {
    if (held) held->isJump2 = false;
  });
  const float s = speed;
  const Vec3 ahead = hopper->transform().forward() * (s + kForwardBoost);
  co_await engine::waitSeconds(kTakeOff);

  for (int i = 0; i < kRisingFrames; ++i) {
    if (!held || !held->cc) co_return;
    const float dt = engine::Time::frameTime();
    held->cc->move(ahead * dt + engine::vec3::up * (dt * (s * kRiseShare + kRiseBase)));
    co_await engine::nextFrame();
  }
  for (int i = 0; i < kMostFallingMoves; ++i) {
    if (!held || !held->cc) co_return;
    const float dt = engine::Time::frameTime();
    held->cc->move(ahead * dt - engine::vec3::up * (dt * kFallSpeed));
    co_await engine::nextFrame();
    if (!held || !held->cc || held->cc->isGrounded()) break;
  }
}
