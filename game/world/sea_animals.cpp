// Where the play start-up puts the sea creatures (game/world/fish.h swims them): spread over the sea
// below its surface, and only with graphics quality above 0.
#include <string>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"

namespace {

struct Shoal {
  const char* path;
  int count;
  float depthMin, depthMax;  // y of the water column it keeps to
};
constexpr Shoal kShoals[] = {
    {"foods/Tuna", 6, -1.5f, -1.2f},  {"foods/Shark", 3, -1.3f, -0.9f},  {"foods/Orca", 2, -1.3f, -0.9f},
    {"foods/Dolphin", 4, -1, -0.85f}, {"foods/Turtle", 2, -1.3f, -0.9f},
};
// The sea's stretch they are spread over.
constexpr float kXMin = -200, kXMax = 50, kZMin = -478, kZMax = -267;

}  // namespace

void Main::placeSeaAnimals() {
  for (const Shoal& s : kShoals) {
    for (int i = 0; i < s.count; ++i) {
      auto animal = engine::Templates::create(s.path);
      if (!animal) continue;
      removeCloneSuffix(animal.get());
      const float x = engine::Random::range(kXMin, kXMax);
      const float y = engine::Random::range(s.depthMin, s.depthMax);
      const float z = engine::Random::range(kZMin, kZMax);
      animal->transform().setPosition(engine::Vec3(x, y, z));
    }
  }
}
