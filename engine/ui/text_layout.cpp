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

// Chinese (and the other wide scripts) may break between any two characters; a run of Latin letters,
// digits and signs ("100%", a word) only after a slash, unless it is longer than a line. A space in
// the line is where it breaks first.
bool breaksAround(std::string_view ch) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
  if (ch.size() >= 4) return true;
  if (ch.size() < 3) return false;
  const unsigned codePoint = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  return codePoint >= 0x2E80;
}

bool splitsBetween(std::string_view before, std::string_view after) {
  return breaksAround(before) || breaksAround(after) || before == "/";
}

}  // namespace

std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure) {
  if (runs.empty()) return {};
  LineBuilder builder(runs.front().style.size);
  std::vector<Glyph> line;
  float lineWidth = 0;
  int lastSpace = -1;  // a space the line may end at (swallowed there)
  int lastSplit = -1;  // a glyph a new line may start with: beside a wide character or after a slash
  const auto splitsBefore = [&](size_t i) {
    return i > 0 && splitsBetween(line[i - 1].text, line[i].text);
  };
  auto restart = [&](std::vector<Glyph> rest) {
    line = std::move(rest);
    lineWidth = 0;
    lastSpace = lastSplit = -1;
    for (size_t i = 0; i < line.size(); ++i) {
      lineWidth += line[i].width;
      if (line[i].text == " ") lastSpace = static_cast<int>(i);
      if (splitsBefore(i)) lastSplit = static_cast<int>(i);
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
        // At the last space, else at the last split; with neither, the word itself breaks here.
        const int split = splitsBetween(line.back().text, ch) ? static_cast<int>(line.size()) : lastSplit;
        std::vector<Glyph> rest;
        if (lastSpace >= 0) {
          rest.assign(line.begin() + lastSpace + 1, line.end());
          line.resize(static_cast<size_t>(lastSpace));
        } else if (split > 0) {
          rest.assign(line.begin() + split, line.end());
          line.resize(static_cast<size_t>(split));
        }
        builder.flush(line);
        restart(std::move(rest));
      }
      line.push_back(g);
      lineWidth += g.width;
      if (ch == " ") lastSpace = static_cast<int>(line.size()) - 1;
      if (splitsBefore(line.size() - 1)) lastSplit = static_cast<int>(line.size()) - 1;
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
