#pragma once
// Mime: on the land mines "Mine" and "BigMine"; dropping or kicking one arms it, and 2 s later it is
// live. A live mine goes off, once, when a bullet, a rocket or anyone but the player touches it.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class Mime : public engine::Behaviour {
 public:
  bool trigger = false;
  float safetyTimer = 2;  // seconds; counted down only while armed, and only once
  engine::Ref<Main> main;
  bool exploded = false;

  void onStart() override;
  void onFrame() override;
  // Nothing while the mine is unarmed or still safe.
  void Explore();
};
