// The tram turns back at either end of its road the moment it gets there, and checks for its end
// only every 0.1 s (once a second just after turning), so it runs on a little past each end.
#include "game/world/tram.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/world/car_ai.h"

namespace {

constexpr float kReachedWithin = 0.6f;
constexpr float kCheckEvery = 0.1f, kCheckAfterTurning = 1;

}  // namespace

void tram::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  if (auto traffic = engine::find("/CarAI")) cars = traffic->getComponent<CarAI>();
  next = road::tramSouth;
  timer = kCheckEvery;
  speed = 3;
}

void tram::onFrame() {
  if (!main || !cars || next >= static_cast<int>(cars->pt.size()) || !cars->pt[next]) return;
  const float dt = engine::Time::frameTime();
  const engine::Vec3 goal = cars->pt[next]->transform().position();
  if (timer > 0) timer -= dt;
  if (timer <= 0) {
    if (engine::distance(transform().position(), goal) < kReachedWithin) {
      next = next == road::tramSouth ? road::tramNorth : road::tramSouth;
      timer = kCheckAfterTurning;
    } else {
      timer = kCheckEvery;
    }
  }
  const engine::Vec3 to = cars->pt[next]->transform().position() - transform().position();
  transform().translate(engine::normalized(to) * dt * speed * Main::speed2 * Main::speed4 * brake);
}
