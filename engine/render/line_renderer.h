#pragma once
// A line through points in world space, of one width, facing the camera.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

class LineRenderer : public Component {
 public:
  const std::vector<Vec3>& positions() const { return positions_; }
  void setPositions(std::vector<Vec3> points) { positions_ = std::move(points); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the last one (or the origin); shrinking drops points from the end.
  void setPositionCount(int n);
  // An index out of range is ignored with a log line.
  void setPosition(int index, const Vec3& p);
  float width() const { return width_; }
  void setWidth(float metres) { width_ = metres; }
  // The line shades from its colour at the first point to its end colour at the last; one colour sets
  // both.
  const Vec4& colour() const { return colour_; }
  const Vec4& endColour() const { return endColour_; }
  void setColour(const Vec4& c) { colour_ = endColour_ = c; }
  void setColours(const Vec4& start, const Vec4& end) {
    colour_ = start;
    endColour_ = end;
  }

  void attached() override;
  void detached() override;

 private:
  std::vector<Vec3> positions_;
  float width_ = 0.05f;
  Vec4 colour_{1, 1, 1, 1};
  Vec4 endColour_{1, 1, 1, 1};
};

}  // namespace engine::render
