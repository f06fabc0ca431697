/*
 * Creates an effect just short of a shot and schedules its removal, either after a given life or
 * after that of its particles. Both forms return the object while it still exists, so a caller
 * that keeps the reference must expect it to go.
 */
#include "game/danger/impact_spark.h"

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kShortOfShot = 0.2f;  // metres back along the shot
constexpr float kFallbackLife = 2;    // seconds, for a spark without particles

// A shot at z = 10 flying toward +z puts the effect at z = 9.8.
engine::Ref<engine::SceneObject> spark(const engine::SceneObject& shot, std::string_view effect) {
  const engine::Transform& t = shot.transform();
  return engine::Templates::create(effect, t.position() - t.forward() * kShortOfShot, t.rotation());
}

}  // namespace

engine::Ref<engine::SceneObject> impactSpark(const engine::SceneObject& shot, std::string_view effect, float life) {
  auto made = spark(shot, effect);
  if (made) engine::destroy(made.get(), life);
  return made;
}

engine::Ref<engine::SceneObject> impactSpark(const engine::SceneObject& shot, std::string_view effect) {
  auto made = spark(shot, effect);
  if (!made) return made;
  auto* puffs = made->getComponent<engine::render::ParticleEmitter>();
  engine::destroy(made.get(), puffs ? puffs->life() : kFallbackLife);
  return made;
}
