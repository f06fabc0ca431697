#pragma once
// The few UTF-8 steps the widgets need: the game's texts are mostly Chinese, so a "character" is a
// code point, never a byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Bytes in the code point that starts at s[i] (1 for a stray continuation byte, so loops always advance).
size_t codePointLength(std::string_view s, size_t i);
// The first `count` code points of s.
std::string_view prefix(std::string_view s, size_t count);
// s without its last code point.
std::string_view dropLast(std::string_view s);

}  // namespace engine::ui::utf8
