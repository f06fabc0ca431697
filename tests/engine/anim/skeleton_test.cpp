/*
 * Checks how a humanoid skeleton is built under an object, found again by its bone names, and
 * bound by an animator. Build creates the bone objects and scales them to the height asked for,
 * and find must return the very same bones. The animator then looks for bones below its own
 * object, and has to cope with a missing bone, a replaced model or no bones at all.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_support.h"

using namespace engine;
using animtest::makeBody;
using animtest::posing;
using B = HumanBone;

TEST(AnimSkeleton, BuildMakesANamedHumanoidOfTheGivenHeight) {
  test::EngineWorld world;
  for (float height : {1.6f, 0.8f}) {
    SCOPED_TRACE(height);
    // Placed at x = 10, so the left and right checks compare with the body's own position and
    // would catch bones placed around the world's origin.
    auto root = world.scene.create("body", Vec3(10, 0, 0));
    const Skeleton built = Skeleton::build(*root, {height});
    const Skeleton found = Skeleton::find(*root);
    for (int i = 0; i < kHumanBoneCount; ++i) {
      ASSERT_NE(built.bone(humanBone(i)), nullptr);
      EXPECT_EQ(built.boneObject(humanBone(i))->name(), humanBoneName(humanBone(i)));
      EXPECT_EQ(found.bone(humanBone(i)), built.bone(humanBone(i)));
    }
    // Scales the expected heights. For 0.8 the factor is 0.5, which puts the head at 0.72 and the
    // hips at 0.425.
    const float s = height / Skeleton::kStandardHeight;
    EXPECT_NEAR(built.bone(B::Head)->position().y, 1.44f * s, 0.01f);
    EXPECT_NEAR(built.bone(B::Hips)->position().y, 0.85f * s, 0.01f);
    EXPECT_LT(built.bone(B::LeftFoot)->position().y, 0.1f * s);
    EXPECT_LT(built.bone(B::LeftHand)->position().x, 10.0f);
    EXPECT_GT(built.bone(B::RightHand)->position().x, 10.0f);
    EXPECT_GT(built.bone(B::LeftToes)->position().z, 0.05f * s) << "toes point forward";
    EXPECT_EQ(built.bone(B::Hips)->parent(), &root->transform());
    EXPECT_EQ(built.bone(B::LeftHand)->parent(), built.bone(B::LeftLowerArm));
  }
}

TEST(AnimSkeleton, AnimatorFindsItsBonesAtAnyDepthAndScalesToTheBody) {
  test::EngineWorld world;
  auto person = world.scene.create("person");
  auto model = world.scene.create("Model", person.get());
  auto armature = world.scene.create("Armature", model.get());
  // The bones hang two objects below the one with the animator, so looking at direct children only
  // would not find them.
  const Skeleton small = Skeleton::build(*armature, {0.8f});
  auto* anim = person->addComponent<Animator>();
  anim->setController(posing("sit"));
  EXPECT_EQ(anim->bone(B::Head), small.bone(B::Head));

  auto tall = makeBody(world.scene, posing("sit"), Vec3(5, 0, 0));
  world.step();
  // Hip offsets are written for the standard height and scale with the body.
  const float smallDrop = 0.85f * 0.5f - small.bone(B::Hips)->position().y;
  const float tallDrop = 0.85f - tall.at(B::Hips).y;
  EXPECT_NEAR(smallDrop / tallDrop, 0.5f, 0.02f);
}

TEST(AnimSkeleton, MissingOrReplacedBonesAreLoggedAndFoundAgain) {
  test::EngineWorld world;
  auto person = world.scene.create("walker");
  auto model = world.scene.create("Model", person.get());
  const Skeleton first = Skeleton::build(*model);
  // Bones are found by name, so renaming one makes it missing while its object still exists.
  first.boneObject(B::LeftFoot)->setName("Foot.L");
  auto* anim = person->addComponent<Animator>();
  anim->setController(posing("sit"));
  world.step(3);
  EXPECT_EQ(anim->bone(B::LeftFoot), nullptr);
  int lines = 0;
  // Three frames were stepped with the foot missing. The count of 1 shows that the message is not
  // repeated every frame.
  for (const auto& e : log::entries()) lines += e.text.find("no bone 'LeftFoot'") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_LT(first.bone(B::Hips)->position().y, 0.6f) << "the other bones are posed";

  // The body is replaced (as when swapping to another model): the animator binds the new bones.
  world.scene.destroy(model.get());
  // A frame passes with the old model gone and no new one yet. The animator must get through it
  // and still pick up the next skeleton.
  world.step();
  auto next = world.scene.create("Model2", person.get());
  const Skeleton second = Skeleton::build(*next);
  world.step();
  EXPECT_EQ(anim->bone(B::Head), second.bone(B::Head));
  EXPECT_LT(second.bone(B::Hips)->position().y, 0.6f);

  // Clears what the model swap may have logged, so the message checked below comes from the empty
  // object.
  log::clear();
  auto* empty = world.scene.create("empty")->addComponent<Animator>();
  empty->setController(posing("stand"));
  world.step(2);
  EXPECT_EQ(empty->bone(B::Head), nullptr);
  EXPECT_TRUE(log::contains("no humanoid bones"));
}
