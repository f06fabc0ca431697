/*
 * Each press of space creates the template at a random offset from the origin and schedules its
 * removal; a failed creation schedules nothing.
 */
#include "game/devtools/spawn_test.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

void Test::onFrame() {
  if (!engine::Input::pressed("space")) return;
  const engine::Vec3 at(static_cast<float>(engine::Random::range(-20, 20)),
                        static_cast<float>(engine::Random::range(-15, 15)),
                        static_cast<float>(engine::Random::range(0, 30)));
  if (auto made = engine::Templates::create(testObject, at)) engine::destroy(made.get(), kLifetime);
}
