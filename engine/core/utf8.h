#pragma once
// The one check of well-formed UTF-8 that everything reading outside text shares (stored records, the
// web service's replies, the service itself). Header only, so the service program needs no engine.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Bytes of the well-formed UTF-8 sequence that starts at s[i], or 0 when the bytes there are not one:
// overlong forms, UTF-16 surrogate halves and code points past U+10FFFF are refused.
inline size_t validLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    n = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    n = 4;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  const unsigned char c1 = byte(i + 1);
  if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))
    return 0;
  return n;
}

}  // namespace engine::utf8
