#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine::ui {
namespace {

struct Glyph {
  std::string_view text;
  const TextStyle* style;
  float width;
};

class LineBuilder {
 public:
  explicit LineBuilder(float emptyHeight) : emptyHeight_(emptyHeight) {}

  void flush(std::vector<Glyph>& glyphs) {
    TextLine line;
    line.height = glyphs.empty() ? emptyHeight_ : 0;
    for (const Glyph& g : glyphs) {
      const bool sameStyle = !line.spans.empty() && runStyle_ == g.style;
      if (!sameStyle) {
        line.spans.push_back({std::string(), *g.style, line.width, 0});
        runStyle_ = g.style;
      }
      line.spans.back().text += g.text;
      line.spans.back().width += g.width;
      line.width += g.width;
      line.height = std::max(line.height, g.style->size);
      emptyHeight_ = g.style->size;
    }
    runStyle_ = nullptr;
    lines.push_back(std::move(line));
    glyphs.clear();
  }

  std::vector<TextLine> lines;

 private:
  float emptyHeight_;
  const TextStyle* runStyle_ = nullptr;
};

}  // namespace

std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure) {
  if (runs.empty()) return {};
  LineBuilder builder(runs.front().style.size);
  std::vector<Glyph> line;
  float lineWidth = 0;
  int lastSpace = -1;
  auto restart = [&](std::vector<Glyph> rest) {
    line = std::move(rest);
    lineWidth = 0;
    lastSpace = -1;
    for (size_t i = 0; i < line.size(); ++i) {
      lineWidth += line[i].width;
      if (line[i].text == " ") lastSpace = static_cast<int>(i);
    }
  };
  for (const TextRun& run : runs) {
    const std::string_view text = run.text;
    for (size_t i = 0; i < text.size(); i += utf8::codePointLength(text, i)) {
      const std::string_view ch = text.substr(i, utf8::codePointLength(text, i));
      if (ch == "\n") {
        builder.flush(line);
        restart({});
        continue;
      }
      const Glyph g{ch, &run.style, measure(ch, run.style.size)};
      if (maxWidth > 0 && !line.empty() && lineWidth + g.width > maxWidth) {
        if (ch == " ") {  // a space at the break is swallowed
          builder.flush(line);
          restart({});
          continue;
        }
        std::vector<Glyph> rest;
        if (lastSpace >= 0) {
          rest.assign(line.begin() + lastSpace + 1, line.end());
          line.resize(static_cast<size_t>(lastSpace));
        }
        builder.flush(line);
        restart(std::move(rest));
      }
      line.push_back(g);
      lineWidth += g.width;
      if (ch == " ") lastSpace = static_cast<int>(line.size()) - 1;
    }
  }
  builder.flush(line);
  return std::move(builder.lines);
}

float fittingScale(const std::vector<TextRun>& runs, Vec2 box, float minScale, const MeasureText& measure) {
  // A hair's breadth for the rounding of measured widths.
  constexpr float kSlack = 0.01f;
  const auto fits = [&](float scale) {
    std::vector<TextRun> scaled = runs;
    for (auto& run : scaled) run.style.size *= scale;
    float height = 0;
    for (const TextLine& l : layoutText(scaled, box.x, measure)) {
      if (l.width > box.x + kSlack) return false;
      height += l.height;
    }
    return height <= box.y + kSlack;
  };
  if (minScale >= 1 || fits(1)) return 1;
  if (!fits(minScale)) return minScale;
  // Wrapping makes the fit step, not slide, with the size: a few halvings find the step closely enough.
  float lo = minScale, hi = 1;
  for (int i = 0; i < 10; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace engine::ui
