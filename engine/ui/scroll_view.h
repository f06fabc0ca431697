#pragma once
// A window onto a larger "Content" child: dragging moves the content along the allowed axes, kept so
// that it covers the view (or, when smaller, sits at its top-left), and what lies outside the view is
// neither drawn nor hit. The content's anchoredPosition is the scroll offset.
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class ScrollView : public PointerHandler {
 public:
  bool vertical = true;
  bool horizontal = false;

  // The child named "Content" with a UiRect; none logs once.
  UiRect* content() const;
  Vec2 scrollOffset() const;
  void setScrollOffset(Vec2 offset);
  // Moves the content by a screen movement in pixels, on the allowed axes, within its limits.
  void scrollBy(Vec2 screenDelta);
  // The content's size in canvas units.
  Vec2 contentSize() const;

  bool handles(PointerKind kind) const override { return isDragKind(kind); }
  void handle(PointerKind kind, const PointerEvent& event) override;

 private:
  void keepInView(UiRect& content) const;
};

}  // namespace engine::ui
