#pragma once
// A text in the world (name tags, balloons, floating texts): centred on its object's projected point
// and tested against the depth of the drawn scene there, so a wall or a body in front of that point
// hides it; hidden behind the camera.
//
// Its height on screen is `size` metres as seen at that point, kept within a pixel range so that a far
// tag stays readable and a near one does not cover the view (equal bounds give a fixed pixel size). A
// backing box fitted to its lines and an outline round its glyphs keep it legible on any background.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

class WorldText : public Component {
 public:
  WorldText() = default;
  explicit WorldText(std::string_view text) { setText(text); }

  const std::string& text() const { return text_; }
  // UTF-8; its characters join the font atlas. Lines break at '\n'.
  void setText(std::string_view utf8);
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  // Height of a line in metres.
  float size() const { return size_; }
  void setSize(float metres) { size_ = metres; }
  // Bounds of a line's height on screen, in pixels.
  float minPixels() const { return minPixels_; }
  float maxPixels() const { return maxPixels_; }
  void setPixelRange(float minPixels, float maxPixels);
  // Farther from the camera than this (metres), the text is not drawn; 0 draws it at any distance.
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float metres) { maxDistance_ = metres; }
  // Shifts the text on screen, in pixels (x right, y up).
  const Vec2& screenOffset() const { return screenOffset_; }
  void setScreenOffset(const Vec2& pixels) { screenOffset_ = pixels; }
  // A box of this colour behind the text's lines with `padding` pixels round them; alpha 0 draws none.
  const Vec4& backing() const { return backing_; }
  float backingPadding() const { return backingPadding_; }
  void setBacking(const Vec4& colour, float paddingPixels = 4);
  // An outline of this colour, `width` pixels wide, round every glyph; alpha 0 draws none.
  const Vec4& outline() const { return outline_; }
  float outlineWidth() const { return outlineWidth_; }
  void setOutline(const Vec4& colour, float widthPixels = 1);

  void attached() override;
  void detached() override;

 private:
  std::string text_;
  Vec4 colour_{1, 1, 1, 1};
  float size_ = 0.25f;
  float minPixels_ = 0;
  float maxPixels_ = 160;  // a tag right at the lens would cover the screen
  float maxDistance_ = 0;
  Vec2 screenOffset_{0};
  Vec4 backing_{0};
  float backingPadding_ = 4;
  Vec4 outline_{0};
  float outlineWidth_ = 1;
};

}  // namespace engine::render
