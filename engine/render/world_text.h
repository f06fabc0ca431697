#pragma once
// A text in the world (name tags, balloons, floating texts): drawn over the scene, centred on its
// object's projected point, as tall as `size` metres would be there; hidden behind the camera.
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
  // UTF-8; its characters join the font atlas.
  void setText(std::string_view utf8);
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  // Height of a line in metres.
  float size() const { return size_; }
  void setSize(float metres) { size_ = metres; }
  // Shifts the text on screen, in pixels (x right, y up), e.g. for an outline copy.
  const Vec2& screenOffset() const { return screenOffset_; }
  void setScreenOffset(const Vec2& pixels) { screenOffset_ = pixels; }

  void attached() override;
  void detached() override;

 private:
  std::string text_;
  Vec4 colour_{1, 1, 1, 1};
  float size_ = 0.25f;
  Vec2 screenOffset_{0};
};

}  // namespace engine::render
