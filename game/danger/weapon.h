#pragma once
// weapon: on every gun item, its rounds and spare magazines, handed on with the gun.
#include "engine/scene/behaviour.h"

class weapon : public engine::Behaviour {
 public:
  int maxBullets = 0;  // rounds one magazine holds
  int bullets = 0;     // rounds now in the gun
  int magazine = 0;    // spare magazines
};
