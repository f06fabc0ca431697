/*
 * Turns device events into the per-frame input state. Down and up calls count holders and set
 * edges, touches move through their phases, and a held left mouse button is kept as a touch as
 * well. advanceFrame() opens each frame by clearing what lasted one frame, then runs the scripted
 * changes, so events fed in before it lose their edges.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/key_names.h"

namespace engine::input {
namespace {

// Counts holders, as a key and a pad button can hold the same name: only the first down is a press
// and only the last up a release. Each down needs its own up.
void take(ButtonState& b) {
  if (b.holders++ == 0) b.pressed = true;
}

void letGo(ButtonState& b) {
  // A surplus up, as after releaseAll(), changes nothing.
  if (b.holders == 0) return;
  if (--b.holders == 0) b.released = true;
}

TrackedTouch* findTouch(int id) {
  for (auto& t : state().touches)
    if (t.touch.id == id) return &t;
  return nullptr;
}

void placeMouse(Vec2 position) {
  auto& s = state();
  // Adds up, so moves of 3 and 4 pixels in one frame give 7.
  s.mouseDelta += position - s.mousePosition;
  s.mousePosition = position;
}

// On a phone the pointer position is the first finger's, and the game reads it that way.
void mouseFollowsFirstTouch(const TrackedTouch& t) {
  const auto& s = state();
  // The mouse's own touch is skipped, as moveMouse() has already placed the pointer. The address
  // test needs t to be the list's own element, not a copy.
  if (t.touch.id != s.mouseTouchId && &t == &s.touches.front()) placeMouse(t.touch.position);
}

}  // namespace

State& state() {
  static State s;
  return s;
}

void buttonDown(std::string_view name) {
  take(state().buttons[std::string(name)]);
  if (auto pad = padButtonFor(name); !pad.empty()) take(state().buttons[std::string(pad)]);
}

void buttonUp(std::string_view name) {
  auto& buttons = state().buttons;
  if (auto it = buttons.find(name); it != buttons.end()) letGo(it->second);
  if (auto pad = padButtonFor(name); !pad.empty())
    if (auto it = buttons.find(pad); it != buttons.end()) letGo(it->second);
}

void setDeviceAxis(std::string_view name, float value) {
  auto& axes = state().deviceAxes;
  if (auto it = axes.find(name); it != axes.end()) it->second = value;
  else
    axes.emplace(std::string(name), value);
}

void moveMouse(Vec2 position) {
  placeMouse(position);
  if (const int id = state().mouseTouchId; id >= 0) touchMoved(id, position);
}

void scroll(float steps) { state().scrollSteps += steps; }

void mouseButtonDown(int button) {
  auto& s = state();
  if (s.mouseButtons[button].holders > 0) return;  // one mouse: a second down is a repeat
  take(s.mouseButtons[button]);
  // The left button is a touch too, so the canvas and the game treat a click as a tap.
  if (button == 0 && s.mouseTouchId < 0) {
    // Set before touchDown(), which leads to a comparison of it with the new touch's id.
    s.mouseTouchId = freeTouchId();
    touchDown(s.mouseTouchId, s.mousePosition);
  }
}

void mouseButtonUp(int button) {
  auto& s = state();
  if (s.mouseButtons[button].holders == 0) return;
  letGo(s.mouseButtons[button]);
  if (button == 0 && s.mouseTouchId >= 0) {
    touchUp(s.mouseTouchId);
    s.mouseTouchId = -1;
  }
}

// The lowest id not in the list: with 0 and 2 taken it gives 1. An ended touch keeps its id until
// the next advanceFrame().
int freeTouchId() {
  int id = 0;
  while (findTouch(id)) ++id;
  return id;
}

void touchDown(int id, Vec2 position) {
  if (findTouch(id)) {
    log::once("input.touch.twice", "input: touch " + std::to_string(id) + " began while down; taken as a move");
    touchMoved(id, position);
    return;
  }
  state().touches.push_back({Touch{id, position, Vec2(0), TouchPhase::Began}});
  mouseFollowsFirstTouch(state().touches.back());
}

void touchMoved(int id, Vec2 position) {
  TrackedTouch* t = findTouch(id);
  if (!t) {
    log::once("input.touch.unknown", "input: a move for touch " + std::to_string(id) + ", which is not down");
    return;
  }
  Touch& touch = t->touch;
  if (t->endQueued || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) return;
  // A touch that began this frame stays Began with zero delta and only shifts its position.
  if (touch.phase != TouchPhase::Began) {
    touch.delta += position - touch.position;
    touch.phase = TouchPhase::Moved;
  }
  touch.position = position;
  mouseFollowsFirstTouch(*t);
}

void touchUp(int id) {
  TrackedTouch* t = findTouch(id);
  if (!t) return;
  // A tap within one frame must still show Began: it reads Ended on the next frame and leaves on
  // the one after.
  if (t->touch.phase == TouchPhase::Began) t->endQueued = true;
  else if (t->touch.phase != TouchPhase::Canceled)
    t->touch.phase = TouchPhase::Ended;
}

void addText(std::string_view utf8) { state().text += utf8; }

void releaseAll() {
  auto& s = state();
  for (auto& [name, b] : s.buttons)
    if (b.holders > 0) {
      b.holders = 0;
      b.released = true;
    }
  for (auto& b : s.mouseButtons)
    if (b.holders > 0) {
      b.holders = 0;
      b.released = true;
    }
  s.scriptHeld.clear();
  for (auto& t : s.touches)
    if (t.touch.phase != TouchPhase::Ended) t.touch.phase = TouchPhase::Canceled;
  s.mouseTouchId = -1;
}

void advanceFrame() {
  auto& s = state();
  for (auto& [name, b] : s.buttons) b.pressed = b.released = false;
  for (auto& b : s.mouseButtons) b.pressed = b.released = false;
  s.mouseDelta = Vec2(0);
  s.scrollSteps = 0;
  s.text.clear();

  // Must come before the loop below, which would turn finished touches back into Stationary.
  std::erase_if(s.touches, [](const TrackedTouch& t) {
    return t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    t.touch.delta = Vec2(0);
    t.touch.phase = t.endQueued ? TouchPhase::Ended : TouchPhase::Stationary;
    t.endQueued = false;
  }

  // Moved out first, so a change that queues another does not alter the list being run; what
  // waited in queuedLater comes due next frame.
  auto now = std::move(s.queued);
  s.queued = std::move(s.queuedLater);
  s.queuedLater.clear();
  for (auto& change : now) change();
}

}  // namespace engine::input
