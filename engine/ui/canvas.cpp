/*
 * Turns a screen size into the canvas's scale and, from that, the root frame in canvas units.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_service.h"

namespace engine::ui {

void Canvas::attached() { scene().service<CanvasService>(); }

float Canvas::scaleFactor(Vec2 screenSize) const {
  // Keeps zero and negative sizes away from the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  // Blending the logarithms keeps the scale symmetric: double width and half height give 1.
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  // At 2560x720 against 1280x720 with match 0.5, the logarithms 1 and 0 blend to 0.5, a scale of
  // about 1.41.
  return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

UiFrame Canvas::rootFrame(Vec2 screenSize) const {
  const float s = scaleFactor(screenSize);
  return UiFrame{Vec2(0, 0), Vec2(s, s), Vec2(0, 0), screenSize / s};
}

}  // namespace engine::ui
