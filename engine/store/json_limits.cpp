/*
 * Compares the length first, so an oversized text costs no bracket scan, and builds each refusal
 * from numbers alone, never from the text.
 */
#include "engine/store/json_limits.h"

#include "engine/core/format.h"
#include "engine/store/record.h"

namespace engine::json {

namespace {

// Deepest bracket nesting outside strings; stops counting once past the limit.
int bracketDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size() && deepest <= kMaxDepth; ++i) {
    char c = text[i];
    if (inString) {
      // A backslash takes the next byte with it, so an escaped quote does not end the string.
      if (c == '\\') ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > deepest) deepest = depth;
    } else if ((c == '}' || c == ']') && depth > 0) {
      // Never going below zero keeps stray closers from offsetting later openers: "]][[" still
      // counts as 2.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::string limitError(std::string_view text, size_t maxBytes) {
  if (text.size() > maxBytes) {
    return text::format("the text is {0} bytes, over the limit of {1}", text.size(), maxBytes);
  }
  if (bracketDepth(text) > kMaxDepth) {
    return text::format("the text nests deeper than {0} levels", kMaxDepth);
  }
  return {};
}

}  // namespace engine::json
