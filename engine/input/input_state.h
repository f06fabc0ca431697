#pragma once
// Engine-internal: the state both input sources write, the SDL source as events arrive and the scripted
// source at the start of a poll, through the same operations so both behave alike.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"

namespace engine::input {

// A key, pad button or mouse button. A name can have several holders (a pad button and its keyboard
// stand-in): it is pressed when the first takes it and released when the last lets go.
struct ButtonState {
  int holders = 0;
  bool pressed = false;
  bool released = false;
};

struct TrackedTouch {
  Touch touch;
  bool endQueued = false;  // ended in the frame it began: still reported as Began, then Ended next frame
};

struct State {
  std::map<std::string, ButtonState, std::less<>> buttons;
  std::map<std::string, float, std::less<>> deviceAxes;  // from a game controller or the script
  ButtonState mouseButtons[Input::kMouseButtons];
  Vec2 mousePosition{0};
  Vec2 mouseDelta{0};
  float scrollSteps = 0;
  std::vector<TrackedTouch> touches;
  int mouseTouchId = -1;
  std::string text;
  Quat gyro = kIdentity;
  bool gyroPresent = false;
  int pads = 0;
  Vec2 screen{1280, 720};
  // Script: names it holds (so a second press is not a second holder), changes for the next poll, and
  // the releases of taps, held back one poll more.
  std::set<std::string, std::less<>> scriptHeld;
  std::vector<std::function<void()>> queued;
  std::vector<std::function<void()>> queuedLater;
};

State& state();

// Keyboard keys also hold the pad button they stand in for.
void buttonDown(std::string_view name);
void buttonUp(std::string_view name);
void setDeviceAxis(std::string_view name, float value);
void moveMouse(Vec2 position);
void scroll(float steps);
void mouseButtonDown(int button);
void mouseButtonUp(int button);
// The lowest id no current touch uses, as phones number their fingers.
int freeTouchId();
void touchDown(int id, Vec2 position);
void touchMoved(int id, Vec2 position);
void touchUp(int id);
void addText(std::string_view utf8);
// Focus lost: every holder lets go and every touch is canceled, so nothing stays stuck down.
void releaseAll();
void advanceFrame();

}  // namespace engine::input
