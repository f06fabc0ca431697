#pragma once
// The flight unlock: a lock cover (the control's second child) over whatever the scene puts under it,
// taken away for good by watching the "WatchVideoUnLockFlight" advert.
#include "engine/scene/behaviour.h"

class UnLockFly : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "UnLockFlight";  // 1 once unlocked
  // The children are there by the first frame.
  void onStart() override;
  void UnLockFly1();
  void UnLockFlight();  // the reward
  void WatchVideoUnLockFlight() {}

 private:
  void hideCover();
};
