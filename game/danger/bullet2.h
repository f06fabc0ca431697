#pragma once
// bullet2: an exploding bullet a scene may place, moved by its rigid body alone. Whatever it touches,
// it bursts there: it hits a car, breaks a window or is simply gone.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class SceneObject;
}
class Main;

class bullet2 : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  std::string ps = "Explosion";
  engine::Ref<engine::SceneObject> gm;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};
