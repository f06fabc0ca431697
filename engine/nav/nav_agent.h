#pragma once
// NavAgent: puts its object onto the nav mesh. People walk their path corners themselves, so the
// agent never steers: it snaps the object to the nearest mesh point each time it is enabled, and on warp.
#include "engine/core/math.h"
#include "engine/nav/nav_types.h"
#include "engine/scene/component.h"

namespace engine {

class NavAgent : public Component {
 public:
  // How far the object may be from the mesh and still be put onto it.
  static constexpr float kSnapDistance = 3.0f;

  // With updatePosition off, a snap only finds the mesh point and leaves the object where it is.
  bool updatePosition = true;
  // The agent never turns its object; the flag is kept for callers that set it with updatePosition.
  bool updateRotation = true;
  // The agent never moves on its own; callers keep their stop and go in it.
  bool isStopped = false;
  int areaMask = kNavAllAreas;

  // Moves the object to the mesh point nearest p; false (the object stays) when none is near.
  bool warp(const Vec3& p);
  // Walks the mesh straight from where the agent stands toward target over its areas: true when an
  // edge blocks the way, with hit at the edge; else false with hit at the target's point on the mesh.
  bool raycast(const Vec3& target, NavHit& hit) const;
  // Enabled and standing on the mesh since its last snap or warp.
  bool isOnNavMesh() const { return isActiveAndEnabled() && onMesh_; }
  // The mesh point the agent stands on (its object's position when updatePosition is on).
  const Vec3& position() const { return meshPosition_; }

  void attached() override;
  void activityChanged() override;

 private:
  bool snap(const Vec3& p, bool moveObject);

  bool onMesh_ = false;
  Vec3 meshPosition_{0};
};

}  // namespace engine
