// The nav mesh's queries: paths, nearest points and straight walks.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

// How far from the mesh a path's ends or a ray's start may lie and still be taken onto it: a step to
// the side, and a floor's height up or down, so a point never lands on the storey above or below.
constexpr float kEndReach[3] = {1.0f, 2.0f, 1.0f};
constexpr int kMaxPathPolys = 4096;
constexpr unsigned kFlagBits = 0xffffu;

dtQueryFilter filterFor(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & kFlagBits));
  filter.setExcludeFlags(0);
  return filter;
}

std::string pointText(const Vec3& p) { return text::format("({0:f2}, {1:f2}, {2:f2})", p.x, p.y, p.z); }

void reportOffMesh(const char* queryName, const char* end, const Vec3& p) {
  log::once(std::string("nav.offmesh.") + queryName + "." + end,
            std::string("nav: ") + queryName + " " + end + " " + pointText(p) + " is not near the nav mesh");
}

// The polygon and the point of it nearest `p` within the reach of a path's end.
dtPolyRef nearestPoly(const dtNavMeshQuery& query, const Vec3& p, const dtQueryFilter& filter, Vec3& onMesh) {
  dtPolyRef ref = 0;
  query.findNearestPoly(glm::value_ptr(p), kEndReach, &filter, &ref, glm::value_ptr(onMesh));
  return ref;
}

// Detour's own nearest-polygon search weighs height differently from ground distance; sampling wants
// the point nearest in plain distance.
class NearestPointQuery : public dtPolyQuery {
 public:
  NearestPointQuery(const dtNavMeshQuery& query, const Vec3& centre, float maxDistance)
      : query_(query), centre_(centre), bestSqr_(maxDistance * maxDistance) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      Vec3 closest;
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], glm::value_ptr(centre_), glm::value_ptr(closest), nullptr)))
        continue;
      const float d = sqrLength(closest - centre_);
      if (d <= bestSqr_) {
        bestSqr_ = d;
        best_ = closest;
        found_ = true;
      }
    }
  }
  bool found() const { return found_; }
  const Vec3& best() const { return best_; }

 private:
  const dtNavMeshQuery& query_;
  Vec3 centre_;
  float bestSqr_;
  Vec3 best_{0};
  bool found_ = false;
};

}  // namespace

bool NavMesh::findPath(const Vec3& from, const Vec3& to, int areaMask, NavPath& out) const {
  out.clear();
  if (!ready("calculatePath")) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  Vec3 start, goal;
  const dtPolyRef startRef = nearestPoly(*query_, from, filter, start);
  if (!startRef) {
    reportOffMesh("calculatePath", "start", from);
    return false;
  }
  const dtPolyRef goalRef = nearestPoly(*query_, to, filter, goal);
  if (!goalRef) {
    reportOffMesh("calculatePath", "goal", to);
    return false;
  }

  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const dtStatus status = query_->findPath(startRef, goalRef, glm::value_ptr(start), glm::value_ptr(goal), &filter,
                                           polys.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) {
    log::warn("nav: calculatePath from " + pointText(from) + " to " + pointText(to) + " failed in the search");
    return false;
  }
  // A search that cannot reach the goal ends on the polygon nearest it; walk to that polygon's point
  // nearest the goal.
  const bool reached = polys[polyCount - 1] == goalRef;
  Vec3 end = goal;
  if (!reached) query_->closestPointOnPoly(polys[polyCount - 1], glm::value_ptr(goal), glm::value_ptr(end), nullptr);

  // At most one corner per polygon crossed, plus both ends.
  std::vector<Vec3> corners(polyCount + 2);
  int cornerCount = 0;
  query_->findStraightPath(glm::value_ptr(start), glm::value_ptr(end), polys.data(), polyCount,
                           glm::value_ptr(corners[0]), nullptr, nullptr, &cornerCount,
                           static_cast<int>(corners.size()));
  if (cornerCount == 0) {
    log::warn("nav: calculatePath from " + pointText(from) + " to " + pointText(to) + " gave no corners");
    return false;
  }
  corners.resize(cornerCount);
  out.corners = std::move(corners);
  out.status = reached ? NavPathStatus::Complete : NavPathStatus::Partial;
  return true;
}

bool NavMesh::findNearest(const Vec3& p, float maxDistance, int areaMask, NavHit& hit) const {
  if (!ready("samplePosition") || !(maxDistance >= 0)) return false;
  const dtQueryFilter filter = filterFor(areaMask);
  const float reach[3] = {maxDistance, maxDistance, maxDistance};
  NearestPointQuery nearest(*query_, p, maxDistance);
  query_->queryPolygons(glm::value_ptr(p), reach, &filter, &nearest);
  if (!nearest.found()) return false;
  hit.position = nearest.best();
  hit.distance = distance(p, hit.position);
  return true;
}

bool NavMesh::castRay(const Vec3& from, const Vec3& to, int areaMask, NavHit& hit) const {
  hit.position = from;
  hit.distance = 0;
  if (!ready("raycast")) return true;
  const dtQueryFilter filter = filterFor(areaMask);
  Vec3 start;
  const dtPolyRef startRef = nearestPoly(*query_, from, filter, start);
  if (!startRef) {
    reportOffMesh("raycast", "start", from);
    return true;
  }
  float t = 0;
  Vec3 wallNormal;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const dtStatus status = query_->raycast(startRef, glm::value_ptr(start), glm::value_ptr(to), &filter, &t,
                                          glm::value_ptr(wallNormal), polys.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) {
    hit.position = start;
    return true;
  }
  // The ray runs over the ground plane (t is FLT_MAX when it gets through); the point's height comes
  // from the last polygon it crossed.
  const bool blocked = t < 1.0f;
  const Vec3 flat = blocked ? start + (to - start) * t : to;
  Vec3 end = flat;
  query_->closestPointOnPoly(polys[polyCount - 1], glm::value_ptr(flat), glm::value_ptr(end), nullptr);
  hit.position = end;
  hit.distance = distance(start, end);
  return blocked;
}

}  // namespace engine
