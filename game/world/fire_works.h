#pragma once
// FireWorks: on the "FireWorks" item; once dropped, it goes up when its timer runs out, and goes up
// again each time it is dropped. FireWorksBurst: on each rocket of a show, bursts its sparks where
// the rocket was made.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class FireWorks : public engine::Behaviour {
 public:
  float timer = 0;  // seconds to the launch; set by dropping the item
  int type = 0;     // 1 to 4, by the kind bought: twice as many rockets
  engine::Ref<Main> main;

  void onStart() override;
  void onFrame() override;
};

class FireWorksBurst : public engine::Behaviour {
 public:
  int sparks = 0;  // per emitter of the rocket

  void onStart() override;
};
