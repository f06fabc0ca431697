#pragma once
// What the player does this frame: keys and pad buttons by name, named axes, touches, the mouse and the
// gyroscope. A source (SDL's events in a window, ScriptedInput headless) writes it during the poll at the
// start of each frame; everyone else reads it through these statics.
#include <string>
#include <string_view>

#include "engine/core/math.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels with the origin at the bottom-left of the screen, y up.
struct Touch {
  int id = -1;
  Vec2 position{0};
  Vec2 delta{0};  // movement since the last frame
  TouchPhase phase = TouchPhase::Canceled;
};

class Input {
 public:
  static constexpr int kMouseButtons = 3;  // left, right, middle
  static constexpr float kMouseAxisPerPixel = 0.1f;
  static constexpr float kScrollAxisPerStep = 0.1f;

  // Keys ("a", "7", "space", "left shift", "up", "escape", ...) and pad buttons ("joystick button 0" to
  // "joystick button 9": A B X Y L R back start, left and right stick). pressed and released are true on
  // exactly one frame each. An unknown name logs once and reads false. "escape" is a phone's back key;
  // a desktop keyboard's Escape key has a name of its own.
  static constexpr std::string_view kDesktopEscape = "esc";
  static bool held(std::string_view name);
  static bool pressed(std::string_view name);
  static bool released(std::string_view name);

  // Pad axes lie in -1..1 and read 0 with no pad; the mouse axes are this frame's movement (see
  // named_axes.h for which keys stand in for the pad). An unknown name logs once and reads 0.
  static float axis(std::string_view name);

  // Fingers and the mouse's left button, in the order they went down.
  static int touchCount();
  static Touch touch(int index);

  static Vec2 mousePosition();
  static bool mouseButton(int button);
  static bool mouseButtonDown(int button);
  static bool mouseButtonUp(int button);
  // The wheel's turn this frame in steps, up positive.
  static float mouseScrollDelta();

  // The game switches the gyroscope on; with none present, or switched off, the attitude is identity.
  static inline bool gyroEnabled = false;
  // The mouse pointer over the window; a window applies it every frame.
  static inline bool cursorVisible = true;
  // A text field has the keyboard: the keys that type text (letters, digits, space, punctuation) give
  // only their text and press no key, so nothing else reads them as walking or pad keys.
  static inline bool typing = false;
  static Quat gyroAttitude();

  static Vec2 screenSize();
  static void setScreenSize(Vec2 pixels);
  // UTF-8 text typed this frame.
  static const std::string& textInput();
  static bool padConnected();

  // The start of every poll: one-frame edges and deltas clear, ended touches leave, and the scripted
  // source's queued changes apply.
  static void beginFrame();
  // Feeds one SDL event in; declared here, usable through engine/input/sdl_source.h only.
  static void handleSdlEvent(const SDL_Event& event);
  // Forgets everything: held keys, touches, axes, queued script.
  static void reset();
};

}  // namespace engine
