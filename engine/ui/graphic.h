#pragma once
// What Image and Text share: a colour, and whether a pointer that lands on it stops there.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Vec4 color{1, 1, 1, 1};  // RGBA, 0..1
  // Only raycast targets are hit (images by default, texts not); one with no handler above it still
  // blocks what lies beneath.
  bool raycastTarget = true;
  // No name tag or balloon of the world is drawn over its rect while it shows (a status line).
  bool keepsWorldTextsClear = false;
};

}  // namespace engine::ui
