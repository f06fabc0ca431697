#pragma once
// incinerator: the school's furnace with two sliding doors. The player's control writes the command
// `sw` from the control spot beside it; the furnace answers only through `state`. A fire burns 30 s
// of real time: every second it burns the school bags lying inside and kills everyone inside without
// blood (the player's game is over), and at its end the bodies left in the furnace are gone.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Main;
namespace engine::render {
class ParticleEmitter;
}

class incinerator : public engine::Behaviour {
 public:
  enum Command { none = 0, close = 1, open = 2, burn = 3 };  // sw
  enum State { closed = 0, opened = 1, burning = 2 };        // state

  engine::Ref<engine::SceneObject> doorL, doorR;  // the leaves (set in the scene)
  engine::Vec3 StartR{0}, StartL{0};              // their closed local positions
  engine::Vec3 EndR{0}, EndL{0};                  // and their open ones
  int sw = none;
  int state = closed;
  engine::Ref<engine::render::ParticleEmitter> p1, p2;  // the fire
  float burnTimer = 0;                                  // seconds of fire left
  engine::Ref<Main> main;
  engine::Ref<engine::SceneObject> central;  // inside is measured from here
  float timer = 0;                           // seconds to the next burn check

  void onStart() override;
  void onFrame() override;

 private:
  void burnFrame();
  void burnCheck();
  void endFire();
  // Slides both leaves towards the goals; true once they stand there.
  bool slideDoors(const engine::Vec3& goalR, const engine::Vec3& goalL);
};
