#pragma once
// The blast of a rocket, a time bomb or a mine: smoke, fire, the explosion sound, and every person
// within reach thrown or hurt with the player named as the attacker. A living player in reach loses.
#include "engine/core/math.h"

class Character;
class Main;

namespace blast {

struct Reach {
  float radius;     // metres from the blast to a person's root; the radius itself is in reach
  float fireScale;  // of the "Explosion" effect
  float power;      // at the blast, less 5 a metre
  float damage;
  bool torso;        // the torso bone takes the hit, else the hip bone
  bool dropCarried;  // the player lets go of the person it carries before that person is hurt
  bool overOnce;     // the game-over music plays only when the game is not over yet
};

// A person in the player's arms falls from them as a ragdoll, its fall counted from where it is now.
void letGoOfCarried(Character& carried);

// Effects, sound and hurts at the point; main may be empty (no sound then).
void goOff(Main* main, const engine::Vec3& at, const Reach& reach);

}  // namespace blast
