#pragma once
// point: a floating text that rises over a person for a few seconds and goes (made from "point"):
// points, damage numbers, mood gains.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class point : public engine::Behaviour {
 public:
  // Set by whoever makes it, before its first frame.
  std::string text;
  engine::Vec4 col{1, 1, 1, 1};
  float timer = 0;  // real seconds left to show
  engine::Ref<engine::SceneObject> mainCameraTransform;

  void onStart() override;
  void onFrame() override;

 private:
  bool leaving = false;  // its removal is due
};
