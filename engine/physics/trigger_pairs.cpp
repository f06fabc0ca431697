#include "engine/physics/trigger_pairs.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btConvexPenetrationDepthSolver.h>

#include <new>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

bool isTrigger(const btCollisionObjectWrapper* w) { return !w->getCollisionObject()->hasContactResponse(); }

// The collider a test is about: a collider's shape and a body's part name it; a mesh's triangle does not.
Collider* colliderOf(const btCollisionObjectWrapper* w) {
  if (auto* c = static_cast<Collider*>(w->getCollisionShape()->getUserPointer())) return c;
  return PhysicsWorld::colliderOf(w->getCollisionObject(), -1);
}

bool heardOf(const btCollisionObjectWrapper* w) {
  Collider* c = colliderOf(w);
  return c && heard(*c, PhysicsHooks::Trigger);
}

// Bullet's test of two convex shapes, a trigger among them, run while someone listens. Its contact cache
// is made, kept and let go of as Bullet's test does its own; while nobody listens it is kept empty.
class TriggerTest : public btCollisionAlgorithm {
 public:
  TriggerTest(const btCollisionAlgorithmConstructionInfo& ci, btCollisionAlgorithmCreateFunc& test)
      : shared_(ci.m_manifold), test_(test) {
    m_dispatcher = ci.m_dispatcher1;
  }
  ~TriggerTest() override {
    if (inner_) {
      inner_->~btCollisionAlgorithm();
      m_dispatcher->freeCollisionAlgorithm(inner_);
    }
    if (own_) m_dispatcher->releaseManifold(own_);
  }
  TriggerTest(const TriggerTest&) = delete;
  TriggerTest& operator=(const TriggerTest&) = delete;

  void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    if (!shared_ && !own_) own_ = m_dispatcher->getNewManifold(w0->getCollisionObject(), w1->getCollisionObject());
    if (!heardOf(w0) && !heardOf(w1)) {
      if (own_) own_->clearManifold();
      return;
    }
    if (!inner_) {
      btCollisionAlgorithmConstructionInfo ci(m_dispatcher, 0);
      ci.m_manifold = shared_ ? shared_ : own_;
      inner_ = test_.CreateCollisionAlgorithm(ci, w0, w1);
    }
    inner_->processCollision(w0, w1, info, result);
    // A test on a cache it was handed leaves refreshing the cache's old points to the cache's owner.
    if (own_) {
      result->setPersistentManifold(own_);
      result->refreshContactPoints();
    }
  }
  btScalar calculateTimeOfImpact(btCollisionObject* o0, btCollisionObject* o1, const btDispatcherInfo& info,
                                 btManifoldResult* result) override {
    return inner_ ? inner_->calculateTimeOfImpact(o0, o1, info, result) : 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (own_) manifolds.push_back(own_);
  }

 private:
  btPersistentManifold* shared_;  // a mesh test's cache, which it shares between its triangles
  btPersistentManifold* own_ = nullptr;
  btCollisionAlgorithmCreateFunc& test_;
  btCollisionAlgorithm* inner_ = nullptr;
};

}  // namespace

// Where two convex shapes reach farthest into each other along the line between their centres. GJK asks
// for a depth only when it found the shapes inside each other, so this is always a penetration, as the
// depth search would find, only not the shallowest one.
struct TriggerPairs::Depth : btConvexPenetrationDepthSolver {
  bool calcPenDepth(btSimplexSolverInterface&, const btConvexShape* a, const btConvexShape* b, const btTransform& ta,
                    const btTransform& tb, btVector3& v, btVector3& pa, btVector3& pb, btIDebugDraw*) override {
    btVector3 d = tb.getOrigin() - ta.getOrigin();
    d = d.fuzzyZero() ? btVector3(0, 1, 0) : d.normalized();
    pa = ta(a->localGetSupportingVertex(d * ta.getBasis()));
    pb = tb(b->localGetSupportingVertex(-d * tb.getBasis()));
    v = d;
    return true;
  }
};

// For each pair of shape kinds with the general convex test: Bullet's own for two solids, the trigger
// test otherwise.
struct TriggerPairs::Choice : btCollisionAlgorithmCreateFunc {
  btCollisionAlgorithmCreateFunc* solid;
  btCollisionAlgorithmCreateFunc* trigger;
  Choice(btCollisionAlgorithmCreateFunc* s, btCollisionAlgorithmCreateFunc* t) : solid(s), trigger(t) {}
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* w0,
                                                 const btCollisionObjectWrapper* w1) override {
    if (!isTrigger(w0) && !isTrigger(w1)) return solid->CreateCollisionAlgorithm(ci, w0, w1);
    return new (ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerTest))) TriggerTest(ci, *trigger);
  }
};

TriggerPairs::TriggerPairs(btCollisionDispatcher& dispatcher, btDefaultCollisionConfiguration& config)
    : depth_(std::make_unique<Depth>()) {
  // The default configuration's general convex test, the one with the depth search. The other convex
  // pairs (two spheres, two boxes) have cheap tests of their own, which also make their contact caches
  // themselves.
  auto* convex = static_cast<btConvexConvexAlgorithm::CreateFunc*>(
      config.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE));
  auto cheap = std::make_unique<btConvexConvexAlgorithm::CreateFunc>(depth_.get());
  cheap->m_numPerturbationIterations = convex->m_numPerturbationIterations;
  cheap->m_minimumPointsPerturbationThreshold = convex->m_minimumPointsPerturbationThreshold;
  for (int i = 0; i < MAX_BROADPHASE_COLLISION_TYPES; ++i)
    for (int j = 0; j < MAX_BROADPHASE_COLLISION_TYPES; ++j) {
      btCollisionAlgorithmCreateFunc* own = config.getCollisionAlgorithmCreateFunc(i, j);
      if (own != convex) continue;
      choices_.push_back(std::make_unique<Choice>(own, cheap.get()));
      dispatcher.registerCollisionCreateFunc(i, j, choices_.back().get());
    }
  convexTriggers_ = std::move(cheap);
}

TriggerPairs::~TriggerPairs() = default;

}  // namespace engine
