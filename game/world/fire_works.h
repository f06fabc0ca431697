#pragma once
// FireWorks: on the "FireWorks" item; once dropped, it goes up when its timer runs out.
#include "engine/scene/behaviour.h"

class FireWorks : public engine::Behaviour {
 public:
  int type = 0;  // 1 to 4, by the kind bought
  float timer = -1;
};
