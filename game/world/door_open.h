#pragma once
// The automatic doors. DoorOpen: a sliding double door whose leaves part while anything stands in its
// trigger and slide shut once something has left. DoorOpen2 and DoorOpen3: a single and a double
// swing door that swing open while anything but the town cat stands in the trigger and snap shut 3 s
// after the last contact.
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

class DoorOpen : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> doorL, doorR;  // the leaves; each is closed at local x = 0
  bool closeOK = false;                           // the trigger emptied: the leaves are closing
  engine::Vec3 oldPosL{0}, oldPosR{0};            // the closed local positions

  void onStart() override;
  void onFrame() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

class DoorOpen2 : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> door;
  float openAngle = 90, closeAngle = 0;  // local yaw, degrees
  bool openFlag = false;
  float timer = 0;  // seconds until the door shuts

  void onFrame() override;
  void onTriggerStay(engine::Collider& other) override;
};

class DoorOpen3 : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> doorL, doorR;
  float openAngle = 90, closeAngle = 0;  // both leaves swing to the same local yaws
  float timer = 0;
  bool openFlag = false;

  void onFrame() override;
  void onTriggerStay(engine::Collider& other) override;
};
