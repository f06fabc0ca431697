/*
 * Finds code point borders from the bit patterns of the bytes alone, without checking that the
 * text is valid.
 */
#include "engine/ui/utf8.h"

namespace engine::ui::utf8 {

size_t codePointLength(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (lead >= 0xF0) n = 4;
  else if (lead >= 0xE0)
    n = 3;
  else if (lead >= 0xC0)
    n = 2;
  // A sequence cut short by the end counts only the bytes left, so i never passes s.size().
  return i + n <= s.size() ? n : s.size() - i;
}

std::string_view prefix(std::string_view s, size_t count) {
  size_t i = 0;
  for (; i < s.size() && count > 0; --count) i += codePointLength(s, i);
  return s.substr(0, i);
}

std::string_view dropLast(std::string_view s) {
  size_t i = s.size();
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return s.substr(0, i);
}

}  // namespace engine::ui::utf8
