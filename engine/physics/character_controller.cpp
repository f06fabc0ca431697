#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_util.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Gap kept between the capsule and what it touches, so the next sweep does not start in contact.
constexpr float kSkin = 0.02f;
// Hits this close to parallel with the motion are grazes (sliding along a wall), not blocks.
constexpr float kGrazing = 0.05f;
constexpr int kMaxSlides = 4;
constexpr float kTiny = 1e-5f;

struct SweepHit {
  bool hit = false;
  float travelled = 0;  // along the motion, skin kept
  Vec3 normal{0};
  Vec3 point{0};
};

// What the controller's own object carries (a collider and body beside the controller, or anything
// hung below it, such as a worn hat) moves with it and is never in its way.
bool carriedBy(const btCollisionObject* o, const btCollisionObject* self, const SceneObject& owner) {
  if (o == self) return true;
  const SceneObject* carried = nullptr;
  if (const RigidBody* body = PhysicsWorld::bodyOf(o)) carried = &body->object();
  else if (const Collider* c = PhysicsWorld::colliderOf(o, -1))
    carried = &c->object();
  return carried && carried->transform().isChildOf(owner.transform());
}

// Hits on what we carry, on triggers, on layers ours does not meet, and on faces we move away from or
// along do not count.
struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
  const btCollisionObject* self;
  const SceneObject& owner;
  int mask;
  btVector3 motion;
  ControllerSweep(const btVector3& from, const btVector3& to, const btCollisionObject* s, const SceneObject& own, int m)
      : ClosestConvexResultCallback(from, to), self(s), owner(own), mask(m), motion((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return !carriedBy(o, self, owner) && o->hasContactResponse() && (proxy->m_collisionFilterGroup & mask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.normalized().dot(motion) > -kGrazing) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

struct RayDown : btCollisionWorld::ClosestRayResultCallback {
  const btCollisionObject* self;
  const SceneObject& owner;
  int mask;
  RayDown(const btVector3& from, const btVector3& to, const btCollisionObject* s, const SceneObject& own, int m)
      : ClosestRayResultCallback(from, to), self(s), owner(own), mask(m) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return !carriedBy(o, self, owner) && o->hasContactResponse() && (proxy->m_collisionFilterGroup & mask);
  }
};

}  // namespace

struct CharacterController::Attempt {
  Vec3 end{0};
  int flags = kCollidedNone;
  bool steepLanding = false;
};

void CharacterController::setHeight(float h) {
  height_ = std::abs(h);
  shapeChanged();
}

void CharacterController::setRadius(float r) {
  radius_ = std::max(std::abs(r), 0.01f);
  shapeChanged();
}

void CharacterController::setCentre(const Vec3& c) {
  centre_ = c;
  shapeChanged();
}

Vec3 CharacterController::localCentre() const {
  // The capsule stays upright and its centre is in world units: undo the object's turn and scale.
  const Transform& t = transform();
  return t.inverseTransformPoint(t.position() + centre_);
}

std::unique_ptr<btCollisionShape> CharacterController::makeShape(const Vec3&) const {
  return std::make_unique<btCapsuleShape>(radius_, std::max(height_ - 2 * radius_, 0.0f));
}

void CharacterController::appendLocalTriangles(std::vector<Vec3>&, std::vector<int>&) const {
  // A moving capsule is no ground for the nav mesh.
}

CharacterController::Attempt CharacterController::tryMove(const Vec3& start, const Vec3& motion, float stepUp) const {
  Attempt result;
  auto& bullet = world()->bullet();
  const auto* capsule = static_cast<const btConvexShape*>(shape());
  const btCollisionObject* self = standalone();
  const int mask = Layers::collisionMask(object().layer());
  auto sweep = [&](const Vec3& from, const Vec3& delta) {
    SweepHit h;
    const float length = engine::length(delta);
    if (length < kTiny) return h;
    ControllerSweep cb(bt::vec(from), bt::vec(from + delta), self, object(), mask);
    bullet.convexSweepTest(capsule, btTransform(btQuaternion::getIdentity(), bt::vec(from)),
                           btTransform(btQuaternion::getIdentity(), bt::vec(from + delta)), cb);
    if (!cb.hasHit()) {
      h.travelled = length;
      return h;
    }
    h.hit = true;
    h.travelled = std::max(cb.m_closestHitFraction * length - kSkin, 0.0f);
    h.normal = normalized(bt::vec(cb.m_hitNormalWorld));
    h.point = bt::vec(cb.m_hitPointWorld);
    return h;
  };
  const float walkable = std::cos(slopeLimit_ * kDeg2Rad);

  Vec3 p = start;
  const Vec3 horizontal(motion.x, 0, motion.z);
  const bool walking = sqrLength(horizontal) > kTiny * kTiny;
  // Up: the step height (only when walking) and any upward part of the motion.
  const float rise = (walking ? stepUp : 0) + std::max(motion.y, 0.0f);
  float lifted = 0;
  if (rise > 0) {
    const SweepHit up = sweep(p, vec3::up * rise);
    lifted = up.travelled;
    p.y += lifted;
    if (up.hit && motion.y > 0) result.flags |= kCollidedAbove;
  }
  // Across: slide along what is in the way.
  Vec3 remaining = horizontal;
  for (int i = 0; i < kMaxSlides && sqrLength(remaining) > kTiny * kTiny; ++i) {
    const SweepHit across = sweep(p, remaining);
    const Vec3 dir = normalized(remaining);
    p += dir * across.travelled;
    if (!across.hit) break;
    result.flags |= kCollidedSides;
    Vec3 n = across.normal;
    // A slope we may walk takes us along it; anything steeper is a wall.
    if (n.y < walkable) n = normalized(Vec3(n.x, 0, n.z));
    remaining = projectOnPlane(remaining - dir * across.travelled, n);
    if (n.y < walkable) remaining.y = 0;
  }
  // Down: back by the part of the lift that was the step, plus the fall, plus a touch to find the
  // ground we stand on. Rising keeps what it rose, and the touch finds ground without pulling a
  // capsule in the air down.
  const float probe = 2 * kSkin;
  const float drop = std::min(lifted, walking ? stepUp : 0.0f) + std::max(-motion.y, 0.0f) + probe;
  const SweepHit down = sweep(p, vec3::down * drop);
  p.y -= down.hit ? down.travelled : drop - probe;
  if (down.hit) {
    result.flags |= kCollidedBelow;
    // On an edge the capsule's round bottom reports a slanted normal: look at the face under the
    // contact instead. Nothing there means an edge, which is a step and not a slope.
    const Vec3 inward = normalized(Vec3(p.x - down.point.x, 0, p.z - down.point.z));
    const Vec3 rayFrom = down.point + inward * 0.01f + vec3::up * 0.05f;
    RayDown ray(bt::vec(rayFrom), bt::vec(rayFrom + vec3::down * 0.2f), self, object(), mask);
    bullet.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    const bool steep = ray.hasHit() && normalized(bt::vec(ray.m_hitNormalWorld)).y < walkable;
    // Resting on an edge higher than a step is not a step either.
    const float startBottom = start.y - std::max(height_ * 0.5f, radius_);
    const bool tooHigh = down.point.y - startBottom > stepUp + kSkin;
    result.steepLanding = (steep || tooHigh) && p.y > start.y + kSkin;
  }
  result.end = p;
  return result;
}

int CharacterController::move(const Vec3& motion) {
  if (!world() || !isActiveAndEnabled()) {
    log::once("charactercontroller.inactive." + name(),
              "CharacterController on \"" + name() + "\": move called while it is disabled or inactive");
    return kCollidedNone;
  }
  world()->flushChanges();
  if (!shape() || !standalone()) return kCollidedNone;
  const Vec3 start = transform().position() + centre_;
  Attempt a = tryMove(start, motion, stepOffset_);
  // Stepping up must not carry us onto a slope too steep to walk.
  if (a.steepLanding && stepOffset_ > 0) a = tryMove(start, motion, 0);
  flags_ = a.flags;
  velocity_ = (a.end - start) / Time::physicsStep();
  transform().setPosition(a.end - centre_);
  world()->moved(*this);
  return flags_;
}

}  // namespace engine
