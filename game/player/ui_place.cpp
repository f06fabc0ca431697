/*
 * Reads and writes a widget's place through its UiRect, or through the transform when it has none;
 * getter and setter must choose alike for a value to survive the round trip.
 */
#include "game/player/ui_place.h"

#include "engine/ui/rect.h"

engine::Vec2 uiLocalPosition(const engine::SceneObject& o) {
  if (const auto* rect = o.getComponent<engine::ui::UiRect>()) return rect->anchoredPosition;
  const engine::Vec3 p = o.transform().localPosition();
  return {p.x, p.y};
}

void setUiLocalPosition(engine::SceneObject& o, engine::Vec2 p) {
  if (auto* rect = o.getComponent<engine::ui::UiRect>()) {
    rect->anchoredPosition = p;
    return;
  }
  // The local z is reset to 0.
  o.transform().setLocalPosition(engine::Vec3(p, 0));
}

void setUiScale(engine::SceneObject& o, float s) { o.transform().setLocalScale(engine::Vec3(s, s, s)); }
