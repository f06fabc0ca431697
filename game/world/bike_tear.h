#pragma once
// bikeTear: on a bicycle standing in the scene; its wheel and pedals keep turning, a little faster every
// second until the turn per frame wraps at a full circle.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class bikeTear : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> zenrin;  // "Cylinder098", the wheel
  engine::Ref<engine::SceneObject> pedal;   // "PedalPivot"
  engine::Ref<engine::SceneObject> handle;  // "HandleSet", found but left alone
  float angle = 0;                          // degrees turned per frame

  void onStart() override;
  void onFrame() override;
};
