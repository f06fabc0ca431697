#pragma once
// Triangle meshes kept on the CPU and copied to the GPU the first time a renderer draws them.
// Front faces: cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

// A stretch of a mesh's indices drawn with one material slot: `count` indices from `first`.
struct SubMesh {
  uint32_t first = 0, count = 0;
  bool operator==(const SubMesh&) const = default;
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }

  // Normals and texture coordinates may be left empty: flat normals and zero coordinates are made.
  // Indices out of range or not a multiple of three drop the mesh's triangles with a log line.
  // The mesh is one sub-mesh of all its indices until setSubMeshes says otherwise.
  void set(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<uint32_t> indices,
           std::vector<Vec2> uvs = {});
  // Parts of the mesh that take material slots 0, 1, ... of the renderer. Stretches of whole triangles
  // within the indices; otherwise a log line says so and the parts stay as they were.
  void setSubMeshes(std::vector<SubMesh> parts);
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }

  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  size_t triangleCount() const { return indices_.size() / 3; }

  // Local bounds, for culling.
  Vec3 boundsCentre() const { return boundsCentre_; }
  float boundsRadius() const { return boundsRadius_; }

  // Engine-internal: binds the vertex array, uploading first when needed; false with no data.
  bool bind();

 private:
  void releaseGpu();
  std::string name_;
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Vec3 boundsCentre_{0};
  float boundsRadius_ = 0;
  uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
  uint64_t uploadedFor_ = 0;  // context generation of the handles
  bool dirty_ = true;
};

using MeshPtr = std::shared_ptr<Mesh>;

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Quad };

// Unit shapes centred on the origin: a 1 m box, a 1 m sphere, a capsule and a cylinder 2 m tall and
// 1 m wide along y, a 10 m plane facing up, a 1 m quad facing -z. One shared copy of each.
MeshPtr primitive(Primitive kind);
MeshPtr makeMesh(std::string name, std::vector<Vec3> positions, std::vector<Vec3> normals,
                 std::vector<uint32_t> indices, std::vector<Vec2> uvs = {});

}  // namespace engine::render
