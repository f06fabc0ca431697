/*
 * Sets inverse kinematics goals from inside the animator's IK pass and checks where the bones end
 * up. A script component on the same object as the animator receives onIK for a layer and forwards
 * it to whatever function the test has put in it. The usual course is to step once to read the
 * plain pose, install a pass, step again and measure the bones. Goals hold for a single pass, so
 * the function has to set them again in every frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/anim/anim_support.h"

using namespace engine;
using animtest::makeBody;
using animtest::posing;
using B = HumanBone;

namespace {

// Runs the given code in every IK pass, as the game's behaviours do.
struct IKScript : Behaviour {
  // May be empty, in which case the pass sets no goals. The tests' lambdas capture locals by
  // reference, so this must be replaced before a step if those locals have gone out of scope.
  std::function<void(Animator&, int)> pass;
  // The layers in the order they were called, recorded even when no pass is set.
  std::vector<int> layers;
  void onIK(int layer) override {
    layers.push_back(layer);
    if (pass) pass(*object().getComponent<Animator>(), layer);
  }
};

// The members depend on their order: the body is made in the world, and the script is added to the
// body's root. Moving one above the member it uses would read it before it is built.
struct AnimIK : ::testing::Test {
  test::EngineWorld world;
  animtest::Body body = makeBody(world.scene, posing("stand"));
  IKScript* script = body.root->addComponent<IKScript>();

  // Held still, so that only the IK moves the limbs.
  AnimIK() { body.animator->speed = 0; }

  Vec3 shoulder() const { return body.at(B::RightUpperArm); }
  // Sums the two bone segments instead of measuring shoulder to hand, so a bent arm gives the same
  // reach as a straight one.
  float armLength() const {
    return distance(body.at(B::RightUpperArm), body.at(B::RightLowerArm)) +
           distance(body.at(B::RightLowerArm), body.at(B::RightHand));
  }
};

}  // namespace

// Layers are numbered in the order they are added, after base layer 0. Hands is 1, Face 2 and Arms
// 3, and Face has its IK pass off, which leaves 0, 1 and 3.
TEST(AnimIKPass, OnIKRunsForTheBaseLayerAndLayersWithAnIKPass) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("passes");
  c->addState(0, "idle", {.pose = "stand"});
  c->addLayer("Hands", 1, true);
  c->addLayer("Face", 1, false);
  c->addLayer("Arms", 1, true);
  auto body = makeBody(world.scene, c);
  auto* script = body.root->addComponent<IKScript>();
  world.step(2);  // a behaviour's hooks run once it has started
  // Drops what the first two frames recorded, so that the list holds exactly one frame.
  script->layers.clear();
  world.step();
  EXPECT_EQ(script->layers, (std::vector<int>{0, 1, 3}));
  body.animator->setEnabled(false);
  world.step();
  EXPECT_EQ(script->layers.size(), 3u) << "a disabled animator runs no IK pass";
}

// The targets surround the shoulder in front, to both sides, below and above, because an arm
// solver can work in one direction and fail in another. The shoulder is checked as well: the hand
// must get there by bending the arm, not by moving its root.
TEST_F(AnimIK, HandGoalAtFullWeightPutsTheHandOnAReachablePoint) {
  world.step();
  const Vec3 s = shoulder();
  const float reach = armLength();
  const Vec3 targets[] = {s + Vec3(0.1f, -0.3f, 0.3f), s + Vec3(0.3f, 0.2f, 0.1f), s + Vec3(-0.2f, 0, 0.35f),
                          s + Vec3(0, -0.5f, 0.05f), s + Vec3(0, 0.45f, 0)};
  for (const Vec3& target : targets) {
    // Guards the test data. A target beyond the arm's length could not be reached, and the
    // distance check below would fail for the wrong reason.
    ASSERT_LT(distance(s, target), reach);
    script->pass = [&](Animator& a, int) {
      a.setIKPosition(IKGoal::RightHand, target);
      a.setIKPositionWeight(IKGoal::RightHand, 1);
    };
    world.step();
    EXPECT_LT(distance(body.at(B::RightHand), target), 0.01f)
        << "target " << target.x << " " << target.y << " " << target.z;
    EXPECT_LT(distance(body.at(B::RightUpperArm), s), 1e-4f) << "the shoulder stays put";
  }
}

TEST_F(AnimIK, LimbGoalsReachOutOfRangeAtPartWeightAndTurnTheHand) {
  world.step();
  const Vec3 s = shoulder();
  const Vec3 posedHand = body.at(B::RightHand);

  // Out of reach: the arm points straight at the target.
  const Vec3 far = s + Vec3(0, 0, 2);
  script->pass = [&](Animator& a, int) {
    a.setIKPosition(IKGoal::RightHand, far);
    a.setIKPositionWeight(IKGoal::RightHand, 1);
  };
  world.step();
  // A dot product above 0.999 means the arm is within about 2.6 degrees of straight ahead.
  EXPECT_GT(glm::dot(normalized(body.at(B::RightHand) - s), vec3::forward), 0.999f);

  // Half weight reaches half way from the posed hand.
  const Vec3 near = s + Vec3(0.1f, -0.2f, 0.35f);
  const Quat palmUp = euler(0, 0, 180);
  script->pass = [&](Animator& a, int) {
    a.setIKPosition(IKGoal::RightHand, near);
    a.setIKPositionWeight(IKGoal::RightHand, 0.5f);
    // Position and rotation have separate weights. Here the hand goes half of the way but takes
    // the whole of the rotation, in the same pass.
    a.setIKRotation(IKGoal::RightHand, palmUp);
    a.setIKRotationWeight(IKGoal::RightHand, 1);
  };
  world.step();
  EXPECT_LT(distance(body.at(B::RightHand), lerp(posedHand, near, 0.5f)), 0.01f);
  EXPECT_LT(angle(body.skeleton.bone(B::RightHand)->rotation(), palmUp), 0.5f);

  // A foot goal on a step in front: the knee bends the way knees bend.
  const Vec3 step = body.at(B::LeftUpperLeg) + Vec3(0, -0.5f, 0.3f);
  script->pass = [&](Animator& a, int) {
    a.setIKPosition(IKGoal::LeftFoot, step);
    a.setIKPositionWeight(IKGoal::LeftFoot, 1);
  };
  world.step();
  EXPECT_LT(distance(body.at(B::LeftFoot), step), 0.01f);
  // A knee bent backwards could put the foot on the same point, so the foot check alone would not
  // notice it.
  EXPECT_GT(body.at(B::LeftLowerLeg).z, step.z - 0.05f) << "the knee goes forward";

  // Goals last one pass: with nobody setting them the arm goes back to the pose.
  script->pass = nullptr;
  world.step();
  EXPECT_LT(distance(body.at(B::RightHand), posedHand), 1e-3f);
}

// The calls are made between frames. They must log their own names and leave the next frame's pose
// as it was, even though the weights given are full.
TEST_F(AnimIK, GoalsSetOutsideTheIKPassAreIgnored) {
  world.step();
  const Vec3 posedHand = body.at(B::RightHand);
  body.animator->setIKPosition(IKGoal::RightHand, shoulder() + Vec3(0, 0, 0.4f));
  body.animator->setIKPositionWeight(IKGoal::RightHand, 1);
  body.animator->setLookAtWeight(1);
  world.step();
  EXPECT_LT(distance(body.at(B::RightHand), posedHand), 1e-3f);
  EXPECT_TRUE(log::contains("setIKPosition outside onIK"));
  EXPECT_TRUE(log::contains("setLookAtWeight outside onIK"));
}

TEST_F(AnimIK, LookAtTurnsTheHeadTowardsTheTargetWithinItsClamp) {
  world.step();
  // The angle in degrees between where the head faces and the line to the target, read from the
  // bones after a step. Zero means the head looks straight at it.
  const auto headFacing = [&](const Vec3& target) {
    Transform* head = body.skeleton.bone(B::Head);
    return angle(head->forward(), target - head->position());
  };
  struct Case {
    Vec3 target;
    float weight, body, clamp;
    // The largest angle that may remain. The target behind is about 180 degrees away and the clamp
    // allows a turn of 90, so about 90 remain, plus one for tolerance.
    float facingWithin;
  };
  const Vec3 left(-2, 1.2f, 2);
  const Case cases[] = {
      {left, 1, 0, 0.5f, 1},            // in range: faces it
      {{0, 3, 1}, 1, 1, 0, 1},          // up, with the chest helping
      {{0, 1.4f, -3}, 1, 0, 0.5f, 91},  // behind: no more than 90 degrees round
  };
  for (const auto& k : cases) {
    script->pass = [&](Animator& a, int) {
      a.setLookAtPosition(k.target);
      a.setLookAtWeight(k.weight, k.body, 1, 0, k.clamp);
    };
    world.step();
    EXPECT_LT(headFacing(k.target), k.facingWithin) << k.target.x << " " << k.target.y << " " << k.target.z;
  }
  // Still the frame of the last case. The upper limit in the table would also accept a head that
  // turned all the way, so this lower limit proves that it stopped.
  EXPECT_GT(headFacing(Vec3(0, 1.4f, -3)), 80.0f) << "the clamp held the head back";

  // Half weight turns half way.
  script->pass = [&](Animator& a, int) {
    a.setLookAtPosition(left);
    a.setLookAtWeight(0.5f);
  };
  world.step();
  const float halfway = headFacing(left);
  // The target is about 45 degrees to the left, so half weight should leave about 22. The wide
  // limits rule out both no turn and a full one.
  EXPECT_GT(halfway, 10.0f);
  EXPECT_LT(halfway, 40.0f);
}

TEST_F(AnimIK, AGoalReadsWhereThePosePutItsEndUntilItIsSetAndTheBodyMovesByItsHips) {
  world.step();
  const Vec3 posedHand = body.at(B::RightHand), posedFoot = body.at(B::LeftFoot);
  const Vec3 set = shoulder() + Vec3(0, -0.2f, 0.3f);
  Vec3 readBefore{0}, readAfter{0}, footRead{0};
  script->pass = [&](Animator& a, int) {
    // The order inside the pass matters: read, set, read again. The first read gives the posed
    // hand and the second the new goal, while the foot, never set, still gives its posed place.
    readBefore = a.getIKPosition(IKGoal::RightHand);
    a.setIKPosition(IKGoal::RightHand, set);
    readAfter = a.getIKPosition(IKGoal::RightHand);
    footRead = a.getIKPosition(IKGoal::LeftFoot);
  };
  world.step();
  EXPECT_LT(distance(readBefore, posedHand), 1e-4f);
  EXPECT_LT(distance(readAfter, set), 1e-6f);
  EXPECT_LT(distance(footRead, posedFoot), 1e-4f);

  // The body goes to the point, the limbs with it, and a hand goal set with it is still reached.
  const Vec3 hips = body.at(B::Hips);
  const Vec3 lowered = hips + Vec3(0, -0.3f, 0.1f);
  // Worked out from the lowered hips, not the old ones. The hand can only end here if the arm is
  // solved after the body has moved.
  const Vec3 grip = lowered + Vec3(0.25f, 0.35f, 0.3f);
  script->pass = [&](Animator& a, int) {
    a.setBodyPosition(lowered);
    a.setIKPosition(IKGoal::RightHand, grip);
    a.setIKPositionWeight(IKGoal::RightHand, 1);
  };
  world.step();
  EXPECT_LT(distance(body.at(B::Hips), lowered), 1e-4f);
  // No foot goal is set, so the foot shifts by exactly the hips' move of 0.3 down and 0.1 forward.
  EXPECT_LT(distance(body.at(B::LeftFoot), posedFoot + Vec3(0, -0.3f, 0.1f)), 1e-3f);
  EXPECT_LT(distance(body.at(B::RightHand), grip), 0.01f);

  // Like the goals, the body's move lasts one pass.
  script->pass = nullptr;
  world.step();
  EXPECT_LT(distance(body.at(B::Hips), hips), 1e-4f);
}
