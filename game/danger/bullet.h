#pragma once
// bullet: the player's bullet. It flies straight for 16 s at most, hurts the first computer-driven
// person it meets (harder close to where the player stood when it was fired), sets off bombs and
// mines, breaks windows, pushes loose things and strikes sparks; it acts once and is gone.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class CapsuleCollider;
class SceneObject;
}  // namespace engine
class Main;

class bullet : public engine::Behaviour {
 public:
  // Set by the shooter.
  engine::Vec3 fw{0, 0, 1};
  int owner = -1;
  float speed = 0;   // metres a second
  float damage = 0;  // both the power and the damage of a hit

  float timer = 16;  // life left, seconds
  bool firstFlag = true;
  engine::Vec3 shootPos{0};  // where the player stood at the first frame
  engine::Ref<engine::CapsuleCollider> col;
  engine::Ref<Main> main;
  std::string ps = "Explosion";
  engine::Ref<engine::SceneObject> gm;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void breakWindow(engine::SceneObject& window);
  void strike();
};
