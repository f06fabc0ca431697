#include "engine/ui/text.h"

#include "engine/render/fonts.h"

namespace engine::ui {

Text::Text() {
  color = Vec4(0.2f, 0.2f, 0.2f, 1.0f);  // dark grey reads on the light panels the windows use
  // A caption or a status line over the play screen must not swallow the touches meant for what lies
  // beneath; a label's button still takes the press through its own image.
  raycastTarget = false;
}

Text::Text(std::string_view text) : Text() { setText(text); }

void Text::setText(std::string_view text) {
  text_ = text;
  render::Fonts::registerText(text_);  // the atlas holds only the characters shown
}

std::string Text::displayText() const { return richText ? stripMarkup(text_) : text_; }

std::vector<TextRun> Text::runs() const {
  const TextStyle base{color, fontSize, false};
  if (richText) return parseMarkup(text_, base);
  if (text_.empty()) return {};
  return {TextRun{text_, base}};
}

}  // namespace engine::ui
