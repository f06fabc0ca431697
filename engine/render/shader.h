#pragma once
// Shading styles by name. A material names the style it is drawn with; a style with an outline
// adds a dark hull around every mesh drawn with it (the back faces pushed out along the normals).
// A covering style lays a colour over its materials by the amount a named float of each gives
// (snow on roofs and grass).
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

  // The material float that says how much of `colour` covers the material (0 none, 1 all).
  void setCover(std::string amountName, const Vec4& colour) {
    coverAmount_ = std::move(amountName);
    coverColour_ = colour;
  }
  const std::string& coverAmount() const { return coverAmount_; }
  const Vec4& coverColour() const { return coverColour_; }
  bool covers() const { return !coverAmount_.empty(); }

 private:
  std::string name_;
  float outlineWidth_ = 0;
  Vec4 outlineColour_{0, 0, 0, 1};
  std::string coverAmount_;
  Vec4 coverColour_{1};
};

class Shaders {
 public:
  // Makes a style, or gives the existing one of that name.
  static Shader* create(std::string_view name);
  static Shader* find(std::string_view name);  // null when missing
};

}  // namespace engine::render
