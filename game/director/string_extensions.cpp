/*
 * Cuts a text into parts at separator texts in one scan from left to right; the call with a single
 * separator wraps it in a vector and takes the same path.
 */
#include "game/director/string_extensions.h"

std::vector<std::string> StringExtensions::Split(std::string_view text, std::string_view separator,
                                                 SplitOptions options) {
  return Split(text, std::vector<std::string>{std::string(separator)}, options);
}

std::vector<std::string> StringExtensions::Split(std::string_view text, const std::vector<std::string>& separators,
                                                 SplitOptions options) {
  std::vector<std::string> parts;
  auto keep = [&](std::string_view part) {
    if (!part.empty() || options == SplitOptions::None) parts.emplace_back(part);
  };
  size_t start = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t matched = 0;
    for (const std::string& sep : separators) {
      // An empty separator matches anywhere with length 0 and would hide those listed after it, so
      // it is passed over.
      if (!sep.empty() && text.substr(at, sep.size()) == sep) {
        matched = sep.size();
        break;
      }
    }
    if (matched == 0) {
      ++at;
      continue;
    }
    keep(text.substr(start, at - start));
    at += matched;
    start = at;
  }
  // What follows the last separator, possibly empty: "a<>" gives "a" and "".
  keep(text.substr(start));
  return parts;
}
