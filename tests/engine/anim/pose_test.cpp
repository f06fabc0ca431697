/*
 * Checks the built-in poses by the shape they give a body: heights, joint angles and which way the
 * limbs reach. Most tests freeze a body at one point of a pose's cycle, let one step write the
 * pose to the bones, and measure world positions. One test compares the generated poses directly
 * without a world, and the last blends poses through layers and a timed fade. Positions assume the
 * default body height of 1.6, with y up and z forward.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/anim/anim_support.h"

using namespace engine;
using animtest::makeBody;
using animtest::posing;
using B = HumanBone;

namespace {

// Holds a body still at one point of a pose's cycle.
animtest::Body posed(test::EngineWorld& world, const std::string& pose, float phase = 0.25f, Vec3 at = Vec3(0)) {
  // posing names its one state after the pose, which is why the same string serves as the state
  // name in play. With speed at 0 the step applies the pose without moving the phase, and bodies
  // made earlier in the same world also keep theirs.
  auto body = makeBody(world.scene, posing(pose), at);
  body.animator->speed = 0;
  body.animator->play(pose, 0, phase);
  world.step();
  return body;
}

// The angle at the knee between the lines to the hip joint and to the foot. A straight leg gives
// 180 degrees and a seated one about 90.
float kneeAngle(const animtest::Body& b, B upper, B lower, B foot) {
  return angle(b.at(upper) - b.at(lower), b.at(foot) - b.at(lower));
}

}  // namespace

TEST(AnimPose, SitLowersTheHipsAndBendsTheKnees) {
  test::EngineWorld world;
  const auto standing = posed(world, "stand");
  const auto sitting = posed(world, "sit");

  EXPECT_NEAR(standing.at(B::Hips).y, 0.85f, 0.02f);
  EXPECT_LT(sitting.at(B::Hips).y, standing.at(B::Hips).y - 0.3f);
  for (auto [upper, lower, foot] : {std::tuple{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot},
                                    std::tuple{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot}}) {
    EXPECT_GT(kneeAngle(standing, upper, lower, foot), 170.0f);
    EXPECT_NEAR(kneeAngle(sitting, upper, lower, foot), 90.0f, 5.0f);
    const Vec3 thigh = normalized(sitting.at(lower) - sitting.at(upper));
    // The direction has length 1, so 0.95 along z keeps the thigh within about 18 degrees of level
    // and forward.
    EXPECT_GT(thigh.z, 0.95f) << "thighs point forward";
    EXPECT_LT(sitting.at(foot).y, 0.15f) << "feet stay on the floor";
  }
}

// Each check tests what makes its pose recognisable, not exact rotations, so a pose can be
// retouched without breaking it. The poses are all taken at a quarter of their cycle.
TEST(AnimPose, EachPoseHoldsTheBodyItsOwnWay) {
  test::EngineWorld world;
  struct Case {
    const char* pose;
    std::function<void(const animtest::Body&)> check;
  };
  const Case cases[] = {
      {"stand",
       [](const auto& b) {
         EXPECT_NEAR(b.at(B::Head).y, 1.44f, 0.02f);
         EXPECT_LT(b.at(B::LeftFoot).y, 0.1f);
       }},
      {"lie",
       [](const auto& b) {
         EXPECT_LT(b.at(B::Head).y, 0.4f);
         EXPECT_LT(b.at(B::Hips).y, 0.4f);
         // Low head and hips would also fit a curled-up body. The distance along z shows that it
         // is stretched out.
         EXPECT_GT(std::abs(b.at(B::Head).z - b.at(B::Hips).z), 0.5f) << "lying along the floor";
       }},
      {"crawl",
       [](const auto& b) {
         // A lower leg bone sits at the knee, so this asks for both hands and both knees on the
         // floor.
         for (B part : {B::LeftHand, B::RightHand, B::LeftLowerLeg, B::RightLowerLeg})
           EXPECT_LT(b.at(part).y, 0.2f) << humanBoneName(part) << " on the floor";
         EXPECT_GT(b.at(B::Hips).y, 0.3f);
         EXPECT_LT(b.at(B::Hips).y, 0.6f);
       }},
      {"crouch",
       [](const auto& b) {
         EXPECT_LT(b.at(B::Hips).y, 0.55f);
         EXPECT_LT(b.at(B::LeftFoot).y, 0.15f);
         EXPECT_LT(std::abs(b.at(B::LeftFoot).z), 0.15f) << "feet under the body";
       }},
      {"swim",
       [](const auto& b) {
         EXPECT_LT(std::abs(b.at(B::Head).y - b.at(B::Hips).y), 0.3f) << "level in the water";
         EXPECT_GT(b.at(B::Head).z, b.at(B::Hips).z + 0.4f) << "head first";
       }},
      {"zombieWalk",
       [](const auto& b) {
         for (B hand : {B::LeftHand, B::RightHand}) {
           EXPECT_GT(b.at(hand).z, 0.35f) << "arms held out in front";
           EXPECT_GT(b.at(hand).y, 0.95f);
         }
       }},
      {"wave", [](const auto& b) { EXPECT_GT(b.at(B::RightHand).y, b.at(B::Head).y); }},
      {"lecture", [](const auto& b) { EXPECT_GT(b.at(B::RightHand).z, 0.4f) << "pointing ahead"; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.pose);
    k.check(posed(world, k.pose));
  }
}

// Works on the generators alone, so layers and blending play no part. Every pair is compared once,
// at the same phase.
TEST(AnimPose, NoTwoPosesAreAlike) {
  const auto poses = builtInPoses();
  for (size_t i = 0; i < poses.size(); ++i)
    for (size_t j = i + 1; j < poses.size(); ++j) {
      // New poses for each pair, so nothing one generator wrote can remain in the next comparison.
      Pose a, b;
      poses[i].generate(0.3f, a);
      poses[j].generate(0.3f, b);
      // Puts distance and rotation on one scale: 0.1 of hip offset counts as much as 10 degrees. A
      // pair passes the limit of 30 with hips more than 0.3 apart, with one bone turned more than
      // 30 degrees, or with many small turns.
      float difference = 100 * distance(a.hipsOffset, b.hipsOffset);
      for (int bone = 0; bone < kHumanBoneCount; ++bone) difference += angle(a.rotation[bone], b.rotation[bone]);
      EXPECT_GT(difference, 30.0f) << poses[i].name << " and " << poses[j].name;
    }
}

// The two phases are half a cycle apart, when the legs have changed places. The left foot is ahead
// at 0.25 and the right foot at 0.75.
TEST(AnimPose, GaitsSwingTheLegsThroughTheCycle) {
  test::EngineWorld world;
  float stride[2];
  int n = 0;
  // The order matters, since n puts walk in stride[0] and run in stride[1] for the comparison at
  // the end.
  for (const char* gait : {"walk", "run"}) {
    const auto early = posed(world, gait, 0.25f);
    const auto late = posed(world, gait, 0.75f);
    stride[n] = early.at(B::LeftFoot).z - late.at(B::LeftFoot).z;
    EXPECT_LT(early.at(B::RightFoot).z, late.at(B::RightFoot).z) << gait << ": the legs swing in turn";
    ++n;
  }
  EXPECT_GT(stride[0], 0.2f);
  EXPECT_GT(stride[1], stride[0]) << "running takes longer strides";
}

TEST(AnimPose, CrossFadeAndUpperLayerBlendThePoses) {
  test::EngineWorld world;
  auto c = std::make_shared<AnimatorController>("layers");
  c->addParameter("waving", ParameterType::Bool);
  c->addState(0, "walk", {.length = 1, .pose = "walk"});
  c->addState(0, "sit", {.length = 1, .pose = "sit"});
  // The returned index is kept and used wherever this layer is addressed. The mask limits the
  // layer to the upper body, so the wave cannot touch the legs.
  const int upper = c->addLayer("UpperBody", 1, false, upperBody());
  c->addState(upper, "none");
  c->addState(upper, "wave", {.length = 1, .pose = "wave"});
  c->addTransition(upper, "none", "wave", {{"waving", ConditionMode::If}}, {.duration = 0});
  auto body = makeBody(world.scene, c);
  // A reference body that only walks, 3 to the side. Both start in the same frame with a cycle of
  // the same length, so their phases agree and matching bones differ just by the offset.
  auto plain = makeBody(world.scene, posing("walk"), Vec3(3, 0, 0));
  const Vec3 offset(3, 0, 0);

  world.step(5);
  // An upper layer in a state with no pose leaves the body to the layers below.
  EXPECT_LT(distance(body.at(B::RightHand) + offset, plain.at(B::RightHand)), 1e-3f);

  body.animator->setBool("waving", true);
  world.step();
  EXPECT_GT(body.at(B::RightHand).y, body.at(B::Head).y) << "the upper layer waves";
  EXPECT_LT(distance(body.at(B::LeftFoot) + offset, plain.at(B::LeftFoot)), 1e-3f) << "the legs still walk";

  // The layer is still in its "wave" state. With weight 0 it adds nothing, and the arm swings with
  // the walk again.
  body.animator->setLayerWeight(upper, 0);
  world.step();
  EXPECT_LT(distance(body.at(B::RightHand) + offset, plain.at(B::RightHand)), 1e-3f);

  // Halfway through a one-second fade the hips are between standing and sitting height.
  const float walking = body.at(B::Hips).y;
  body.animator->crossFade("sit", 1);
  world.step(15);
  const float fading = body.at(B::Hips).y;
  // 15 steps are half of the one-second fade. Another 16 make 31, one frame past its end, so this
  // height is the pure sitting one.
  world.step(16);
  const float sitting = body.at(B::Hips).y;
  EXPECT_LT(fading, walking - 0.1f);
  EXPECT_GT(fading, sitting + 0.1f);
}
