#pragma once
// attack: the contact behaviour of whatever strikes at close range: swung weapons, the right foot of
// every animated body, the helicopter's rotor and throwables such as the rock. Its trigger decides from
// the striker's animation whether a touch is a blow and what the blow does. While the player's attack
// is under way (Main::FirstAttack) the trigger grows to twice its rest size.
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;
namespace engine {
class BoxCollider;
class CapsuleCollider;
class RigidBody;
}  // namespace engine

// The right foot's bone, by the names the rigs give it.
bool isStrikingFoot(std::string_view objectName);

class attack : public engine::Behaviour {
 public:
  engine::Ref<Main> main;
  engine::Ref<engine::RigidBody> rb;
  engine::Ref<engine::CapsuleCollider> col1;
  float col1rad = 0;                      // rest radius
  engine::Ref<engine::BoxCollider> col2;  // only without a capsule
  engine::Vec3 col2size{0};               // rest size
  float timer = 1;                        // growth factor of the collider
  bool firstFlag = true;

  void onStart() override;
  void onFrame() override;                                // the growth
  void onTriggerEnter(engine::Collider& other) override;  // the blow (game/danger/melee_hits.cpp)

 private:
  void resize(float factor);
  bool footStrikes() const;
};
