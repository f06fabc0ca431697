#pragma once
// Engine-internal: the named axes. A pad axis is the game controller's value plus the keyboard's stand-in,
// held within -1..1:
//   "Horizontal" / "Vertical"      left stick;  D/A and W/S
//   "Horizontal2" / "Vertical2"    right stick; right/left and up/down arrows
//   "Horizontal3" / "Vertical4"    the right stick again, as the second pad layout names it; the arrows too
// so that either layout setting looks around with the right stick, and a keyboard player moves with WASD
// and looks with the arrows. The mouse axes are this frame's movement and wheel.
#include <string_view>

namespace engine::input {

enum class AxisSource { Pad, MouseX, MouseY, ScrollWheel };

struct NamedAxis {
  std::string_view name;
  AxisSource source;
  std::string_view positiveKey;
  std::string_view negativeKey;
};

// Null, logged once, for an unknown name.
const NamedAxis* findAxis(std::string_view name);

}  // namespace engine::input
