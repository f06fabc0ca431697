#pragma once
// Input from code, for tests and replays: every change is queued and applies at the next
// Input::beginFrame, as if a device had sent it during that poll. Positions are in pixels from the
// bottom-left, like Input's.
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class App;

class ScriptedInput {
 public:
  // Fresh input state, and the app's poll becomes Input::beginFrame (no window).
  static void install(App& app);

  static void press(std::string_view key);
  static void release(std::string_view key);
  // Pressed in the next frame, released in the one after.
  static void tap(std::string_view key);
  // As a game controller would set it; pad axes are held within -1..1 when read.
  static void setAxis(std::string_view name, float value);

  static void touchBegin(int id, Vec2 position);
  static void touchMove(int id, Vec2 position);
  static void touchEnd(int id);

  // The mouse; its left button is also a touch, as in a window.
  static void setMouse(Vec2 position);
  static void pressMouse(int button);
  static void releaseMouse(int button);
  static void scroll(float steps);

  static void typeText(std::string_view utf8);
  static void setGyro(const Quat& attitude);
};

}  // namespace engine
