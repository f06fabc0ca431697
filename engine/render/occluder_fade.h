#pragma once
// What stands between a camera's eye and the one it follows is drawn faded, so the followed one stays
// in view: people and props (nothing larger than kMaxRadius round, so walls and the ground stay as
// they are) whose bounds come within kTube of the sight line. The game names what a camera follows
// each frame; the renderer asks while it gathers what it draws.
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace engine::render {

class Camera;
class Material;

namespace occluder_fade {

inline constexpr float kMaxRadius = 2.5f;  // metres: a person, a bollard, a lamp post, a tree
inline constexpr float kTube = 0.3f;       // metres round the sight line
inline constexpr float kAlpha = 0.3f;      // of the material's own opacity

// `camera` follows `point` on `followed` (whose own parts never fade) from now on; null stops it.
void follow(const Camera& camera, const SceneObject* followed, Vec3 point);
void stop(const Camera& camera);

// The fade for one camera's frame: none when the camera follows nobody.
class Frame {
 public:
  explicit Frame(const Camera& camera);
  // True when the renderer on `object` with these world bounds stands in the way.
  bool hides(const SceneObject& object, Vec3 centre, float radius) const;

 private:
  bool on_ = false;
  Vec3 eye_{0}, point_{0};
  const SceneObject* followed_ = nullptr;
};

// The see-through copy of `material`, kept in step with it.
Material* faded(const Material& material);

}  // namespace occluder_fade
}  // namespace engine::render
