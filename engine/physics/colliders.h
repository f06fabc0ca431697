#pragma once
// The collider shapes. Sizes are in the object's local units; setting one rebuilds the shape.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  Vec3 centre() const { return centre_; }
  void setSize(const Vec3& s);
  void setCentre(const Vec3& c);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Vec3 localCentre() const override { return centre_; }

 private:
  Vec3 size_{1};
  Vec3 centre_{0};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  Vec3 centre() const { return centre_; }
  void setRadius(float r);
  void setCentre(const Vec3& c);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Vec3 localCentre() const override { return centre_; }

 private:
  float radius_ = 0.5f;
  Vec3 centre_{0};
};

class CapsuleCollider : public Collider {
 public:
  // Axis of the capsule's length: 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  float radius() const { return radius_; }
  // End to end, caps included; never less than the diameter.
  float height() const { return height_; }
  Vec3 centre() const { return centre_; }
  void setDirection(int axis);
  void setRadius(float r);
  void setHeight(float h);
  void setCentre(const Vec3& c);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
  Vec3 localCentre() const override { return centre_; }

 private:
  int direction_ = 1;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vec3 centre_{0};
};

// Triangles for static world geometry. Casts see only the faces' front sides.
class MeshCollider : public Collider {
 public:
  // Vertices in the object's local frame, three indices per triangle.
  void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
  void appendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
