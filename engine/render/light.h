#pragma once
// Lights: the directional sun shines along its object's forward; point lights reach `range` metres.
// Forward shading takes the first directional light and the eight point lights nearest the camera.
// A directional light with hard shadows has the objects between it and a surface shade it (see
// shadow_map.h); point lights cast none.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

enum class LightKind { Directional, Point };
enum class LightShadows { None, Hard };

class Light : public Component {
 public:
  explicit Light(LightKind kind = LightKind::Directional) : kind_(kind) {}

  LightKind kind() const { return kind_; }
  void setKind(LightKind k) { kind_ = k; }
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  float intensity() const { return intensity_; }
  void setIntensity(float i) { intensity_ = i; }
  float range() const { return range_; }
  void setRange(float r) { range_ = r; }
  LightShadows shadows() const { return shadows_; }
  void setShadows(LightShadows s) { shadows_ = s; }

  void attached() override;
  void detached() override;

 private:
  LightKind kind_;
  Vec4 colour_{1, 0.96f, 0.9f, 1};
  float intensity_ = 1;
  float range_ = 10;
  LightShadows shadows_ = LightShadows::None;
};

}  // namespace engine::render
