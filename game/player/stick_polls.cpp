// The stick polls: the left on-screen stick before the game pad; the right stick from the game pad
// alone, by the pad layout (the on-screen right stick is read by the player's control itself).
#include "engine/input/input.h"
#include "game/director/main.h"
#include "game/player/joystick.h"

float Main::joystickLx() const {
  if (_joystickL && _joystickL->Position().x != 0) return _joystickL->Position().x;
  return engine::Input::axis("Horizontal");
}

float Main::joystickRx() const { return engine::Input::axis(env1.axis == 1 ? "Horizontal3" : "Horizontal2"); }

float Main::joystickRy() const { return engine::Input::axis(env1.axis != 0 ? "Vertical4" : "Vertical2"); }

float Main::joystickAxis3() const { return engine::Input::axis("Horizontal3"); }
