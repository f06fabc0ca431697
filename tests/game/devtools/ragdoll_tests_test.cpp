// The ragdoll tests: bodies start animated and fade into their embrace, parts switch between
// animated and physical, and space throws the ragdoll up.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/input/scripted.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/danger/ragdoll_parts.h"
#include "game/devtools/crowd_test.h"
#include "game/devtools/ragdoll_impulse.h"
#include "game/devtools/ragdoll_pose_test.h"
#include "game/devtools/test_controller.h"
#include "tests/game/devtools/demo_world.h"

namespace {

using engine::SceneObject;

// Every ragdoll part of the body is kinematic (or not) and its colliders triggers (or not).
void expectParts(SceneObject& body, bool kinematic, bool trigger) {
  // Core parts have a single box collider each, while a limb may hold several colliders of
  // different kinds, so the second loop goes through all of them. A missing part ends this helper
  // only; the calling test goes on.
  for (auto part : ragdoll::kRagdollCore) {
    SceneObject* o = engine::findDeepByName(&body, part);
    ASSERT_NE(o, nullptr) << part;
    EXPECT_EQ(o->getComponent<engine::RigidBody>()->isKinematic(), kinematic) << part;
    EXPECT_EQ(o->getComponent<engine::BoxCollider>()->isTrigger(), trigger) << part;
  }
  for (auto limb : ragdoll::kRagdollLimbs) {
    SceneObject* o = engine::findDeepByName(&body, limb);
    ASSERT_NE(o, nullptr) << limb;
    EXPECT_EQ(o->getComponent<engine::RigidBody>()->isKinematic(), kinematic) << limb;
    for (auto* c : o->getComponents<engine::Collider>()) EXPECT_EQ(c->isTrigger(), trigger) << limb;
  }
}

TEST(RagdollPoseTest, BothBodiesStartAnimatedAndFadeIntoTheKissAndTheHug) {
  test::DemoWorld world("ragdoll");
  world.step(2);
  const struct {
    const char* body;
    const char* state;
  } cases[] = {{"f02_h_zizade", "Kiss"}, {"f02_h_ragdoll", "Hug"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    SceneObject* body = world.find(c.body);
    ASSERT_NE(body, nullptr);
    // Kinematic bodies with trigger colliders are the animated state: the animator places the
    // parts, and physics neither moves them nor lets them push anything.
    expectParts(*body, true, true);
    auto* pose = body->getComponent<Velmora::test2>();
    EXPECT_FLOAT_EQ(pose->ragDrag, 1);
    EXPECT_FLOAT_EQ(engine::findDeepByName(body, "LeftLeg")->getComponent<engine::RigidBody>()->drag(), 1);
    EXPECT_TRUE(pose->anim->stateIs(c.state)) << pose->anim->currentStateName();
  }
}

TEST(RagdollPoseTest, SwitchedToPhysicalTheBodyFallsAndAMissingLimbIsLogged) {
  test::DemoWorld world("ragdoll");
  world.step();
  SceneObject* body = world.find("f02_h_zizade");
  auto* pose = body->getComponent<Velmora::test2>();
  // The animator must be off first, or it would go on writing the bones each frame and work
  // against the fall.
  body->getComponent<engine::Animator>()->setEnabled(false);
  // The arguments are kinematic, then trigger, in the same order as in expectParts, so (false,
  // false) means fully physical.
  pose->restoreRagDoll(false, false);
  expectParts(*body, false, false);
  const float head = engine::findDeepByName(body, "Head")->transform().position().y;
  world.step(60);
  EXPECT_LT(engine::findDeepByName(body, "Head")->transform().position().y, head - 0.5f) << "it slumps";

  // Emptied so that the message found below can only come from the next call.
  engine::log::clear();
  // Parts are looked up by name at the time of the switch, so renaming one is enough to lose it.
  // The search failure is expected in the log and must not bring the test down.
  engine::findDeepByName(body, "LeftForeArm")->setName("lost");
  pose->restoreRagDoll(true, true);
  EXPECT_TRUE(engine::log::contains("FindDeep fail :LeftForeArm"));
}

TEST(RagdollPoseTest, TheTestControllerAndTheCrowdTestSwitchABodyTheSameWay) {
  test::DemoWorld world("ragdoll");
  world.step();
  SceneObject* body = world.find("f02_h_ragdoll");
  auto* controller = body->addComponent<Velmora::test>();
  controller->restoreRagDoll(false, false);
  expectParts(*body, false, false);
  auto holder = world.scene.create("crowd");
  // The holder is made inactive before the component is added; in the other order the component
  // could start and build its crowd.
  holder->setActive(false);  // only its switch is wanted, not its crowd
  auto* crowd = holder->addComponent<test3>();
  // A value unlike the 1 that the body's own pose component uses, so that the drag read at the end
  // shows whose setting was applied.
  crowd->ragDrag = 3;
  crowd->restoreRagDoll(*body, true, true);
  expectParts(*body, true, true);
  EXPECT_FLOAT_EQ(engine::findDeepByName(body, "RightForeArm")->getComponent<engine::RigidBody>()->drag(), 3);
}

TEST(RagdollImpulseTest, SpaceThrowsTheRagdollUp) {
  test::DemoWorld world("ragdoll");
  // The ragdoll needs about three seconds to fall and settle. Thrown earlier, it would still carry
  // its falling speed, and the resting height recorded below would be wrong.
  world.step(90);  // it has come to rest on the floor
  auto* thrower = world.part<RagdollTest>("ragdoll");
  ASSERT_TRUE(thrower && thrower->rb);
  const float rest = thrower->rb->transform().position().y;
  EXPECT_NEAR(thrower->rb->velocity().y, 0, 0.3f);
  engine::ScriptedInput::tap("space");
  world.step(2);
  EXPECT_GT(thrower->rb->velocity().y, 3);
  world.step(5);
  // At 3 m/s, five frames of a thirtieth of a second cover 0.5 m before gravity takes its share,
  // which leaves room for the 0.3 m asked for.
  EXPECT_GT(thrower->rb->transform().position().y, rest + 0.3f);
}

}  // namespace
