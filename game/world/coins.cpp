// Money dropped into the world: one coin item near a point, its kind by the value.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"

namespace {

// Entries of Main::gameItems.
constexpr int kCoin = 39;       // up to 50
constexpr int kDollarBag = 40;  // up to 90
constexpr int kGoldBar = 41;    // above

int coinEntry(float value) { return value <= 50 ? kCoin : value <= 90 ? kDollarBag : kGoldBar; }

}  // namespace

void Main::dropCoin(float value, engine::Vec3 pos) {
  const int entry = coinEntry(value);
  if (entry >= static_cast<int>(gameItems.size()) || gameItems[entry].empty()) {
    engine::log::once("dropCoin" + std::to_string(entry),
                      "dropCoin: no coin item " + std::to_string(entry) + " among the director's items");
    return;
  }
  using engine::Random;
  const engine::Vec3 spread(Random::range(-0.5f, 0.5f), Random::range(1.0f, 2.0f), Random::range(-0.5f, 0.5f));
  auto coin = engine::Templates::create(gameItems[entry], pos + spread);
  if (!coin) return;
  removeCloneSuffix(coin.get());
}
