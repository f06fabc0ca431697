#pragma once
// magic: the wand's spell, a slow projectile made from "Effect23". Each computer-driven person it
// touches costs its caster 10 magic points and is hurt (a blow, or a strong blow) or lifted into the
// air to fall as a ragdoll. The wand carries a record of its own whose owner stays -1, so the wand
// itself never acts.
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
class Main;
namespace engine {
class RigidBody;
}

class magic : public engine::Behaviour {
 public:
  int type = 0;      // 0 lift, 1 strong blow, 2 blow
  int owner = -1;    // the caster
  float timer = 0;   // life left
  bool flag = true;  // false once a lift or a strong blow has been given
  engine::Ref<Main> main;
  engine::Ref<engine::RigidBody> rb;

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  // Raises the victim 0.2 m a frame to magic level × 8 m; it belongs to the spell and ends with it.
  engine::Routine lift(engine::Ref<Character> victim);
};
