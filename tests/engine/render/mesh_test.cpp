// The generated shapes: closed, facing outwards, the sizes they promise; bad mesh data is refused.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using engine::Vec3;
using namespace engine::render;

// Runs the same checks over each listed shape: it is shared between calls, reaches its stated half
// size, and has its triangles wound outwards.
TEST(RenderMesh, PrimitivesFaceOutwardsWithTheirSizes) {
  struct Case {
    Primitive kind;
    Vec3 halfExtent;
    bool closed;
  };
  const Case cases[] = {
      {Primitive::Box, {0.5f, 0.5f, 0.5f}, true},  {Primitive::Sphere, {0.5f, 0.5f, 0.5f}, true},
      {Primitive::Capsule, {0.5f, 1, 0.5f}, true}, {Primitive::Cylinder, {0.5f, 1, 0.5f}, true},
      {Primitive::Plane, {5, 0, 5}, false},        {Primitive::Quad, {0.5f, 0.5f, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(primitive(c.kind)->name());
    const MeshPtr mesh = primitive(c.kind);
    EXPECT_EQ(mesh, primitive(c.kind));  // shared
    ASSERT_GT(mesh->triangleCount(), 0u);
    // Collects the largest absolute coordinate per axis, which for a shape centred on the origin
    // is its half extent.
    Vec3 hi(-1e9f);
    for (const Vec3& p : mesh->positions()) hi = glm::max(hi, glm::abs(p));
    EXPECT_NEAR(glm::distance(hi, c.halfExtent), 0, 1e-4f);

    const auto& pos = mesh->positions();
    const auto& idx = mesh->indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
      // The cross product of two edges gives the side the winding faces. The closed shapes are
      // convex around the origin, so a triangle's centroid also points outwards. The strict
      // comparison below rejects triangles without area too.
      const Vec3 face = glm::cross(pos[idx[t + 1]] - pos[idx[t]], pos[idx[t + 2]] - pos[idx[t]]);
      const Vec3 centroid = (pos[idx[t]] + pos[idx[t + 1]] + pos[idx[t + 2]]) / 3.0f;
      // Closed shapes face away from their centre; flat ones along their normals.
      const Vec3 outward = c.closed ? centroid : mesh->normals()[idx[t]];
      ASSERT_GT(glm::dot(face, outward), 0) << "triangle " << t / 3;
    }
  }
  EXPECT_EQ(primitive(Primitive::Plane)->normals()[0], engine::vec3::up);
  EXPECT_EQ(primitive(Primitive::Quad)->normals()[0], engine::vec3::back);
}

TEST(RenderMesh, GeneratedMeshesFillMissingDataAndRefuseBadIndices) {
  engine::log::setQuiet(true);
  const std::vector<Vec3> triangle{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  const MeshPtr made = makeMesh("Made", triangle, {}, {0, 1, 2});
  ASSERT_EQ(made->normals().size(), 3u);
  // The normal comes from the winding: (0, 1, 0) cross (1, 0, 0) is (0, 0, -1).
  EXPECT_NEAR(glm::distance(made->normals()[0], Vec3(0, 0, -1)), 0, 1e-5f);
  EXPECT_EQ(made->uvs().size(), 3u);
  EXPECT_GT(made->boundsRadius(), 0.7f);

  // Index 3 is past the last of three vertices, and two indices make no whole triangle. Either way
  // the caller still gets a mesh, with no triangles in it.
  for (const std::vector<uint32_t>& bad : {std::vector<uint32_t>{0, 1, 3}, std::vector<uint32_t>{0, 1}}) {
    engine::log::clear();
    EXPECT_EQ(makeMesh("Bad", triangle, {}, bad)->triangleCount(), 0u);
    EXPECT_TRUE(engine::log::contains("'Bad'"));
  }
}

// A refused list must leave the parts set before it in place, which is why the valid halves go in
// first.
TEST(RenderMesh, SubMeshesAreWholeTrianglesWithinTheIndices) {
  engine::log::setQuiet(true);
  const std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  const MeshPtr mesh = makeMesh("Parts", square, {}, {0, 1, 2, 0, 2, 3});
  EXPECT_EQ(mesh->subMeshes(), (std::vector<SubMesh>{{0, 6}}));  // one part of it all
  const std::vector<SubMesh> halves{{0, 3}, {3, 3}};
  mesh->setSubMeshes(halves);
  EXPECT_EQ(mesh->subMeshes(), halves);
  // In order: no parts, a count not divisible by 3, a start inside a triangle, an end at 9 past
  // the 6 indices, and a good part followed by one out of range. The last shows that a list is
  // refused as a whole.
  const std::vector<SubMesh> bad[] = {{}, {{0, 4}}, {{1, 3}}, {{3, 6}}, {{0, 3}, {6, 3}}};
  for (const std::vector<SubMesh>& parts : bad) {
    engine::log::clear();
    mesh->setSubMeshes(parts);
    EXPECT_EQ(mesh->subMeshes(), halves);
    EXPECT_TRUE(engine::log::contains("'Parts'"));
  }
}

}  // namespace
