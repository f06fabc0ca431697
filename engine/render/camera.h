#pragma once
// A camera draws the world into its viewport: a rectangle of the screen in 0..1 units from the
// bottom-left corner, so two cameras side by side make a split screen. Cameras draw in depth order.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::render {

enum class ClearMode { Sky, SolidColour, DepthOnly, Nothing };

// A viewport in pixels, origin at the bottom-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Camera : public Component {
 public:
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClip() const { return near_; }
  void setNearClip(float metres) { near_ = metres; }
  float farClip() const { return far_; }
  void setFarClip(float metres) { far_ = metres; }
  // x, y, width, height in 0..1 of the screen.
  const Vec4& rect() const { return rect_; }
  void setRect(const Vec4& r) { rect_ = r; }
  ClearMode clearMode() const { return clearMode_; }
  void setClearMode(ClearMode m) { clearMode_ = m; }
  // Shown where there is no sky, or with ClearMode::SolidColour.
  const Vec4& background() const { return background_; }
  void setBackground(const Vec4& c) { background_ = c; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  // Bit n set: objects on layer n are drawn.
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t mask) { cullingMask_ = mask; }

  Mat4 view() const;
  Mat4 projection(float aspect) const;
  // How far the corners of the near plane lie from the eye, for the viewport's shape on the current
  // screen: a camera kept this far from every surface (a sphere cast of this radius, say) never has
  // a wall or the ground cut by its near plane, and so never shows what lies behind them.
  float nearPlaneRadius() const;
  PixelRect pixelRect(int screenWidth, int screenHeight) const;
  PixelRect pixelRect() const;  // of the current screen

  // The point on the current screen in pixels from the bottom-left corner; z is the distance in
  // front of the camera along its forward, negative behind it.
  Vec3 worldToScreen(const Vec3& world) const;

  // The first enabled camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  void attached() override;
  void detached() override;

 private:
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  Vec4 rect_{0, 0, 1, 1};
  ClearMode clearMode_ = ClearMode::Sky;
  Vec4 background_{0.19f, 0.3f, 0.47f, 1};
  float depth_ = 0;
  uint32_t cullingMask_ = ~0u;
};

// Size of the screen the renderer draws to: the window's, or 1280x720 when there is none, so that
// headless runs project to the same screen a default window would have.
int screenWidth();
int screenHeight();

}  // namespace engine::render
