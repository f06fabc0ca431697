#pragma once
// A fading strip behind a moving object: its recent positions, each kept for `time` seconds.
#include <deque>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

class TrailRenderer : public Component {
 public:
  struct Point {
    Vec3 position;
    float age;
  };

  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }
  float width() const { return width_; }  // at the object; the strip narrows to nothing at its end
  void setWidth(float metres) { width_ = metres; }
  const Vec4& colour() const { return colour_; }
  void setColour(const Vec4& c) { colour_ = c; }
  // A new point is kept once the object has moved this far from the last one.
  float minDistance() const { return minDistance_; }
  void setMinDistance(float metres) { minDistance_ = metres; }

  void clear() { points_.clear(); }
  // Ages the points, drops the old ones and records the object's position. Called by the render service.
  void advance(float dt);
  const std::deque<Point>& points() const { return points_; }

  void attached() override;
  void detached() override;

 private:
  float time_ = 0.5f;
  float width_ = 0.1f;
  Vec4 colour_{1, 1, 1, 1};
  float minDistance_ = 0.1f;
  std::deque<Point> points_;  // newest first
};

}  // namespace engine::render
