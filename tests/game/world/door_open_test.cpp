// The automatic doors open for whatever stands in their trigger: the sliding door's leaves part by
// each occupant's physics step and slide back once it has gone; the swing doors stay open while
// anything but the cat stands in them and snap shut 3 s after the last contact.
#include "game/world/door_open.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;

class Doors : public ::testing::Test {
 protected:
  // A door trigger 2 m square at the origin, with the door behaviour T.
  template <class T>
  T* door() {
    auto frame = world.scene.create("Door");
    auto* trigger = frame->addComponent<engine::BoxCollider>();
    trigger->setSize(Vec3(2));
    trigger->setTrigger(true);
    return frame->addComponent<T>();
  }
  // A leaf on a rail of its own at `at`, closed at the rail's local zero.
  engine::SceneObject* leaf(const char* name, const Vec3& at) {
    auto rail = world.scene.create(std::string(name) + "Rail", at);
    return world.scene.create(name, rail.get()).get();
  }
  // A moving body named `name`, parked far from the door.
  engine::SceneObject* visitor(const std::string& name) {
    auto body = world.scene.create(name, kAway);
    body->addComponent<engine::BoxCollider>()->setSize(Vec3(0.5f));
    body->addComponent<engine::RigidBody>()->setKinematic(true);
    return body.get();
  }
  static void put(engine::SceneObject* body, const Vec3& at) { body->transform().setPosition(at); }
  static float x(const engine::Ref<engine::SceneObject>& leaf) { return leaf->transform().localPosition().x; }
  // Degrees between the leaf's local rotation and the local yaw.
  static float offYaw(const engine::Ref<engine::SceneObject>& leaf, float yaw) {
    return engine::angle(leaf->transform().localRotation(), engine::euler(0, yaw, 0));
  }

  static constexpr Vec3 kAway{20, 0, 0};
  test::EngineWorld world;
};

TEST_F(Doors, TheSlidingDoorOpensWhileOccupiedAndSlidesBackToItsClosedPlaces) {
  auto* d = door<DoorOpen>();
  d->doorL = leaf("doorL", Vec3(-0.5f, 0, 0));
  d->doorR = leaf("doorR", Vec3(0.5f, 0, 0));
  d->doorL->transform().setLocalPosition(Vec3(0, 1, 0));
  d->doorR->transform().setLocalPosition(Vec3(0, 1, 0));
  auto* someone = visitor("visitor");
  world.step();
  EXPECT_EQ(x(d->doorR), 0);

  put(someone, Vec3(0));
  world.step(60);
  EXPECT_LE(x(d->doorR), -0.8f);
  EXPECT_GE(x(d->doorL), 0.8f);
  world.step(30);
  EXPECT_GT(x(d->doorR), -0.8f - 0.03f) << "it stops within a step of the limit";
  EXPECT_FALSE(d->closeOK);

  put(someone, kAway);
  world.step(2);
  EXPECT_TRUE(d->closeOK);
  world.step(30);  // half a metre in a second
  EXPECT_NEAR(x(d->doorR), -0.3f, 0.06f);
  world.step(30);
  EXPECT_FALSE(d->closeOK);
  EXPECT_EQ(d->doorR->transform().localPosition(), Vec3(0, 1, 0));
  EXPECT_EQ(d->doorL->transform().localPosition(), Vec3(0, 1, 0));
}

TEST_F(Doors, AHalfOpenSlidingDoorClosesFromWhereItIsAndTwoOccupantsOpenItTwiceAsFast) {
  auto* d = door<DoorOpen>();
  d->doorL = leaf("doorL", Vec3(-0.5f, 0, 0));
  d->doorR = leaf("doorR", Vec3(0.5f, 0, 0));
  auto* one = visitor("one");
  auto* two = visitor("two");
  world.step();
  put(one, Vec3(0));
  world.step(6);
  const float byOne = x(d->doorL);
  put(one, kAway);
  world.step(2);
  ASSERT_TRUE(d->closeOK);
  EXPECT_LT(x(d->doorL), byOne);  // on its way back from half open
  world.step(30);
  EXPECT_EQ(x(d->doorL), 0);
  EXPECT_EQ(x(d->doorR), 0);

  put(one, Vec3(0));
  put(two, Vec3(0.2f, 0, 0));
  world.step(6);
  EXPECT_NEAR(x(d->doorL), 2 * byOne, 0.05f);
}

TEST_F(Doors, ASwingDoorStaysOpenForAPersonIgnoresTheCatAndSnapsShutThreeSecondsLater) {
  auto* d = door<DoorOpen2>();
  d->door = world.scene.create("leaf").get();
  d->openAngle = 90;
  d->closeAngle = 10;
  d->door->transform().setLocalEulerAngles(Vec3(0, 10, 0));
  auto* cat = visitor("cat");
  auto* person = visitor("npc");
  world.step();

  put(cat, Vec3(0));
  world.step(60);
  EXPECT_FALSE(d->openFlag);
  EXPECT_LT(offYaw(d->door, 10), 0.1f);
  put(cat, kAway);

  put(person, Vec3(0));
  world.step(300);  // ten seconds in the doorway
  EXPECT_TRUE(d->openFlag);
  EXPECT_LT(offYaw(d->door, 90), 0.5f);
  put(person, kAway);
  world.step(85);  // 2.8 s after the last contact
  EXPECT_TRUE(d->openFlag);
  EXPECT_LT(offYaw(d->door, 90), 0.5f);
  world.step(10);
  EXPECT_FALSE(d->openFlag);
  EXPECT_LT(offYaw(d->door, 10), 0.1f) << "at once, without swinging";
}

TEST_F(Doors, BothLeavesOfTheDoubleSwingDoorTurnToTheSameAngles) {
  auto* d = door<DoorOpen3>();
  d->doorL = world.scene.create("doorL").get();
  d->doorR = world.scene.create("doorR").get();
  d->openAngle = -80;
  auto* person = visitor("npc");
  world.step();
  put(person, Vec3(0));
  world.step(60);
  EXPECT_LT(offYaw(d->doorL, -80), 0.5f);
  EXPECT_LT(offYaw(d->doorR, -80), 0.5f);
  put(person, kAway);
  world.step(95);
  EXPECT_FALSE(d->openFlag);
  EXPECT_LT(offYaw(d->doorL, 0), 0.1f);
  EXPECT_LT(offYaw(d->doorR, 0), 0.1f);
}

}  // namespace
