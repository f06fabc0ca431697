#pragma once
// The cannon ship: the up arrow gives thrust, the side arrows steer and heel it, it rights itself
// with a rocking that grows with speed, Z, X and C ask the left, forward and right batteries to
// fire (each fires at most once a period), the scroll wheel zooms the follow camera and dragging
// with the left button turns the turret "gg".
#include <string>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
class SceneObject;
}  // namespace engine

class Controller : public engine::Behaviour {
 public:
  float maxSpeed = 10;
  float speed = 7;
  float turning = 0;
  float opt = 0;
  float tra = 0, change = 0, t = 0;
  std::string Cannon_ball;  // the cannonball's template, set in the scene
  float firedelay = 100;    // milliseconds between two fire checks of a battery
  bool left_cannons = false, right_cannons = false, forward_cannons = false;
  int numberCannons = 0;  // cannons a side, set in the scene
  bool is_big = false;    // has the forward battery, set in the scene
  float shooting_speed = 2000;
  float maxHeight = 14, maxDist = 10;
  float minHeightM = 8, minDistM = 8;
  float maxHeightM = 16, maxDistM = 16;
  engine::Vec2 prev_p{0, 0};
  int lf = 0, rf = 0, ff = 0;
  std::string ln, rn, fn;

  void onStart() override;
  void onFrame() override;

  void FireL();
  void FireR();
  void FireF();
  void Inst_ball(engine::SceneObject& spawnPoint);
  void adjust_camera();

 private:
  void thrust(engine::RigidBody& rb, float shipSpeed);
  void steer(engine::RigidBody& rb, float shipSpeed);
  void rightItself(float shipSpeed);
  void turnTurret();
  // Fires from the named spawn point and logs "<prefix><name>"; a missing point is logged once.
  void fireFrom(const std::string& name, const char* prefix);
  float roll() const;
  void setRoll(float degrees);
  float shipSpeed() const;
};
