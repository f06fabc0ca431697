#pragma once
// The small markup a Text understands when its richText is on: <b>..</b>, <i>..</i> (shown upright),
// <color=#rrggbb> or <color=#rrggbbaa>..</color> and <size=N>..</size>. Anything else, an unknown or
// malformed tag or a closing tag that closes nothing, is shown as typed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct TextStyle {
  Vec4 color{0, 0, 0, 1};
  float size = 14;
  bool bold = false;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

// The text cut into runs of one style each, starting from `base`; tags are consumed.
std::vector<TextRun> parseMarkup(std::string_view text, const TextStyle& base);
// The text as shown: the runs' texts joined.
std::string stripMarkup(std::string_view text);

}  // namespace engine::ui
