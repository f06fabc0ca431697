/*
 * Runs a storm's strikes on a countdown. Each frame ages the last strike, starts a new one when
 * the wait runs out, then sets the scene flash from that age. A strike resets the age, draws the
 * next wait and builds a fresh bolt line, which is hidden again before the flash has fully faded.
 */
#include "game/world/lightning.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"

namespace {
constexpr float kBoltHeight = 60;  // where the bolt leaves the cloud, above the player
constexpr int kBoltKinks = 9;
}  // namespace

float Lightning::random01() {
  seed_ = seed_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void Lightning::onStart() {
  bolt_ = object().getComponentInChildren<engine::render::LineRenderer>(true);
  if (bolt_) bolt_->setEnabled(false);
}

float Lightning::flashAt(float t) {
  if (t < 0 || t >= kFlashSeconds) return 0;
  if (t < 0.08f) return 1;
  if (t < 0.16f) return 0.25f;
  if (t < 0.24f) return 0.8f;
  return 0.8f * (1 - (t - 0.24f) / (kFlashSeconds - 0.24f));
}

void Lightning::strike() {
  sinceStrike_ = 0;
  wait_ = kMinWait + random01() * (kMaxWait - kMinWait);
  if (!bolt_) return;
  // Somewhere in the sky around the player, zig-zagging down to the horizon's height.
  const engine::Vec3 centre = transform().position();
  const float turn = random01() * 6.2832f, reach = 40 + random01() * 60;
  engine::Vec3 at = centre + engine::Vec3(std::cos(turn) * reach, kBoltHeight, std::sin(turn) * reach);
  std::vector<engine::Vec3> points{at};
  for (int i = 0; i < kBoltKinks; ++i) {
    // Nine steps of 60/9 m bring the bolt down to the player's height, each drifting up to 4 m
    // sideways on x and z.
    at += engine::Vec3((random01() - 0.5f) * 8, -kBoltHeight / kBoltKinks, (random01() - 0.5f) * 8);
    points.push_back(at);
  }
  bolt_->setPositions(std::move(points));
  bolt_->setEnabled(true);
}

void Lightning::onFrame() {
  const float dt = engine::Time::frameTime();
  // The starting -1 must not age, or it would reach 0 and flash without a strike.
  if (sinceStrike_ >= 0) sinceStrike_ += dt;
  wait_ -= dt;
  if (wait_ <= 0) strike();
  engine::render::RenderSettings::setFlash(flashAt(sinceStrike_));
  if (bolt_ && sinceStrike_ >= 0.24f) bolt_->setEnabled(false);
}

// The storm over, the sky is left as it was.
void Lightning::onDestroy() { engine::render::RenderSettings::setFlash(0); }
