#pragma once
// ball: the ball anyone can kick about. The player kicks it forward by running into it; a person whose
// kicking foot meets it passes it on to the nearest person a little way ahead. A kick is followed by a
// short cool-down in which the ball takes no other.
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
namespace engine {
class RigidBody;
}  // namespace engine

class ball : public engine::Behaviour {
 public:
  static constexpr float kCoolDown = 0.4f;  // real seconds

  engine::Ref<engine::RigidBody> rb;
  float timer = 0;  // cool-down left

  void onStart() override;
  void onFrame() override;
  void onContactEnter(const engine::Collision& contact) override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void passOn(const Character& kicker);
};
