#pragma once
// Shading styles by name. A material names the style it is drawn with; a style with an outline
// adds a dark hull around every mesh drawn with it (the back faces pushed out along the normals).
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::render {

class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  // The hull's thickness in metres; 0 draws no outline.
  float outlineWidth() const { return outlineWidth_; }
  const Vec4& outlineColour() const { return outlineColour_; }
  void setOutline(float width, const Vec4& colour) {
    outlineWidth_ = width;
    outlineColour_ = colour;
  }
  bool outlined() const { return outlineWidth_ > 0; }

 private:
  std::string name_;
  float outlineWidth_ = 0;
  Vec4 outlineColour_{0, 0, 0, 1};
};

class Shaders {
 public:
  // Makes a style, or gives the existing one of that name.
  static Shader* create(std::string_view name);
  static Shader* find(std::string_view name);  // null when missing
};

}  // namespace engine::render
