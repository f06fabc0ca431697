/*
 * Answers ray, line, sphere sweep and overlap queries by giving Bullet callback objects that
 * filter and collect what it finds. The Physics queries check their input, then reach the scene's
 * world through currentWorld, which applies pending collider changes first. For each candidate,
 * passes decides by layer and trigger before the exact shape test; the closest-hit callbacks then
 * drop shapes the start lies in, and fill translates the remaining hit into engine types.
 * Collider::raycast instead tests its one shape directly, without those filters.
 */
#include "engine/physics/casts.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_util.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

// Float fractions lose centimetres beyond this; nothing in a town is farther away.
constexpr float kLongestCast = 10000.0f;

// Flushing here lets a query see colliders made or changed since the last step. Call it before the
// Bullet query, not during one, since the flush may change the world being walked.
PhysicsWorld& currentWorld() {
  PhysicsWorld& w = Scene::current().service<PhysicsWorld>();
  w.flushChanges();
  return w;
}

// The proxy's filter group carries the collider's layer bit, so a mask without that bit skips it.
// Triggers are recognised by having no contact response.
bool passes(const btBroadphaseProxy* proxy, int layerMask, QueryTriggers triggers) {
  if (!(proxy->m_collisionFilterGroup & layerMask)) return false;
  auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return triggers == QueryTriggers::Collide || o->hasContactResponse();
}

// Signed distance from a point to the part of a collision object a hit names (negative inside).
float signedDistance(const btCollisionObject* o, int childIndex, const btVector3& point) {
  // In a compound the child's transform is relative to the body, so the world pose is the body's
  // times the child's. The value 1 returned for an empty compound or a mesh only means "not
  // inside" to the ray test.
  const btCollisionShape* shape = o->getCollisionShape();
  btTransform pose = o->getWorldTransform();
  if (shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() == 0) return 1;
    const int i = (childIndex >= 0 && childIndex < compound->getNumChildShapes()) ? childIndex : 0;
    pose = pose * compound->getChildTransform(i);
    shape = compound->getChildShape(i);
  }
  if (!shape->isConvex()) return 1;  // meshes have no inside
  btGjkEpaSolver2::sResults results;
  return btGjkEpaSolver2::SignedDistance(point, 0, static_cast<const btConvexShape*>(shape), pose, results);
}

// Expects a distance already scaled to world units, not Bullet's fraction. A null collider leaves
// the object, root and body empty too, while point, normal and distance are still filled.
void fill(RaycastHit& hit, Collider* c, const btVector3& point, const btVector3& normal, float distance) {
  hit.point = bt::vec(point);
  hit.normal = normalized(bt::vec(normal));
  hit.distance = distance;
  hit.collider = c;
  hit.object = c ? &c->object() : nullptr;
  hit.root = c ? c->object().root() : nullptr;
  hit.rigidBody = c ? c->attachedRigidBody() : nullptr;
}

// Keeps the nearest hit whose shape does not contain the ray's start. The child index is stored
// along with it, because colliderOf needs it to tell apart the colliders that share one body.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  int layerMask;
  QueryTriggers triggers;
  int childIndex = -1;
  ClosestRay(const btVector3& from, const btVector3& to, int mask, QueryTriggers t)
      : ClosestRayResultCallback(from, to), layerMask(mask), triggers(t) {
    // Mesh faces are one-sided for casts, so a sight line from behind a wall face is not stopped by it.
    m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, layerMask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // Returning the fraction unchanged ignores this hit without shortening the ray, so things
    // behind the shape we start in can still be found.
    if (signedDistance(r.m_collisionObject, child, m_rayFromWorld) < 0) return m_closestHitFraction;
    childIndex = child;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Whether anything is in the way at all: the first accepted hit ends the cast.
struct AnyRay : ClosestRay {
  using ClosestRay::ClosestRay;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ClosestRay::addSingleResult(r, normalInWorldSpace);
    // Bullet stops visiting further boxes once the closest fraction is zero. The hit's fraction is
    // lost by this, so the struct only serves callers that want a yes or no.
    if (hasHit()) m_closestHitFraction = 0;
    return m_closestHitFraction;
  }
};

// The sphere's counterpart of ClosestRay, with the radius kept for the test at the start.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  int layerMask;
  QueryTriggers triggers;
  float radius;
  int childIndex = -1;
  ClosestSweep(const btVector3& from, const btVector3& to, int mask, QueryTriggers t, float r)
      : ClosestConvexResultCallback(from, to), layerMask(mask), triggers(t), radius(r) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, layerMask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // The sphere overlaps a shape at the start when its centre is nearer than the radius: with
    // radius 0.5, a wall 0.3 away is ignored and one 0.6 away can be hit. A centre inside gives a
    // negative distance and is ignored as well.
    if (signedDistance(r.m_hitCollisionObject, child, m_convexFromWorld) < radius) return m_closestHitFraction;
    childIndex = child;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  int layerMask;
  QueryTriggers triggers;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
  Overlaps(int mask, QueryTriggers t, const btCollisionObject* p) : layerMask(mask), triggers(t), probe(p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return passes(proxy, layerMask, triggers); }
  btScalar addSingleResult(btManifoldPoint& pt, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet can report points that are close but not yet touching; a positive distance is such a
    // gap.
    if (pt.getDistance() > 0) return 0;
    // The query sphere is one of the two; the other is the collider.
    const bool sphereFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = sphereFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = PhysicsWorld::colliderOf(other, sphereFirst ? index1 : index0);
    // One collider can give several contact points, so it is added only the first time. The search
    // is linear, which suits the short lists a query collects.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};

bool badDirection(const Vec3& d, const char* what) {
  // The limit is on the squared length, so directions up to 1e-6 long count as zero. A NaN fails
  // the comparison itself, while an infinite component passes it and is caught by isfinite.
  if (sqrLength(d) > 1e-12f && std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.z)) return false;
  log::once(std::string("physics.direction.") + what,
            std::string("Physics::") + what + ": direction is zero or not finite");
  return true;
}

}  // namespace

bool Physics::rayCast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggers triggers) {
  if (badDirection(direction, "rayCast")) return false;
  // Brings the default infinite distance down to a finite end point. The negated test below
  // rejects zero, negative and NaN lengths alike.
  const float length = std::min(maxDistance, kLongestCast);
  if (!(length > 0)) return false;
  return lineCast(origin, origin + normalized(direction) * length, layerMask, hit, triggers);
}

bool Physics::rayCast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
  RaycastHit hit;
  return rayCast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::lineCast(const Vec3& from, const Vec3& to, int layerMask, RaycastHit& hit, QueryTriggers triggers) {
  const float length = distance(from, to);
  if (!(length > 0)) return false;
  PhysicsWorld& world = currentWorld();
  ClosestRay ray(bt::vec(from), bt::vec(to), layerMask, triggers);
  world.bullet().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  if (!ray.hasHit()) return false;
  fill(hit, PhysicsWorld::colliderOf(ray.m_collisionObject, ray.childIndex), ray.m_hitPointWorld, ray.m_hitNormalWorld,
       ray.m_closestHitFraction * length);
  return true;
}

// Uses AnyRay, so it can stop at the first accepted hit and is the cheaper form when only "is
// something in the way" matters.
bool Physics::lineCast(const Vec3& from, const Vec3& to, int layerMask, QueryTriggers triggers) {
  if (!(distance(from, to) > 0)) return false;
  AnyRay ray(bt::vec(from), bt::vec(to), layerMask, triggers);
  currentWorld().bullet().rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  return ray.hasHit();
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, int layerMask,
                         RaycastHit& hit, QueryTriggers triggers) {
  if (badDirection(direction, "sphereCast")) return false;
  // A sphere without a radius has nothing to sweep, so a zero, negative or NaN radius becomes a
  // plain ray.
  if (!(radius > 0)) return rayCast(origin, direction, maxDistance, layerMask, hit, triggers);
  const float length = std::min(maxDistance, kLongestCast);
  if (!(length > 0)) return false;
  PhysicsWorld& world = currentWorld();
  const btVector3 from = bt::vec(origin), to = bt::vec(origin + normalized(direction) * length);
  btSphereShape sphere(radius);
  ClosestSweep sweep(from, to, layerMask, triggers, radius);
  world.bullet().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                 btTransform(btQuaternion::getIdentity(), to), sweep);
  if (!sweep.hasHit()) return false;
  // The distance is how far the centre travelled, not how far away the touched point is: a sphere
  // of radius 0.5 dropped from 5 above a floor reports about 4.5, with the point on the floor.
  fill(hit, PhysicsWorld::colliderOf(sweep.m_hitCollisionObject, sweep.childIndex), sweep.m_hitPointWorld,
       sweep.m_hitNormalWorld, sweep.m_closestHitFraction * length);
  return true;
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& centre, float radius, int layerMask, QueryTriggers triggers) {
  if (!(radius > 0)) return {};
  PhysicsWorld& world = currentWorld();
  btSphereShape sphere(radius);
  // The probe is never added to the world; it only lends the sphere a pose for the contact test.
  // It keeps a bare pointer to the shape, so the sphere must outlive it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::vec(centre)));
  Overlaps overlaps(layerMask, triggers, &probe);
  world.bullet().contactTest(&probe, overlaps);
  return overlaps.found;
}

// Tests this collider alone, whatever its layer and even if it is a trigger. Unlike the Physics
// casts it uses no ClosestRay, so mesh faces are hit from both sides.
bool Collider::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const {
  if (badDirection(direction, "Collider::raycast") || !isActiveAndEnabled()) return false;
  const float length = std::min(maxDistance, kLongestCast);
  if (!(length > 0)) return false;
  if (world_) world_->flushChanges();
  // Looked at only after the flush, which applies pending changes to colliders.
  if (!shape_) return false;
  const Transform& t = transform();
  // Built from the object's transform as it is now, so the ray meets the collider where the object
  // stands even if no physics step has run since it moved.
  const btTransform pose = bt::pose(t.transformPoint(localCentre()), t.rotation());
  const btVector3 from = bt::vec(origin), to = bt::vec(origin + normalized(direction) * length);
  btCollisionObject probe;
  probe.setCollisionShape(shape_.get());
  probe.setWorldTransform(pose);
  btCollisionWorld::ClosestRayResultCallback ray(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &probe, shape_.get(), pose, ray);
  if (!ray.hasHit()) return false;
  fill(hit, const_cast<Collider*>(this), ray.m_hitPointWorld, ray.m_hitNormalWorld, ray.m_closestHitFraction * length);
  return true;
}

Vec3 Physics::gravity() { return Scene::current().service<PhysicsWorld>().gravity(); }
void Physics::setGravity(const Vec3& g) { Scene::current().service<PhysicsWorld>().setGravity(g); }

}  // namespace engine
