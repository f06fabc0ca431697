#pragma once
// A text drawn in its UiRect with the current font: wrapped to the rect's width, aligned in it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/markup.h"

namespace engine::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  Text();
  explicit Text(std::string_view text);

  float fontSize = 14;  // canvas units
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  // Off, tags are shown as typed (players type '<' in names and chat); on, they style the text.
  bool richText = false;
  bool wrap = true;
  // Above 0 (canvas units), a text whose wrapped lines would overrun its rect at fontSize is drawn
  // smaller until they fit, but never so small that its tallest glyph stands lower than this above the baseline.
  float minGlyphHeight = 0;
  // What keeps a label legible over the moving world: an outline round every glyph and a panel behind
  // its lines, fitted to them with `backingPadding` round. Alpha 0 draws none.
  Vec4 outlineColor{0, 0, 0, 0};
  float outlineWidth = 1;  // canvas units
  Vec4 backingColor{0, 0, 0, 0};
  float backingPadding = 4;  // canvas units

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  // What the player reads: the text without its tags when richText is on.
  std::string displayText() const;
  // The text in runs of one style, for drawing.
  std::vector<TextRun> runs() const;

 private:
  std::string text_;
};

}  // namespace engine::ui
