// The stone fences: the rows laid one piece every two frames round the school grounds, and the rows
// laid at once.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// The same kind of fence piece is laid in two ways: MakeFence() runs as a routine over many frames
// under /SCHOOL_ALL/Fence2, and setFence() lays everything in one call under /Fence2. The order of
// the parent's children is taken as the order of laying, so an index picks out a piece, and the
// pieces checked are mostly those where a row starts or ends.
class Fence : public test::EffectsWorld {
 protected:
  static void expectPiece(const engine::SceneObject* piece, const Vec3& at, float yaw) {
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "StoneFence_Wall_LOD2");
    const Vec3 local = piece->transform().localPosition();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(local[k], at[k], 1e-3f);
    const Vec3 along = piece->transform().localRotation() * Vec3(0, 0, 1);
    const Vec3 expected = engine::euler(0, yaw, 0) * Vec3(0, 0, 1);
    // Directions are compared instead of angles, so -90 and 270 degrees count as equal; 0.999
    // allows about 2.5 degrees.
    EXPECT_GT(glm::dot(along, expected), 0.999f);
  }
};

TEST_F(Fence, TheSchoolFenceIsLaidPieceByPieceWithItsWestGap) {
  engine::SceneObject* parent = world->find("/SCHOOL_ALL/Fence2");
  ASSERT_NE(parent, nullptr);
  auto laying = main->startRoutine(main->MakeFence());
  EXPECT_TRUE(parent->children().empty());  // the first piece comes a frame later
  // Pieces come in frames 1, 3, 5 and 7, which makes four.
  world->step(7);
  EXPECT_EQ(parent->children().size(), 4u);  // then one piece every two frames
  // The 174th piece is due in frame 1 + 2 * 173 = 347, so the limit leaves room and still stops a
  // routine that hangs.
  for (int f = 0; f < 400 && !laying.done(); ++f) world->step();
  ASSERT_TRUE(laying.done());
  const auto& pieces = parent->children();
  ASSERT_EQ(pieces.size(), 174u);
  expectPiece(pieces[0], Vec3(50, 0, -152), 0);
  // Fifty steps of 3 m lead from z -152 to -2.
  expectPiece(pieces[50], Vec3(50, 0, -2), 0);
  expectPiece(pieces[51], Vec3(-42, 0, -153.26f), -90);
  expectPiece(pieces[82], Vec3(-42, 0, 33), -90);
  expectPiece(pieces[144], Vec3(-44, 0, -59), 0);  // the last of side 4 ...
  expectPiece(pieces[145], Vec3(-44, 0, -53), 0);  // ... and the first of side 5, 6 m on
  expectPiece(pieces[173], Vec3(-44, 0, 31), 0);
}

TEST_F(Fence, TheInstantFenceIsLaidInOneFrame) {
  engine::SceneObject* parent = world->find("/Fence2");
  ASSERT_NE(parent, nullptr);
  main->setFence();
  const auto& pieces = parent->children();
  ASSERT_EQ(pieces.size(), 166u);
  expectPiece(pieces[0], Vec3(-42, 0, -124), -90);
  // The numbers fit a 3 m spacing: x -42 to 48 takes 31 pieces, and two such sides fill indexes 0
  // to 61.
  expectPiece(pieces[61], Vec3(48, 0, 33), -90);
  expectPiece(pieces[62], Vec3(-44, 0, -122), 0);
  expectPiece(pieces[165], Vec3(50, 0, 31), 0);
}

TEST_F(Fence, AMissingParentIsLoggedAndNothingIsLaid) {
  engine::log::setQuiet(true);
  engine::destroy(world->find("/Fence2"));
  world->step();
  // Cleared after the step that follows the removal, so that an entry found below comes from
  // setFence().
  engine::log::clear();
  main->setFence();
  world->step();
  EXPECT_EQ(countNamed("StoneFence_Wall_LOD2"), 0);
  bool logged = false;
  for (const auto& e : engine::log::entries()) logged |= e.text.find("setFence") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
