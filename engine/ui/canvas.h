#pragma once
// The root of a widget tree ("/Canvas"). Its layout is authored at a reference resolution and scaled to
// the screen, blending the width and height ratios so that neither axis is favoured.
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine::ui {

enum class RenderMode {
  Overlay,      // drawn straight over the screen
  CameraSpace,  // placed before a camera; here it is drawn over the 3D view just the same
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::Overlay;
  // Canvases draw in ascending order; the later one is on top and is hit first.
  int sortingOrder = 0;
  Vec2 referenceResolution{1280, 720};
  // 0 scales by the width ratio, 1 by the height ratio, between them a geometric blend.
  float matchWidthOrHeight = 0.5f;

  // A scene with a canvas gets its canvas service, which dispatches the pointers every frame.
  void attached() override;

  float scaleFactor(Vec2 screenSize) const;
  // The whole screen, in canvas units from the bottom-left corner.
  UiFrame rootFrame(Vec2 screenSize) const;
};

}  // namespace engine::ui
