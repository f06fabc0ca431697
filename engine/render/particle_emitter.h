#pragma once
// Simple particles: emitted from the object along its up axis within a cone, moving in a straight
// line (with optional gravity), fading out over their life. Drawn facing the camera as small squares,
// as streaks along their motion (rain), or as six-pointed flakes (snow).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

enum class ParticleShape { Square, Streak, Flake };

class ParticleEmitter : public Component {
 public:
  static constexpr int kMaxParticles = 1000;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
  };

  float rate() const { return rate_; }  // per second while emitting
  void setRate(float perSecond) { rate_ = perSecond; }
  float life() const { return life_; }
  void setLife(float seconds) { life_ = seconds; }
  float speed() const { return speed_; }
  void setSpeed(float metresPerSecond) { speed_ = metresPerSecond; }
  float spread() const { return spread_; }  // half-angle of the cone, degrees
  void setSpread(float degrees) { spread_ = degrees; }
  float gravity() const { return gravity_; }  // metres per second squared, downwards
  void setGravity(float g) { gravity_ = g; }
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  float size() const { return size_; }  // metres; a streak's width
  void setSize(float metres) { size_ = metres; }
  ParticleShape shape() const { return shape_; }
  void setShape(ParticleShape s) { shape_ = s; }
  // A streak reaches back from the particle along the way it came in this many seconds.
  float streakSeconds() const { return streakSeconds_; }
  void setStreakSeconds(float seconds) { streakSeconds_ = seconds; }

  bool emitting() const { return emitting_; }
  void play() { emitting_ = true; }
  // Stops emitting; the particles in the air live out their life.
  void stop() { emitting_ = false; }
  void clear() { particles_.clear(); }
  // A burst of n particles now, emitting or not.
  void emit(int n);

  // Moves the particles on by dt seconds and emits the ones due. The scene's render service calls it.
  void advance(float dt);
  const std::vector<Particle>& particles() const { return particles_; }

  void attached() override;
  void detached() override;

 private:
  float random01();
  float rate_ = 10;
  float life_ = 1;
  float speed_ = 1;
  float spread_ = 25;
  float gravity_ = 0;
  Vec4 colour_{1, 1, 1, 1};
  float size_ = 0.1f;
  ParticleShape shape_ = ParticleShape::Square;
  float streakSeconds_ = 0.04f;
  bool emitting_ = true;
  float owed_ = 0;  // fractional particles carried to the next step
  // Its own generator, so effects never shift the game's random sequence.
  uint32_t seed_ = 0x9e3779b9u;
  std::vector<Particle> particles_;
};

}  // namespace engine::render
