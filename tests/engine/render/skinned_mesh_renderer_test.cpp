// Blend-shape weights and bone lists of a skinned mesh.
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include "tests/support/engine_world.h"

namespace {

using engine::render::SkinnedMeshRenderer;

// With a count of 3 the valid shapes are 0 to 2, so both 3 and -1 are refused: the write is
// dropped and logged, and reading shape 3 gives 0, not 100.
TEST(SkinnedMeshRenderer, WeightsAreKeptPerShapeAndAShapeOutOfRangeIsRefused) {
  test::EngineWorld world;
  auto* face = world.scene.create("face")->addComponent<SkinnedMeshRenderer>();
  face->setBlendShapeCount(3);
  face->setBlendShapeWeight(1, 60);
  EXPECT_FLOAT_EQ(face->blendShapeWeight(1), 60);
  EXPECT_FLOAT_EQ(face->blendShapeWeight(0), 0);
  face->setBlendShapeWeight(3, 100);
  face->setBlendShapeWeight(-1, 100);
  EXPECT_FLOAT_EQ(face->blendShapeWeight(3), 0);
  EXPECT_TRUE(engine::log::contains("has 3 blend shapes, no shape 3"));
  // Changing the count clears the weights already set, so shape 1 loses its 60.
  face->setBlendShapeCount(5);
  EXPECT_FLOAT_EQ(face->blendShapeWeight(1), 0) << "a new shape set starts at rest";
}

TEST(SkinnedMeshRenderer, BonesMayBeMissingAndReadEmptyOnceDestroyed) {
  test::EngineWorld world;
  auto* mesh = world.scene.create("body")->addComponent<SkinnedMeshRenderer>();
  auto hips = world.scene.create("Hips");
  // An empty bone keeps its place in the list, so the bones after it keep their indices.
  mesh->setBones({hips, {}});
  ASSERT_EQ(mesh->bones().size(), 2u);
  EXPECT_TRUE(mesh->bones()[0]);
  EXPECT_FALSE(mesh->bones()[1]);
  // The list does not keep a bone alive: after the step its entry reads empty, though the list was
  // never set again.
  world.scene.destroy(hips.get());
  world.step();
  EXPECT_FALSE(mesh->bones()[0]);
}

}  // namespace
