/*
 * Answers the game's questions about this frame from the shared input::state(), which the
 * functions of input_state.cpp fill. beginFrame() must run before a frame's changes are fed in, as
 * it clears the one-frame edges and deltas. An unknown name, a bad index or an absent device
 * yields a neutral value, so callers need no checks of their own.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input_state.h"
#include "engine/input/key_names.h"
#include "engine/input/named_axes.h"

namespace engine {
namespace {

void notePadRead() {
  if (input::state().pads == 0)
    log::once("input.no-pad",
              "input: no game controller connected; pad axes read 0 and keys J K L I U O stand in for pad "
              "buttons A B X Y L R",
              log::Level::Info);
}

// Null for an unknown name, and also for a known one that has no entry yet because nothing has
// pressed it; callers read both as false.
const input::ButtonState* button(std::string_view name) {
  if (!input::checkButtonName(name)) return nullptr;
  if (input::isPadButton(name)) notePadRead();
  const auto& buttons = input::state().buttons;
  const auto it = buttons.find(name);
  return it == buttons.end() ? nullptr : &it->second;
}

const input::ButtonState* mouse(int index) {
  if (index >= 0 && index < Input::kMouseButtons) return &input::state().mouseButtons[index];
  log::once("input.mouse." + std::to_string(index), "input: no mouse button " + std::to_string(index));
  return nullptr;
}

float keyValue(std::string_view key) {
  const auto& buttons = input::state().buttons;
  const auto it = buttons.find(key);
  return it != buttons.end() && it->second.holders > 0 ? 1.0f : 0.0f;
}

}  // namespace

bool Input::held(std::string_view name) {
  const auto* b = button(name);
  return b && b->holders > 0;
}

// A tap that goes down and up within one poll has pressed and released both true while held is
// false.
bool Input::pressed(std::string_view name) {
  const auto* b = button(name);
  return b && b->pressed;
}

bool Input::released(std::string_view name) {
  const auto* b = button(name);
  return b && b->released;
}

float Input::axis(std::string_view name) {
  const auto* a = input::findAxis(name);
  if (!a) return 0;
  const auto& s = input::state();
  const auto it = s.deviceAxes.find(name);
  const float device = it == s.deviceAxes.end() ? 0.0f : it->second;
  switch (a->source) {
    // Mouse axes are not clamped: 25 pixels in a frame give 2.5.
    case input::AxisSource::MouseX: return device + s.mouseDelta.x * kMouseAxisPerPixel;
    case input::AxisSource::MouseY: return device + s.mouseDelta.y * kMouseAxisPerPixel;
    case input::AxisSource::ScrollWheel: return device + s.scrollSteps * kScrollAxisPerStep;
    case input::AxisSource::Pad: break;
  }
  notePadRead();
  // Opposite keys held together cancel out, and a stick at 0.6 with its key down is limited to 1.
  const float keys = keyValue(a->positiveKey) - keyValue(a->negativeKey);
  return std::clamp(device + keys, -1.0f, 1.0f);
}

int Input::touchCount() { return static_cast<int>(input::state().touches.size()); }

Touch Input::touch(int index) {
  const auto& touches = input::state().touches;
  if (index >= 0 && index < touchCount()) return touches[index].touch;
  log::once("input.touch.index",
            "input: asked for touch " + std::to_string(index) + " of " + std::to_string(touches.size()));
  // A default Touch has id -1 and phase Canceled, so it does not look like a finger that is down.
  return {};
}

Vec2 Input::mousePosition() { return input::state().mousePosition; }

float Input::mouseScrollDelta() { return input::state().scrollSteps; }

bool Input::mouseButton(int button) {
  const auto* b = mouse(button);
  return b && b->holders > 0;
}

bool Input::mouseButtonDown(int button) {
  const auto* b = mouse(button);
  return b && b->pressed;
}

bool Input::mouseButtonUp(int button) {
  const auto* b = mouse(button);
  return b && b->released;
}

Quat Input::gyroAttitude() {
  const auto& s = input::state();
  return gyroEnabled && s.gyroPresent ? s.gyro : kIdentity;
}

Vec2 Input::screenSize() { return input::state().screen; }
void Input::setScreenSize(Vec2 pixels) { input::state().screen = pixels; }
const std::string& Input::textInput() { return input::state().text; }
bool Input::padConnected() { return input::state().pads > 0; }
void Input::beginFrame() { input::advanceFrame(); }

void Input::reset() {
  // This also drops the screen size and the gyroscope reading; the three flags below live in
  // Input, outside the state, and need their own reset.
  input::state() = {};
  gyroEnabled = false;
  cursorVisible = true;
  typing = false;
}

}  // namespace engine
