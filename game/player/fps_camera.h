#pragma once
// The follow camera: a simpler camera behaviour than the orbit camera. Each frame it puts the pivot
// "Target" at the followed person's head, turns it by the look input (and, left alone, slowly to one
// side of the person), and eases the camera to a point behind the pivot, drawn in toward the head
// while a wall stands between them. Without a director it follows the doll "f02_h_ragdoll".
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class Character;
class Main;

class FPScamera : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> target;
  engine::Ref<engine::SceneObject> targetChara;
  engine::Ref<Character> targetCharaCC;
  engine::Ref<engine::SceneObject> Head;
  int targetNo = 2;
  float focus = 1;   // share of the offset used, 0.2..1
  int NGcount = 0;   // blocked frames since the idle turn last changed sides
  int cameraSw = 0;  // side of the idle turn
  engine::Ref<Main> main;
  float cameraY = -0.5f, cameraZ = 2, cameraX = 0.5f;  // up, back and right of the pivot
  float speed = 4;                                     // camera's blend rate toward its goal
  float speed2 = 0.6f;                                 // pivot's turn behind a walking person
  float rotationY = -10;                               // pitch of the pivot, -60..30
  float alpha = 1;                                     // responsiveness, 0.001..1
  float ax = 0, ay = 0;                                // walking input
  float ax2 = 0, ay2 = 0;                              // look input
  engine::Vec3 offset{0};
  float freeTimer = 0;  // seconds until the idle turn may act

  void onCreate() override;
  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onContactEnter(const engine::Collision& contact) override;
  void onContactStay(const engine::Collision& contact) override;

 private:
  void followHead(engine::SceneObject* body);
  void readWalking();
  void chooseOffset();
  void readLook();
  void turnByLook();
  bool viewBlocked() const;
  void idleTurn();
  void touched(const engine::SceneObject* other);
};
