// Making the traffic cars; other parts know them by their names "Car" and "Car2".
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/world/car_ai.h"

void CarAI::makeCars() {
  my = engine::find("/CarAI");
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  if (!main) {
    engine::log::warn("makeCars: no director on /Main; no cars");
    return;
  }
  timer = 0.1f;
  carMax = main->env1.cars;
  // A setting of zero or less gives an empty list; without the test a negative count would turn
  // into a huge size.
  cars.assign(carMax > 0 ? carMax : 0, {});
  for (auto& car : cars) {
    // The draw is 0 to 9999, so 0 to 4999 make a "Car" and 5000 to 9999 a "Car2".
    car = engine::Templates::create(engine::Random::range(0, 10000) <= 4999 ? "Car" : "Car2", engine::Vec3(0),
                                    engine::kIdentity, my.get());
    removeCloneSuffix(car.get());
  }
}
