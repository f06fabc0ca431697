#pragma once
// Wire: a grappling wire that flies along its direction, hooks a chair or a body and reels it in to
// the player, letting go at the player's body. It comes with the scene object that carries it; nothing
// in the game makes one.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Wire : public engine::Behaviour {
 public:
  engine::Vec3 fw{0, 0, 1};  // flight direction
  int owner = -1;
  float timer = 0;
  engine::Ref<engine::SceneObject> ps;
  bool firstFlag = true;  // nothing hooked yet
  engine::Ref<engine::SceneObject> target;
  bool rev = false;  // reeling in

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void hook(engine::SceneObject& what);
};
