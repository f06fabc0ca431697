#pragma once
// Engine-internal: SDL's events into Input. The window runner calls Input::beginFrame, then
// Input::handleSdlEvent for every event it polls; pads are announced once it has started SDL's game
// controller subsystem. The game never includes this header.
#include <SDL.h>

#include "engine/input/input.h"

namespace engine::input::sdl {

// Game controllers (sdl_pads.cpp): opened when SDL announces them, mapped to the pad's names.
void padAdded(int deviceIndex);
void padRemoved(SDL_JoystickID instance);
void padButton(const SDL_ControllerButtonEvent& event);
void padAxis(const SDL_ControllerAxisEvent& event);
void padSensor(const SDL_ControllerSensorEvent& event);

}  // namespace engine::input::sdl
