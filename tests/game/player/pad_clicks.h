#pragma once
// Pad clicks set by hand for one call of a situation line, and taken back after it.
#include <initializer_list>

#include "game/director/main.h"
#include "game/player/joypad.h"

namespace test {

using Pad = engine::Ref<Joypad> Main::*;

inline void setClicks(Main& m, std::initializer_list<Pad> pads, bool on) {
  for (Pad pad : pads)
    if (m.*pad) (m.*pad)->onClicked = on;
}

// Calls line() with those pads clicked; no click outlasts the call.
template <class F>
auto withClicks(Main& m, std::initializer_list<Pad> pads, F line) {
  setClicks(m, pads, true);
  const auto result = line();
  setClicks(m, {&Main::_joypadA, &Main::_joypadB, &Main::_joypadX, &Main::_joypadY, &Main::_joypadL, &Main::_joypadR},
            false);
  return result;
}

}  // namespace test
