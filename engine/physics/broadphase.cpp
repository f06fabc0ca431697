#include "engine/physics/broadphase.h"

namespace engine {
namespace {

// The most steps one frame runs (App::kMaxPhysicsStepsPerFrame): a box still for fewer is kept moving.
constexpr uint64_t kStepsOfAFrame = 5;

}  // namespace

void Broadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
  moved_[proxy] = step_;
}

void Broadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  moved_.erase(proxy);
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The boxes this step's collide would move to the fixed tree: those last set in the step before.
  btDbvtProxy* proxy = m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT];
  while (proxy) {
    btDbvtProxy* next = proxy->links[1];
    const auto at = moved_.find(proxy);
    if (at != moved_.end() && step_ - at->second < kStepsOfAFrame)
      btDbvtBroadphase::setAabb(proxy, proxy->m_aabbMin, proxy->m_aabbMax, dispatcher);
    proxy = next;
  }
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  ++step_;
}

}  // namespace engine
