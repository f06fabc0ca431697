#pragma once
// tram: the driverless tram on "/Tram", shuttling along one road between two of the traffic's road
// points without stopping. Riding it is the player's own business.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class CarAI;
class Main;

class tram : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  engine::Ref<CarAI> cars;  // whose road points it drives between
  float timer = 0.1f;       // until the next arrival check
  float speed = 3;          // m/s
  int next = 13;            // the road point driven to
  float brake = 1;

  void onStart() override;
  void onFrame() override;
};
