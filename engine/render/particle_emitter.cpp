/*
 * Moves particles on and emits new ones from the object's position, tilted at random within the
 * cone. advance ages and removes before it emits, so new particles start at age 0 and the freed
 * room counts towards the cap.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_world.h"
#include "engine/scene/transform.h"

namespace engine::render {

float ParticleEmitter::random01() {
  // Unsigned arithmetic wraps; the top 24 bits fit a float exactly, so the result stays below 1.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::emit(int n) {
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  const float maxTilt = std::clamp(spread_, 0.0f, 180.0f) * kDeg2Rad;
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < kMaxParticles; ++i) {
    // Uniform over the cone's cap: cos(tilt) uniform between cos(maxTilt) and 1.
    const float cosTilt = 1 - random01() * (1 - std::cos(maxTilt));
    const float sinTilt = std::sqrt(std::max(0.0f, 1 - cosTilt * cosTilt));
    const float turn = random01() * glm::two_pi<float>();
    const Vec3 local(sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn));
    particles_.push_back({origin, rotation * local * speed_, 0});
  }
}

void ParticleEmitter::advance(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity_ * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= life_; });
  if (!emitting_ || rate_ <= 0) return;
  // At rate 10 and dt 0.25, 2.5 are owed: two are emitted and 0.5 is carried over. Particles
  // refused at the cap are not owed again.
  owed_ += rate_ * dt;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  emit(due);
}

void ParticleEmitter::attached() { scene().service<RenderWorld>().emitters.add(this); }
void ParticleEmitter::detached() {
  if (auto* world = scene().findService<RenderWorld>()) world->emitters.remove(this);
}

}  // namespace engine::render
