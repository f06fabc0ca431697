#pragma once
// CarAI: the traffic manager on "/CarAI"; it makes the traffic cars once per play start.
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class CarAI : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> cars;
  int carMax = 0;  // the car count setting, copied when the cars are made
  float timer = 0;
  // Makes the setting's number of cars, each "Car" or "Car2" with even odds, under this object.
  void makeCars();
};
