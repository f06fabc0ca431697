#pragma once
// fastFood: a burger ingredient the player stacks on the tray at the fast-food shop. Once it lies
// still it stops being driven by physics and stays fixed to the tray's bottom ingredient.
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;
class tray;

class fastFood : public engine::Behaviour {
 public:
  engine::Ref<engine::RigidBody> rb;
  int count = 0;  // frames seen, up to 10
  engine::Ref<tray> myTray;
  engine::Ref<Main> main;

  void onStart() override;
  void onFrame() override;
};
