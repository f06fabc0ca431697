// The tennis serve: after the serve's wind-up a new tennis ball appears a metre above the server and,
// a frame later, once its body is set up, flies off under ball2.
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/player/ball_throw.h"

namespace {

constexpr float kBallHeight = 1;   // metres above the server's position
constexpr float kServeSpeed = 10;  // m/s
constexpr float kServeFlight = 3;  // seconds of straight flight

}  // namespace

engine::Routine Character::serveTennis(float delay) {
  co_await engine::waitSeconds(delay);
  if (!holdItem) co_return;
  if (main) playSound(main->se27);
  const ObjectRef ball = engine::Templates::create("tball", transform().position() + engine::vec3::up * kBallHeight);
  if (!ball) co_return;
  removeCloneSuffix(ball.get());
  co_await engine::nextFrame();
  if (!ball) co_return;
  if (::ball2* flight = launchBall(*ball, no, shotDirection(*this) * kServeSpeed)) flight->timer = kServeFlight;
}
