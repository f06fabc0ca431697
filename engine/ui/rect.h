#pragma once
// Canvas layout. Screen coordinates are pixels with the origin at the bottom-left and y up; a widget's
// rect is placed in its parent's rect by anchors (fractions of the parent), a pivot and an offset in
// canvas units, which the canvas scales from its reference resolution to the screen.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

struct ScreenRect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Half-open, so a rect scaled to nothing holds no point at all.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  ScreenRect intersect(const ScreenRect& o) const;
};

// How a widget's own units map to the screen: screen = origin + scale * local, with the local origin
// at the widget's pivot and its rect spanning localMin..localMax.
struct UiFrame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 localMin{0, 0};
  Vec2 localMax{0, 0};

  ScreenRect screenRect() const;
  Vec2 toScreen(Vec2 local) const { return origin + scale * local; }
  // A screen point in local units; a zero scale gives the pivot.
  Vec2 toLocal(Vec2 screen) const;
};

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // Offset of the pivot from the point the anchors give it, in canvas units.
  Vec2 anchoredPosition{0, 0};
  // Added to the anchors' span: the whole size when the anchors meet, a margin when they stretch.
  Vec2 sizeDelta{100, 100};

  // Anchors meeting at one point of the parent, with this size.
  void place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
  }
  // Filling the parent, inset by the margins.
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
  }

  // Where the widget is on the current screen (the canvas service's screen size).
  UiFrame frame() const;
  ScreenRect screenRect() const { return frame().screenRect(); }
  // A screen point in this rect's local units (origin at the pivot).
  Vec2 screenToLocal(Vec2 screen) const { return frame().toLocal(screen); }
};

// The frame of an object inside its parent's frame. An object without a UiRect shares its parent's;
// the transform's local x and y scale the widget and everything under it about its pivot.
UiFrame childFrame(const UiFrame& parent, const SceneObject& object);

}  // namespace engine::ui
