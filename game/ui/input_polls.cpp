// The pad-button polls and the left stick's vertical poll: the on-screen control first, the game pad
// second, so that both play alike. Layout 1 swaps the pad keys of A, B and X.
#include "engine/input/input.h"
#include "game/director/main.h"
#include "game/player/joypad.h"
#include "game/player/joystick.h"

namespace {

const char* padKey(int layout, const char* layout0, const char* layout1) { return layout == 1 ? layout1 : layout0; }

bool tap(const engine::Ref<Joypad>& pad, const char* key) {
  return (pad && pad->onClicked) || engine::Input::released(key);
}

bool hold(const engine::Ref<Joypad>& pad, const char* key) { return (pad && pad->onDown) || engine::Input::held(key); }

}  // namespace

bool Main::buttonA() const { return tap(_joypadA, padKey(env1.axis, "joystick button 0", "joystick button 1")); }
bool Main::buttonB() const { return tap(_joypadB, padKey(env1.axis, "joystick button 1", "joystick button 2")); }
bool Main::buttonX() const { return tap(_joypadX, padKey(env1.axis, "joystick button 2", "joystick button 0")); }
bool Main::buttonY() const { return tap(_joypadY, "joystick button 3"); }
bool Main::buttonL() const { return tap(_joypadL, "joystick button 4"); }
bool Main::buttonR() const { return tap(_joypadR, "joystick button 5"); }

bool Main::buttonAdown() const { return hold(_joypadA, padKey(env1.axis, "joystick button 0", "joystick button 1")); }
bool Main::buttonXdown() const { return hold(_joypadX, padKey(env1.axis, "joystick button 2", "joystick button 0")); }
bool Main::buttonLdown() const { return hold(_joypadL, "joystick button 4"); }
bool Main::buttonRdown() const { return hold(_joypadR, "joystick button 5"); }

float Main::joystickLy() const {
  if (_joystickL && _joystickL->Position().y != 0) return _joystickL->Position().y;
  return engine::Input::axis("Vertical");
}
