// The unit shapes, built once and shared by every renderer that uses them. Kept low-poly: the
// renderer runs on a software rasteriser.
#include <array>
#include <cmath>

#include "engine/render/mesh.h"

namespace engine::render {
namespace {
constexpr int kSegments = 8;  // around the y axis
constexpr int kRings = 6;     // pole to pole on spheres and capsule ends

struct Builder {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;

  uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
  }
  // Orders the corners so the face points along the corners' normals, whatever order the shape gave.
  void triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 faceNormal = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    const Vec3 outward = normals[a] + normals[b] + normals[c];
    if (glm::dot(faceNormal, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  MeshPtr finish(std::string name) {
    return makeMesh(std::move(name), std::move(positions), std::move(normals), std::move(indices), std::move(uvs));
  }
};

void flatRect(Builder& b, const Vec3& centre, const Vec3& u, const Vec3& v, const Vec3& normal) {
  const uint32_t i0 = b.vertex(centre - u - v, normal, {0, 0});
  const uint32_t i1 = b.vertex(centre + u - v, normal, {1, 0});
  const uint32_t i2 = b.vertex(centre + u + v, normal, {1, 1});
  const uint32_t i3 = b.vertex(centre - u + v, normal, {0, 1});
  b.quad(i0, i1, i2, i3);
}

MeshPtr box() {
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n(0);
      n[axis] = sign;
      Vec3 u(0), v(0);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      flatRect(b, n * 0.5f, u, v, n);
    }
  return b.finish("Box");
}

// A sphere of radius 0.5 whose upper half is lifted by `stretch` and lower half lowered by it: a
// sphere for 0, a capsule for more.
MeshPtr roundShape(std::string name, float stretch) {
  Builder b;
  const int rings = stretch > 0 ? kRings + 1 : kRings;  // a capsule repeats its equator ring
  std::vector<uint32_t> grid;
  for (int r = 0; r <= rings; ++r) {
    // With an extra ring, rings at the equator appear twice: once for each half.
    const int latIndex = stretch > 0 && r > kRings / 2 ? r - 1 : r;
    const float lat = glm::pi<float>() * (0.5f - static_cast<float>(latIndex) / kRings);
    const float lift = stretch > 0 ? (r <= kRings / 2 ? stretch : -stretch) : 0.0f;
    for (int s = 0; s <= kSegments; ++s) {
      const float lon = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      const Vec3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
      grid.push_back(
          b.vertex(n * 0.5f + Vec3(0, lift, 0), n, {static_cast<float>(s) / kSegments, static_cast<float>(r) / rings}));
    }
  }
  const int row = kSegments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const uint32_t a = grid[r * row + s], c = grid[(r + 1) * row + s + 1];
      const uint32_t bb = grid[r * row + s + 1], d = grid[(r + 1) * row + s];
      if (r != 0) b.triangle(a, bb, c);  // the pole rows collapse to one triangle
      if (r != rings - 1) b.triangle(a, c, d);
    }
  return b.finish(std::move(name));
}

MeshPtr cylinder() {
  Builder b;
  for (float sign : {-1.0f, 1.0f}) {
    const Vec3 n(0, sign, 0);
    const uint32_t centre = b.vertex(n, n, {0.5f, 0.5f});
    std::vector<uint32_t> rim;
    for (int s = 0; s <= kSegments; ++s) {
      const float lon = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
      const Vec3 d(std::sin(lon), 0, std::cos(lon));
      rim.push_back(b.vertex(d * 0.5f + n, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f}));
    }
    for (int s = 0; s < kSegments; ++s) b.triangle(centre, rim[s], rim[s + 1]);
  }
  for (int s = 0; s < kSegments; ++s) {
    auto side = [&](int k, float y) {
      const float lon = glm::two_pi<float>() * static_cast<float>(k) / kSegments;
      const Vec3 d(std::sin(lon), 0, std::cos(lon));
      return b.vertex(d * 0.5f + Vec3(0, y, 0), d, {static_cast<float>(k) / kSegments, y * 0.5f + 0.5f});
    };
    b.quad(side(s, -1), side(s + 1, -1), side(s + 1, 1), side(s, 1));
  }
  return b.finish("Cylinder");
}

MeshPtr plane() {
  Builder b;
  flatRect(b, Vec3(0), Vec3(5, 0, 0), Vec3(0, 0, 5), vec3::up);
  return b.finish("Plane");
}

MeshPtr quad() {
  Builder b;
  flatRect(b, Vec3(0), Vec3(0.5f, 0, 0), Vec3(0, 0.5f, 0), vec3::back);
  return b.finish("Quad");
}
}  // namespace

MeshPtr primitive(Primitive kind) {
  static std::array<MeshPtr, 6> cache;
  MeshPtr& slot = cache[static_cast<size_t>(kind)];
  if (slot) return slot;
  switch (kind) {
    case Primitive::Box: slot = box(); break;
    case Primitive::Sphere: slot = roundShape("Sphere", 0); break;
    case Primitive::Capsule: slot = roundShape("Capsule", 0.5f); break;
    case Primitive::Cylinder: slot = cylinder(); break;
    case Primitive::Plane: slot = plane(); break;
    case Primitive::Quad: slot = quad(); break;
  }
  return slot;
}

}  // namespace engine::render
