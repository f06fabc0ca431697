#pragma once
// Which side of the play screen a stick or a touch receiver listens to. The screen is split at 40 % of
// its width; the right stick refuses a touch exactly on the line that the right receiver accepts.
#include "engine/core/math.h"

enum class TouchSide { Left, RightStick, RightReceiver };

inline constexpr float kTouchSplit = 0.4f;

bool onTouchSide(TouchSide side, engine::Vec2 point);
// The pointer a side follows: the mouse (the first touch on a phone); with two or more touches down,
// touch 0 when it lies on the side, then touch 1 when it does (touch 1 wins).
engine::Vec2 currentTouch(TouchSide side);
inline bool isTouchOk(TouchSide side) { return onTouchSide(side, currentTouch(side)); }
