#pragma once
// Lightning: on the thunderstorm's effect over the player. Now and then a bolt strikes: the sky and
// the whole scene flash white and flicker out, and a jagged bolt stands in the sky for a moment.
#include <cstdint>

#include "engine/scene/behaviour.h"

namespace engine::render {
class LineRenderer;
}

class Lightning : public engine::Behaviour {
 public:
  static constexpr float kFirstWait = 2;  // seconds from the storm's start to its first bolt
  static constexpr float kMinWait = 4, kMaxWait = 11;
  static constexpr float kFlashSeconds = 0.45f;

  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  // Seconds since the last bolt began; below 0 before the first.
  float sinceStrike() const { return sinceStrike_; }

 private:
  float random01();
  void strike();
  // How bright the flash is this long after the strike: a bright stroke, a dip, a second stroke, gone.
  static float flashAt(float seconds);

  float wait_ = kFirstWait;
  float sinceStrike_ = -1;
  engine::render::LineRenderer* bolt_ = nullptr;
  // Its own generator, so a storm never shifts the game's random sequence.
  uint32_t seed_ = 0x2545f491u;
};
