/*
 * Counts frames against the clock and turns the count into a rate whenever a deadline passes.
 * startFrameCount must run first to set the deadline; countFrame then updates the same variables,
 * which belong to the calling behaviour.
 */
#include "game/devtools/frame_counter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen_resolution.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace {
constexpr float kWidestScreen = 800;
constexpr float kFirstShowing = 0.5f;
constexpr float kShowingPeriod = 1;
}  // namespace

void test0::onStart() {
  const int width = engine::render::screenWidth(), height = engine::render::screenHeight();
  // Capped at 1 so a narrower screen is never enlarged; 1920 by 1080 gives 0.417 and so about 800
  // by 450.
  const float k = std::min(kWidestScreen / static_cast<float>(width), 1.0f);
  engine::render::setResolution(static_cast<int>(width * k), static_cast<int>(height * k), true);
  devtools::startFrameCount(fpsText, frameCount, nextTime);
}

void test0::onFrame() { devtools::countFrame(fpsText.get(), frameCount, nextTime, "{0:f1} fps "); }

namespace devtools {

void startFrameCount(engine::Ref<engine::ui::Text>& fpsText, float& frameCount, float& nextTime) {
  auto holder = engine::find("/Canvas/FPS");
  fpsText = holder ? holder->getComponent<engine::ui::Text>() : nullptr;
  if (!fpsText) engine::log::once("devtools.fps", "frame counter: no text at /Canvas/FPS; the rate is counted unseen");
  frameCount = 0;
  nextTime = static_cast<float>(engine::Time::secondsSinceStart()) + kFirstShowing;
}

void countFrame(engine::ui::Text* fpsText, float& frameCount, float& nextTime, std::string_view pattern) {
  frameCount += 1;
  const float now = static_cast<float>(engine::Time::secondsSinceStart());
  if (now < nextTime) return;
  // From the second showing on, the divisor is the time since the last one: 61 frames shown 0.02 s
  // late give 61 / 1.02, or 59.8. The 1 has to match kShowingPeriod.
  if (fpsText) fpsText->setText(engine::text::format(pattern, frameCount / (now - nextTime + 1)));
  frameCount = 0;
  nextTime = now + kShowingPeriod;
}

}  // namespace devtools
