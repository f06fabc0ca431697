#pragma once
// The scene's nav mesh: built once from the level's walkable geometry, then asked for paths, nearest
// points and straight-line walks. Queries on a scene with no mesh fail and say so in the log.
#include <memory>

#include "engine/core/math.h"
#include "engine/nav/nav_input.h"
#include "engine/nav/nav_types.h"
#include "engine/scene/scene.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

class NavMesh : public SceneService {
 public:
  explicit NavMesh(Scene& scene);
  ~NavMesh() override;

  // Replaces the mesh; on bad input or nothing walkable the scene is left with no mesh and the log
  // says why.
  bool build(const NavInput& input, const NavBuildSettings& settings = {});
  // Builds from the scene's static colliders: those marked walkable in their area, every other one
  // as a blocker whose inside is never walked (building volumes, roofs).
  bool buildFromScene(const NavBuildSettings& settings = {});
  void clear();
  // While on, this process keeps the tiles of its recent builds and a build from the same input and
  // settings copies them: the mesh is the same, without building it again. For programs that build
  // one world many times over (the game's tests); off by default.
  static void reuseTiles(bool on);
  bool isBuilt() const { return query_ != nullptr; }
  int tileCount() const { return tileCount_; }

  // A path over the areas in the mask from the point on the mesh nearest `from` toward `to`. False
  // (and an Invalid path) when either end is not near the mesh or there is no mesh.
  bool findPath(const Vec3& from, const Vec3& to, int areaMask, NavPath& out) const;
  // The point of the mesh nearest p, if one lies within maxDistance.
  bool findNearest(const Vec3& p, float maxDistance, int areaMask, NavHit& hit) const;
  // Walks the mesh straight from `from` toward `to`; true when an edge blocks the way, with hit at
  // the edge (or at `from` when it is not near the mesh), else hit is the end point on the mesh.
  bool castRay(const Vec3& from, const Vec3& to, int areaMask, NavHit& hit) const;

  // The same queries on the current scene's mesh.
  static bool calculatePath(const Vec3& from, const Vec3& to, int areaMask, NavPath& out);
  static bool samplePosition(const Vec3& p, float maxDistance, int areaMask, NavHit& hit);
  static bool raycast(const Vec3& from, const Vec3& to, int areaMask, NavHit& hit);

 private:
  struct MeshFree {
    void operator()(dtNavMesh* mesh) const;
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* query) const;
  };
  // False, with one log line per kind of query, when no mesh is built.
  bool ready(const char* queryName) const;

  Scene& scene_;
  std::unique_ptr<dtNavMesh, MeshFree> mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
  int tileCount_ = 0;
};

}  // namespace engine
