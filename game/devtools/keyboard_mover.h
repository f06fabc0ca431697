#pragma once
// The keyboard mover: the vertical axis walks its object along its forward at 3 m/s, the horizontal
// one turns it at 10 degrees a second.
#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {
class SceneObject;
}

class Player : public engine::Behaviour {
 public:
  float ax = 0, ay = 0;

  void onFrame() override;

  // Depth-first among active objects: the first whose name contains `part`.
  static engine::SceneObject* FindDeep(engine::SceneObject& from, std::string_view part);
};
