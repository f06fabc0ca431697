#include "game/world/door_open.h"

#include <initializer_list>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace {

// The sliding leaves open twice as fast as they close.
constexpr float kSlideOpen = 0.8f;       // local x of an open leaf, either way
constexpr float kOpenSpeed = 1.0f;       // m/s, per collider in the trigger
constexpr float kCloseSpeed = 0.5f;      // m/s
constexpr float kSwingHold = 3.0f;       // seconds a swing door stays open after the last contact
constexpr float kSwingRate = 5.0f;       // of the remaining angle per second
constexpr const char* kTownCat = "cat";  // the swing doors do not open for it

void slideX(engine::SceneObject& leaf, float dx) {
  auto& t = leaf.transform();
  t.setLocalPosition(t.localPosition() + engine::Vec3(dx, 0, 0));
}

bool opensSwingDoor(const engine::Collider& other) { return other.object().name() != kTownCat; }

void swingTowards(engine::SceneObject* leaf, float yaw) {
  if (!leaf) return;
  auto& t = leaf->transform();
  t.setLocalRotation(engine::lerp(t.localRotation(), engine::euler(0, yaw, 0), engine::Time::frameTime() * kSwingRate));
}

// Counts the timer down; once it has run out the leaves stand shut at once.
void holdOrShut(float& timer, bool& openFlag, float closeAngle, std::initializer_list<engine::SceneObject*> leaves) {
  if (timer > 0) {
    timer -= engine::Time::frameTime();
    return;
  }
  for (engine::SceneObject* leaf : leaves)
    if (leaf) leaf->transform().setLocalRotation(engine::euler(0, closeAngle, 0));
  openFlag = false;
}

}  // namespace

void DoorOpen::onStart() {
  if (!doorL) return;
  oldPosL = doorL->transform().localPosition();
  if (doorR) oldPosR = doorR->transform().localPosition();
  closeOK = false;
}

void DoorOpen::onTriggerStay(engine::Collider&) {
  if (!doorL || !doorR) return;
  closeOK = false;
  const float step = kOpenSpeed * engine::Time::physicsStep();
  if (doorR->transform().localPosition().x > -kSlideOpen) slideX(*doorR, -step);
  if (doorL->transform().localPosition().x < kSlideOpen) slideX(*doorL, step);
}

void DoorOpen::onTriggerExit(engine::Collider&) {
  if (doorL) closeOK = true;
}

void DoorOpen::onFrame() {
  if (!closeOK || !doorL || !doorR) return;
  const float step = kCloseSpeed * engine::Time::frameTime();
  if (doorR->transform().localPosition().x < 0) slideX(*doorR, step);
  if (doorL->transform().localPosition().x > 0) slideX(*doorL, -step);
  if (doorR->transform().localPosition().x >= 0) {
    doorL->transform().setLocalPosition(oldPosL);
    doorR->transform().setLocalPosition(oldPosR);
    closeOK = false;
  }
}

void DoorOpen2::onTriggerStay(engine::Collider& other) {
  if (!opensSwingDoor(other)) return;
  timer = kSwingHold;
  openFlag = true;
}

void DoorOpen2::onFrame() {
  if (openFlag) swingTowards(door.get(), openAngle);
  holdOrShut(timer, openFlag, closeAngle, {door.get()});
}

void DoorOpen3::onTriggerStay(engine::Collider& other) {
  if (!opensSwingDoor(other)) return;
  timer = kSwingHold;
  openFlag = true;
}

void DoorOpen3::onFrame() {
  if (openFlag) {
    swingTowards(doorL.get(), openAngle);
    swingTowards(doorR.get(), openAngle);
  }
  holdOrShut(timer, openFlag, closeAngle, {doorL.get(), doorR.get()});
}
