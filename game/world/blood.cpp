/*
 * Gives the pool a random size, offset and drift, then runs two countdowns side by side: one ends
 * the spreading, the other removes the object.
 */
#include "game/world/blood.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kSlowestSpread = 0.2f;
constexpr float kSpreadSlowing = 0.1f;  // rate lost per second
constexpr float kGrowth = 0.1f;         // scale gained per second at full rate

bool sweeps(const engine::SceneObject& o) { return o.name() == "Broom" || o.name() == "deckbrush"; }

}  // namespace

void Blood::onStart() {
  using engine::Random;
  // At most 0.001 per second on each axis, so the drift stays under 0.01 over the whole spread.
  vec = engine::Vec3(Random::range(-0.1f, 0.1f), 0, Random::range(-0.1f, 0.1f)) * 0.01f;
  timer = Random::range(4.0f, 7.0f);
  engine::Transform& t = object().transform();
  t.translate(engine::Vec3(Random::range(-0.2f, 0.2f), 0, Random::range(-0.2f, 0.2f)));
  t.setLocalScale(engine::Vec3(0.03f, 0.001f, Random::range(0.02f, 0.04f)));
}

void Blood::onFrame() {
  if (timer2 < 0) {
    engine::destroy(&object());
    return;
  }
  const float dt = engine::Time::frameTime();
  timer2 -= dt;
  if (timer >= 0) timer -= dt;
  if (timer <= 0) return;
  // From a start of 1 the rate is about 0.3 after 7 s, the longest draw. By then the scale has
  // grown by about 0.46 in x and z; after 4 s it is 0.32.
  speed = std::max(kSlowestSpread, speed - kSpreadSlowing * dt);
  engine::Transform& t = object().transform();
  t.setLocalScale(t.localScale() + engine::Vec3(kGrowth, 0, kGrowth) * dt * speed);
  t.translate(vec * dt);
}

void Blood::onTriggerEnter(engine::Collider& other) {
  if (sweeps(other.object())) engine::destroy(&object());
}
