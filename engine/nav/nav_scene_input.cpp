// The nav mesh built from the scene's static colliders.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/scene/object.h"

namespace engine {

bool NavMesh::buildFromScene(const NavBuildSettings& settings) {
  NavInput input;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  for (const auto& object : scene_.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (Collider* collider : object->getComponents<Collider>()) {
      // Bodies and people move, so they never shape the mesh; triggers are passed through unless the
      // scene made one a floor.
      if (!collider->enabled() || !collider->isStatic()) continue;
      if (collider->isTrigger() && !collider->navWalkable) continue;
      vertices.clear();
      indices.clear();
      collider->appendTriangles(vertices, indices);
      if (indices.empty()) continue;
      int area = collider->navWalkable ? collider->navArea : kNavObstacle;
      if (area != kNavObstacle && (area < 0 || area >= kNavAreaCount)) {
        log::warn("nav: collider on '" + object->name() + "' has area " + std::to_string(collider->navArea) +
                  " (areas are 0 to " + std::to_string(kNavAreaCount - 1) + "); it only blocks");
        area = kNavObstacle;
      }
      input.addTriangles(vertices, indices, area);
      // A primitive blocker is solid, so nothing inside it is walked. A mesh may be open on purpose
      // (an arch, a shelter): its triangles block, its hull does not.
      if (area == kNavObstacle && !dynamic_cast<MeshCollider*>(collider)) input.solidVolumes.push_back({vertices});
    }
  }
  return build(input, settings);
}

}  // namespace engine
