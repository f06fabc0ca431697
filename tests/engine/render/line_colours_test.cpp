// A line shades from its start colour to its end colour along its points.
#include <gtest/gtest.h>

#include "engine/render/effect_geometry.h"
#include "engine/render/line_renderer.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;
using engine::Vec4;
using namespace engine::render;

// Colours follow the position along the line. The points lie at x 0, 2 and 4, so the middle one is
// at one half and gets (0.5, 0, 0.5).
TEST(RenderLine, ColoursRunFromTheFirstPointToTheLast) {
  test::EngineWorld world;
  auto* line = world.scene.create("Path")->addComponent<LineRenderer>();
  line->setPositions({Vec3(0, 0, 5), Vec3(2, 0, 5), Vec3(4, 0, 5)});
  line->setColours(Vec4(1, 0, 0, 1), Vec4(0, 0, 1, 1));
  std::vector<EffectVertex> out;
  appendLine(*line, Viewer{Vec3(0), engine::vec3::right, engine::vec3::up}, out);
  // Two segments of two triangles each: 2 * 6 = 12 vertices. Index 2 therefore belongs to the
  // first segment's far end and index 8, which is 6 + 2, to the second's.
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out.front().colour, Vec4(1, 0, 0, 1));
  EXPECT_EQ(out[2].colour, Vec4(0.5f, 0, 0.5f, 1)) << "halfway at the middle point";
  EXPECT_EQ(out[8].colour, Vec4(0, 0, 1, 1));
  line->setColour(Vec4(0, 1, 0, 1));
  EXPECT_EQ(line->endColour(), Vec4(0, 1, 0, 1)) << "one colour is both ends";
}

}  // namespace
