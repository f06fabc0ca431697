/*
 * Turns the sizes held by each collider type into a Bullet shape and, separately, into plain
 * triangles. A setter that accepts a new value calls shapeChanged(), which marks the shape for
 * remaking; makeShape() then works in the scale it is given. appendLocalTriangles() leaves scale
 * out, since Collider::appendTriangles() applies the object's whole transform afterwards. Spheres
 * and capsules share one triangle builder, and a mesh shape carries its own scaled copy of the
 * triangles.
 */
#include "engine/physics/colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_util.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kMinSize = 1e-4f;
constexpr float kMargin = 0.04f;  // Bullet's default collision margin

// A coarse lat-long capsule along y (a sphere when halfLength is 0), enough for the nav mesh.
void appendCapsule(const Vec3& centre, float radius, float halfLength, int axis, std::vector<Vec3>& vertices,
                   std::vector<int>& indices) {
  constexpr int kSegments = 8, kRingsPerCap = 2;
  const int base = static_cast<int>(vertices.size());
  auto place = [&](Vec3 p) {
    // Both mappings are rotations, not plain axis swaps, so the triangles keep facing outwards.
    // The top pole (0, h, 0) lands on (h, 0, 0) for axis 0 and on (0, 0, h) for axis 2.
    if (axis == 0) p = Vec3(p.y, -p.x, p.z);
    if (axis == 2) p = Vec3(p.x, -p.z, p.y);
    vertices.push_back(centre + p);
  };
  place(Vec3(0, halfLength + radius, 0));
  std::vector<float> ringY, ringR;
  for (int cap = 0; cap < 2; ++cap)
    for (int r = 1; r <= kRingsPerCap; ++r) {
      // The angle is measured from the cap's own pole: 45 then 90 degrees on top, 90 then 45 at
      // the bottom, so the rings run downwards. With radius 1 and halfLength 0.5 their heights are
      // about 1.21, 0.5, -0.5 and -1.21.
      const float a = (cap == 0 ? r : kRingsPerCap + 1 - r) * (glm::pi<float>() / 2) / kRingsPerCap;
      const float y = std::cos(a) * radius;
      ringY.push_back(cap == 0 ? halfLength + y : -halfLength - y);
      ringR.push_back(std::sin(a) * radius);
    }
  for (size_t r = 0; r < ringY.size(); ++r)
    for (int s = 0; s < kSegments; ++s) {
      const float a = s * 2 * glm::pi<float>() / kSegments;
      place(Vec3(std::cos(a) * ringR[r], ringY[r], std::sin(a) * ringR[r]));
    }
  place(Vec3(0, -halfLength - radius, 0));
  const int rings = static_cast<int>(ringY.size());
  // The top pole and 4 rings of 8 vertices come first, which puts the bottom pole at base + 33.
  const int bottom = base + 1 + rings * kSegments;
  // The modulo closes each ring: segment 8 is segment 0 again.
  auto ring = [&](int r, int s) { return base + 1 + r * kSegments + (s % kSegments); };
  for (int s = 0; s < kSegments; ++s) {
    indices.insert(indices.end(), {base, ring(0, s + 1), ring(0, s)});
    for (int r = 0; r + 1 < rings; ++r)
      indices.insert(indices.end(),
                     {ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r, s), ring(r + 1, s + 1), ring(r + 1, s)});
    indices.insert(indices.end(), {bottom, ring(rings - 1, s), ring(rings - 1, s + 1)});
  }
}

// Keeps data a Bullet mesh shape only points at alive as long as the shape.
struct OwnedTriangles {
  btTriangleMesh triangles{true, false};
};
// The order of the bases matters. OwnedTriangles comes first, so the triangle mesh exists when
// fill() loads it for the Bullet constructor, which builds its tree from it, and it is destroyed
// after the Bullet shape that points at it.
struct OwnedMeshShape : OwnedTriangles, btBvhTriangleMeshShape {
  OwnedMeshShape(const std::vector<Vec3>& vertices, const std::vector<int>& indices, const Vec3& scale)
      : btBvhTriangleMeshShape(fill(vertices, indices, scale), true) {}
  btTriangleMesh* fill(const std::vector<Vec3>& v, const std::vector<int>& idx, const Vec3& scale) {
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
      triangles.addTriangle(bt::vec(v[idx[i]] * scale), bt::vec(v[idx[i + 1]] * scale), bt::vec(v[idx[i + 2]] * scale));
    return &triangles;
  }
};

}  // namespace

// ---- box ----

void BoxCollider::setSize(const Vec3& s) {
  size_ = glm::max(glm::abs(s), Vec3(kMinSize));
  shapeChanged();
}

void BoxCollider::setCentre(const Vec3& c) {
  centre_ = c;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale) const {
  // btBoxShape takes half extents. A size of 0.1 at scale 1 gives 0.05 and so a margin of 0.01;
  // the full kMargin applies once the smallest half extent reaches 0.2.
  const Vec3 half = glm::max(size_ * scale * 0.5f, Vec3(kMinSize));
  auto box = std::make_unique<btBoxShape>(bt::vec(half));
  // The margin sits inside a box; a thin box would otherwise turn inside out.
  box->setMargin(std::min(kMargin, 0.2f * std::min({half.x, half.y, half.z})));
  return box;
}

void BoxCollider::appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  const int base = static_cast<int>(vertices.size());
  const Vec3 h = size_ * 0.5f;
  // The bits of i pick the corner's signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is (+x,
  // -y, +z), and kFaces relies on this numbering.
  for (int i = 0; i < 8; ++i)
    vertices.push_back(centre_ + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // Two triangles per face; cross(b - a, c - a) points out of the box, as the nav mesh build expects.
  static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                        {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
  for (auto& f : kFaces) indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
}

// ---- sphere ----

void SphereCollider::setRadius(float r) {
  radius_ = std::max(std::abs(r), kMinSize);
  shapeChanged();
}

void SphereCollider::setCentre(const Vec3& c) {
  centre_ = c;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const Vec3& scale) const {
  // A Bullet sphere has a single radius, so the largest scale wins: radius 0.5 at scale (1, 2, 1)
  // becomes 1.
  return std::make_unique<btSphereShape>(std::max(radius_ * std::max({scale.x, scale.y, scale.z}), kMinSize));
}

void SphereCollider::appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  appendCapsule(centre_, radius_, 0, 1, vertices, indices);
}

// ---- capsule ----

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) {
    log::warn("CapsuleCollider on \"" + name() + "\": direction must be 0, 1 or 2, not " + std::to_string(axis));
    return;
  }
  direction_ = axis;
  shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
  radius_ = std::max(std::abs(r), kMinSize);
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  // A height below the diameter is stored as it is; makeShape() and appendLocalTriangles() then
  // clamp the cylinder to zero, which leaves a sphere.
  height_ = std::abs(h);
  shapeChanged();
}

void CapsuleCollider::setCentre(const Vec3& c) {
  centre_ = c;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) const {
  const float along = scale[direction_];
  const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
  const float r = std::max(radius_ * across, kMinSize);
  // Bullet's capsule height excludes the caps, so both radii come off. Radius 0.5 and height 2
  // along y at scale (1, 2, 3) give r = 1.5 and a cylinder of 4 - 3 = 1.
  const float cylinder = std::max(height_ * along - 2 * r, 0.0f);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

void CapsuleCollider::appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  appendCapsule(centre_, radius_, std::max(height_ * 0.5f - radius_, 0.0f), direction_, vertices, indices);
}

// ---- mesh ----

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  const int count = static_cast<int>(vertices.size());
  if (indices.size() % 3 != 0 ||
      std::any_of(indices.begin(), indices.end(), [count](int i) { return i < 0 || i >= count; })) {
    log::warn("MeshCollider on \"" + name() +
              "\": indices must come in threes and name existing vertices; mesh ignored");
    // Bad input also discards the previous mesh: the empty arrays are stored below, and
    // makeShape() then returns null.
    vertices.clear();
    indices.clear();
  }
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const Vec3& scale) const {
  if (indices_.empty()) return nullptr;
  if (attachedRigidBody())
    log::once("meshcollider.body." + name(),
              "MeshCollider on \"" + name() + "\" moves with a body; mesh colliders are meant for static geometry");
  return std::make_unique<OwnedMeshShape>(vertices_, indices_, scale);
}

void MeshCollider::appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), vertices_.begin(), vertices_.end());
  for (int i : indices_) indices.push_back(base + i);
}

}  // namespace engine
