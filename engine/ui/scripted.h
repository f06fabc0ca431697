#pragma once
// Widgets driven by code, for tests and tools, in the current scene.
#include <string_view>

#include "engine/core/math.h"

namespace engine::ui {

// Clicks the Button (else the PointerEvents) of the active object at the path, now. A missing, hidden
// or not interactable widget logs a line and gives false.
bool click(std::string_view path);

// Pointer events at screen pixels (origin bottom-left). They are taken in the next frame's input step,
// through the same hit test as a finger's, so down and up before one step make one click.
void pointerDown(Vec2 screenPosition, int pointerId = 0);
void pointerMove(Vec2 screenPosition, int pointerId = 0);
void pointerUp(Vec2 screenPosition, int pointerId = 0);

}  // namespace engine::ui
