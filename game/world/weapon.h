#pragma once
// weapon: on every gun item, its ammunition. A loose gun that touches a shopping cart rides along in it.
#include "engine/scene/behaviour.h"

class weapon : public engine::Behaviour {
 public:
  int maxBullets = 0;  // rounds one magazine holds
  int bullets = 0;     // rounds left in the loaded magazine
  int magazine = 0;    // spare magazines
  void onTriggerEnter(engine::Collider& other) override;
};
