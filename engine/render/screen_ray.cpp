/*
 * Turns a screen point into a world ray by undoing the camera's projection and view at two depths.
 */
#include "engine/render/screen_ray.h"

#include "engine/render/camera.h"

namespace engine::render {

Ray screenPointToRay(const Camera& camera, Vec2 screenPoint) {
  const PixelRect vp = camera.pixelRect();
  // An empty viewport counts as one pixel, so no division here meets a zero.
  const float w = vp.width > 0 ? static_cast<float>(vp.width) : 1.0f;
  const float h = vp.height > 0 ? static_cast<float>(vp.height) : 1.0f;
  // With the viewport at x 100 and 200 wide, x 250 gives 0.5.
  const Vec2 ndc((screenPoint.x - vp.x) / w * 2 - 1, (screenPoint.y - vp.y) / h * 2 - 1);
  const Mat4 toWorld = glm::inverse(camera.projection(w / h) * camera.view());
  auto unproject = [&](float z) {
    const Vec4 p = toWorld * Vec4(ndc, z, 1);
    return Vec3(p) / p.w;
  };
  const Vec3 nearPoint = unproject(-1), farPoint = unproject(1);
  return {nearPoint, normalized(farPoint - nearPoint)};
}

}  // namespace engine::render
