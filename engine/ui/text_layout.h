#pragma once
// Breaking styled text into lines that fit a width. Lines break at '\n', and where a line would grow too
// wide: after its last space, or between any two characters when it has none (Chinese has no spaces).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/markup.h"

namespace engine::ui {

struct TextSpan {
  std::string text;
  TextStyle style;
  float x = 0;  // from the line's left end
  float width = 0;
};

struct TextLine {
  std::vector<TextSpan> spans;
  float width = 0;
  float height = 0;  // the largest size on the line
};

// Width of a text at a font size; the drawer measures with its font, tests with a fixed advance.
using MeasureText = std::function<float(std::string_view utf8, float size)>;

// maxWidth <= 0 never wraps.
std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure);

// The largest factor in [minScale, 1] by which the runs' sizes can be multiplied so that, wrapped to
// box.x, no line is wider than box.x and the lines together are no taller than box.y. A text that does
// not fit even at minScale gets minScale: it is never drawn smaller than that.
float fittingScale(const std::vector<TextRun>& runs, Vec2 box, float minScale, const MeasureText& measure);

}  // namespace engine::ui
