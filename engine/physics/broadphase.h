#pragma once
// The world's broadphase: Bullet's two trees of bounding boxes, one for what moves and one for what
// stands still, with a box kept in the moving tree for as long as a frame's steps last.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>

namespace engine {

// Bullet moves a box that did not move in the step before to the fixed tree, and moving it again takes
// it out of there, inserts it into the moving tree and searches both trees for its pairs. The game moves
// what it moves once a frame and a frame runs up to five steps, so what it moves would change trees
// twice a frame. A box that moved within the last steps of a frame is set again to the same bounds
// instead, which keeps it in the moving tree at the cost of a containment test.
class Broadphase : public btDbvtBroadphase {
 public:
  explicit Broadphase(btOverlappingPairCache* pairs) : btDbvtBroadphase(pairs) {}

  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

 private:
  uint64_t step_ = 0;
  // The step in which each box last moved.
  std::unordered_map<const btBroadphaseProxy*, uint64_t> moved_;
};

}  // namespace engine
