// A broken window: shards fly out of it one per frame and stay where they fall.
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"

namespace {

const engine::Vec3 kShardSize(0.3f, 0.3f, 0.03f);
constexpr float kShardKick = 0.3f;

}  // namespace

engine::Routine Main::GlassBreak(engine::Vec3 pos, int max) {
  using engine::Random;
  using engine::Vec3;
  // A big window scatters its shards over ±2 m, a small one over ±0.6 m.
  const float reach = static_cast<float>(max) / 10;
  for (int i = 0; i < max; ++i) {
    auto shard = engine::Templates::create("GlassBreak");
    if (!shard) co_return;
    removeCloneSuffix(shard.get());
    shard->transform().setLocalScale(kShardSize * Random::range(0.5f, 1.3f));
    shard->transform().setPosition(
        pos + Vec3(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)) * reach);
    shard->transform().rotate(Vec3(Random::range(-20.0f, 20.0f), 0, 0));
    if (auto* rb = shard->getComponent<engine::RigidBody>())
      rb->addForce(Vec3(Random::range(-1.0f, 1.0f), Random::range(0.5f, 1.5f), Random::range(-1.0f, 1.0f)) * kShardKick,
                   engine::ForceMode::Impulse);
    co_await engine::nextFrame();
  }
}
