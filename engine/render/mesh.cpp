/*
 * Takes a mesh's geometry in on the CPU and copies it to the GPU at the first bind after a change
 * or a new GL context. set checks and completes the arrays and marks them dirty, bind uploads
 * them, and releaseGpu drops the handles. Parts go in after the geometry, because set resets them
 * to one and setSubMeshes checks against the current indices.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/window.h"

namespace engine::render {

Mesh::~Mesh() { releaseGpu(); }

void Mesh::set(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<uint32_t> indices,
               std::vector<Vec2> uvs) {
  // An empty index list passes, since all_of holds on nothing; an index equal to the vertex count
  // fails.
  const bool indicesValid = indices.size() % 3 == 0 && std::all_of(indices.begin(), indices.end(),
                                                                   [&](uint32_t i) { return i < positions.size(); });
  if (!indicesValid) {
    log::warn("render: mesh '" + name_ + "' has indices that are out of range or not whole triangles; drawn empty");
    indices.clear();
  }
  // A wrong count is treated like none at all, because bind reads the normals by vertex number.
  if (normals.size() != positions.size()) {
    // Flat enough for the low-poly shapes we generate: each vertex takes its triangles' summed normal.
    normals.assign(positions.size(), Vec3(0));
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const Vec3& a = positions[indices[t]];
      // The cross product's length is twice the triangle's area, so larger triangles weigh more in
      // the sum.
      const Vec3 n = glm::cross(positions[indices[t + 1]] - a, positions[indices[t + 2]] - a);
      for (int k = 0; k < 3; ++k) normals[indices[t + k]] += n;
    }
    for (auto& n : normals) n = normalized(n);
  }
  if (uvs.size() != positions.size()) uvs.assign(positions.size(), Vec2(0));

  Vec3 lo(0), hi(0);
  if (!positions.empty()) {
    lo = hi = positions[0];
    for (const auto& p : positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  // The centre is the middle of the bounding box, not the vertices' mean. Corners (0,0,0), (4,0,0)
  // and (0,3,0) give centre (2,1.5,0) and radius 2.5.
  boundsCentre_ = (lo + hi) * 0.5f;
  boundsRadius_ = 0;
  for (const auto& p : positions) boundsRadius_ = std::max(boundsRadius_, distance(p, boundsCentre_));

  positions_ = std::move(positions);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  indices_ = std::move(indices);
  subMeshes_ = {SubMesh{0, static_cast<uint32_t>(indices_.size())}};
  dirty_ = true;
}

void Mesh::setSubMeshes(std::vector<SubMesh> parts) {
  const bool valid = !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const SubMesh& p) {
    // Testing `first` before subtracting keeps the unsigned difference from wrapping. With 36
    // indices, first 30 and count 6 pass, but count 9 fails.
    return p.first % 3 == 0 && p.count % 3 == 0 && p.first <= indices_.size() && p.count <= indices_.size() - p.first;
  });
  if (!valid) {
    log::warn("render: mesh '" + name_ +
              "' has sub-meshes that are not whole triangles within its indices; its parts stay as they were");
    return;
  }
  // The parts only name stretches of the index buffer, so no new upload is needed.
  subMeshes_ = std::move(parts);
}

void Mesh::releaseGpu() {
  // Handles of a context that is gone are not ours to delete any more.
  if (vao_ && uploadedFor_ == Window::contextGeneration() && Window::current()) {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
  }
  vao_ = vbo_ = ibo_ = 0;
}

bool Mesh::bind() {
  if (indices_.empty()) return false;
  // Handle numbers from an earlier context may name other objects in this one, so they are
  // forgotten without being deleted.
  if (uploadedFor_ != Window::contextGeneration()) {
    vao_ = vbo_ = ibo_ = 0;
    dirty_ = true;
  }
  if (dirty_) {
    releaseGpu();
    struct Vertex {
      Vec3 position, normal;
      Vec2 uv;
    };
    std::vector<Vertex> vertices(positions_.size());
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {positions_[i], normals_[i], uvs_[i]};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding and the attribute layout, so later binds need only
    // the vertex array itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    uploadedFor_ = Window::contextGeneration();
    dirty_ = false;
    return true;
  }
  glBindVertexArray(vao_);
  return true;
}

MeshPtr makeMesh(std::string name, std::vector<Vec3> positions, std::vector<Vec3> normals,
                 std::vector<uint32_t> indices, std::vector<Vec2> uvs) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->set(std::move(positions), std::move(normals), std::move(indices), std::move(uvs));
  return mesh;
}

}  // namespace engine::render
