#pragma once
// What the morning handlers do to a person's body before sending it to school.
class Character;

namespace school_return {

// A person who left comes back: not gone, on its animated body with the animator on, drawn again
// with its balloon.
void bringBack(Character& c);
// The animator switched on where it was off.
void enableAnimator(Character& c);
// Body, hair and glasses drawn.
void showLooks(Character& c);
// Standing, not seated, crouching or held: the animator's pose parameters at rest.
void standUp(Character& c);

}  // namespace school_return
