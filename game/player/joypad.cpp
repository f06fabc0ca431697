#include "game/player/joypad.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace {
constexpr float kHeldScale = 1.5f;
constexpr int kEffectSteps = 10;

void setColour(const engine::Ref<engine::ui::Image>& im, const engine::Vec4& c) {
  if (im) im->color = c;
}
}  // namespace

void Joypad::onStart() {
  im = object().getComponent<engine::ui::Image>();
  if (im) cc = im->color;
  sc = transform().localScale();
  auto* events = object().getComponent<engine::ui::PointerEvents>();
  if (!events) events = object().addComponent<engine::ui::PointerEvents>();
  events->onClick.add([this](const engine::ui::PointerEvent&) { Clicked(); });
  events->onDown.add([this](const engine::ui::PointerEvent&) { Down(); });
  events->onUp.add([this](const engine::ui::PointerEvent&) { Up(); });
}

void Joypad::Down() {
  onDown = true;
  onUp = false;
  transform().setLocalScale(transform().localScale() * kHeldScale);
  if (im) im->color.a = 1;
}

void Joypad::Up() {
  onDown = false;
  onUp = true;
  setColour(im, cc);
  transform().setLocalScale(sc);
}

void Joypad::Clicked() {
  onClicked = true;
  startRoutine(clickButton());
}

// Flashes to full opacity and swells to 1.5 times over ten frames, then back over ten. The alpha steps
// add up to 4.5 each way, so the colour ends where it began.
engine::Routine Joypad::clickButton() {
  const engine::Vec4 c0 = im ? im->color : cc;
  engine::Vec4 c = c0;
  const engine::Vec3 s = transform().localScale();
  for (int j = 0; j < kEffectSteps; ++j) {
    const float t = static_cast<float>(j) / kEffectSteps;
    c.a += t;
    setColour(im, c);
    // The two scales are parallel, so the spherical blend of them is the straight one.
    transform().setLocalScale(engine::lerp(s, s * kHeldScale, t));
    co_await engine::nextFrame();
  }
  for (int j = 0; j < kEffectSteps; ++j) {
    const float t = static_cast<float>(j) / kEffectSteps;
    c.a -= t;
    setColour(im, c);
    transform().setLocalScale(engine::lerp(s * kHeldScale, s, t));
    co_await engine::nextFrame();
  }
  setColour(im, c0);
  transform().setLocalScale(s);
  co_await engine::nextFrame();
}
