#pragma once
// SprayFire: a fire the spray can lights on the ground. It counts itself among the director's burning
// fires for as long as it burns, which caps how many the spray can keeps alight, and burns out by itself.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;

class SprayFire : public engine::Behaviour {
 public:
  static constexpr float kBurnSeconds = 10;
  engine::Ref<Main> main;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};
