#include "engine/core/excerpt.h"

#include "engine/core/utf8.h"

namespace engine::text {

std::string excerpt(std::string_view text, size_t maxBytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const size_t n = utf8::validLength(text, i);
    // Control characters, DEL, and the C1 controls (U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F").
    const bool control = c < 0x20 || c == 0x7F || (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
    const size_t shown = n == 0 || control ? 4 : n;
    if (out.size() + shown > maxBytes) break;
    if (n == 0 || control) {
      // A control character of two bytes is written byte by byte, each as its own escape.
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine::text
