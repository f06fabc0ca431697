/*
 * Turns script calls into closures that wait in the shared input state and, when run, change it
 * mostly through the operations device events use. Names and mouse buttons are checked at the
 * call, so an unknown one is logged and queues nothing, while touch ids and positions are queued
 * unchecked. Install comes first, since its reset would otherwise follow changes already queued.
 */
#include "engine/input/scripted.h"

#include <functional>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/key_names.h"
#include "engine/input/named_axes.h"

namespace engine {
namespace {

void queue(std::function<void()> change) { input::state().queued.push_back(std::move(change)); }

// The held check runs when the change is applied, not when it is queued. Two presses of "a" and
// one release therefore add one holder and remove it, and the key comes up unless a device still
// holds it.
std::function<void()> pressChange(std::string key) {
  return [key = std::move(key)] {
    if (input::state().scriptHeld.insert(key).second) input::buttonDown(key);
  };
}

std::function<void()> releaseChange(std::string key) {
  return [key = std::move(key)] {
    if (input::state().scriptHeld.erase(key) > 0) input::buttonUp(key);
  };
}

bool checkMouseButton(int button) {
  if (button >= 0 && button < Input::kMouseButtons) return true;
  log::once("input.script.mouse", "input: the script names mouse button " + std::to_string(button));
  return false;
}

}  // namespace

void ScriptedInput::install(App& app) {
  Input::reset();
  app.setInputPoll(&Input::beginFrame);
}

void ScriptedInput::press(std::string_view key) {
  if (input::checkButtonName(key)) queue(pressChange(std::string(key)));
}

void ScriptedInput::release(std::string_view key) {
  if (input::checkButtonName(key)) queue(releaseChange(std::string(key)));
}

void ScriptedInput::tap(std::string_view key) {
  if (!input::checkButtonName(key)) return;
  queue(pressChange(std::string(key)));
  // Kept in the later list so that press and release fall in different polls and the key is seen
  // held for a frame.
  input::state().queuedLater.push_back(releaseChange(std::string(key)));
}

void ScriptedInput::setAxis(std::string_view name, float value) {
  if (input::findAxis(name)) queue([name = std::string(name), value] { input::setDeviceAxis(name, value); });
}

void ScriptedInput::touchBegin(int id, Vec2 position) {
  queue([=] { input::touchDown(id, position); });
}

void ScriptedInput::touchMove(int id, Vec2 position) {
  queue([=] { input::touchMoved(id, position); });
}

void ScriptedInput::touchEnd(int id) {
  queue([=] { input::touchUp(id); });
}

void ScriptedInput::setMouse(Vec2 position) {
  queue([=] { input::moveMouse(position); });
}

void ScriptedInput::pressMouse(int button) {
  if (checkMouseButton(button)) queue([=] { input::mouseButtonDown(button); });
}

void ScriptedInput::releaseMouse(int button) {
  if (checkMouseButton(button)) queue([=] { input::mouseButtonUp(button); });
}

void ScriptedInput::scroll(float steps) {
  queue([=] { input::scroll(steps); });
}

void ScriptedInput::typeText(std::string_view utf8) {
  // The caller's view may be gone by the time the closure runs, so it owns a copy.
  queue([text = std::string(utf8)] { input::addText(text); });
}

void ScriptedInput::setGyro(const Quat& attitude) {
  queue([=] {
    input::state().gyro = attitude;
    input::state().gyroPresent = true;
  });
}

}  // namespace engine
