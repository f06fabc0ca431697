#pragma once
// CarAI: the traffic manager on "/CarAI". It holds the road points and makes the traffic cars once per
// play start; the cars and the tram drive between its points.
#include <array>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/world/road_graph.h"

class Main;

class CarAI : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  std::vector<engine::Ref<engine::SceneObject>> pt;  // the road points, in the graph's order (the scene sets them)
  engine::Ref<engine::SceneObject> my;               // "/CarAI", the parent of every car
  std::vector<engine::Ref<engine::SceneObject>> cars;
  int carMax = 10;  // replaced by the car count setting when the cars are made
  float timer = 0;
  std::array<int, road::points* road::exits> cross = road::graph;

  // Makes the setting's number of cars, each "Car" or "Car2" with even odds, under this object.
  void makeCars();
};
