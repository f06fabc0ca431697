#pragma once
// chair: a seat that one person at a time may hold (classroom, cafe and free seats).
#include "engine/scene/behaviour.h"

class chair : public engine::Behaviour {
 public:
  int reserveNo = -1;  // the person holding the seat, -1 free
  int type = 0;        // cafe chairs: 0 maid cafe, 1 fast-food counter

  // Every seat starts free, whatever the scene left in it.
  void onStart() override { reserveNo = -1; }
};
