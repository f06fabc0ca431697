#include "engine/nav/nav_agent.h"

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {

void NavAgent::attached() {
  if (isActiveAndEnabled()) snap(transform().position(), updatePosition);
}

void NavAgent::activityChanged() {
  if (isActiveAndEnabled()) snap(transform().position(), updatePosition);
  else
    onMesh_ = false;
}

bool NavAgent::warp(const Vec3& p) { return snap(p, true); }

bool NavAgent::raycast(const Vec3& target, NavHit& hit) const {
  // An agent that moves its object stands where the object is; one that does not, where it snapped.
  const Vec3 from = updatePosition ? transform().position() : meshPosition_;
  return scene().service<NavMesh>().castRay(from, target, areaMask, hit);
}

bool NavAgent::snap(const Vec3& p, bool moveObject) {
  NavHit hit;
  onMesh_ = scene().service<NavMesh>().findNearest(p, kSnapDistance, areaMask, hit);
  if (!onMesh_) {
    // Once per object, since agents are switched on every frame.
    log::once("nav.agent.offmesh." + name(), "nav: agent on '" + name() + "' is not near the nav mesh");
    return false;
  }
  meshPosition_ = hit.position;
  if (moveObject) transform().setPosition(hit.position);
  return true;
}

}  // namespace engine
