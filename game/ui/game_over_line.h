#pragma once
// While the game is over, the action line that says so and how to play again is the one thing on the
// screen that matters: it is drawn large in the middle of the screen, on a backing of its own (the
// window panel is hidden by the game over).
#include "engine/ui/text.h"

namespace game_over_line {

// Idempotent, so the game-over screens call it every frame; the reload that ends a game over builds
// the line afresh in its play-time look.
void showLarge(engine::ui::Text& line);

}  // namespace game_over_line
