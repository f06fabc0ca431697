#pragma once
// The narrow phase of trigger pairs. A trigger reports only whether it overlaps what it meets, yet Bullet
// runs the full contact test for it: for two shapes inside each other a penetration depth search, the
// dearest part of the test, for the zone sensor of everyone standing in a zone each step. So for a pair
// with a trigger on one side or both, Bullet's general test of two convex shapes finds the depth of a
// penetration by a cheap estimate instead (it stays a penetration), and is not run at all while no
// behaviour on either side listens to trigger events.
// Everything else stays Bullet's own (the test, its contact cache, when it is made and let go), so the
// pairs report what they reported before and in the same order.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

class TriggerPairs {
 public:
  // Puts the trigger-aware test into the dispatcher for every pair of shape kinds that has the general one.
  TriggerPairs(btCollisionDispatcher& dispatcher, btDefaultCollisionConfiguration& config);
  ~TriggerPairs();
  TriggerPairs(const TriggerPairs&) = delete;
  TriggerPairs& operator=(const TriggerPairs&) = delete;

 private:
  struct Depth;
  struct Choice;
  std::unique_ptr<Depth> depth_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> convexTriggers_;
  std::vector<std::unique_ptr<Choice>> choices_;
};

}  // namespace engine
