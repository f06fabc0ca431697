#include "engine/physics/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/bullet_util.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

template <class T>
void eraseFrom(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

btTransform colliderPose(const Collider& c, const Vec3& localCentre) {
  const Transform& t = c.transform();
  return bt::pose(t.transformPoint(localCentre), t.rotation());
}

// Bullet's body frame sits at the centre of mass, turned as the object is.
btTransform bodyPose(const RigidBody& b) {
  const Transform& t = b.transform();
  return bt::pose(t.transformPoint(b.centreOfMass()), t.rotation());
}

// Where the object stands for a body frame (its scale carries the centre of mass along).
void placeObject(const RigidBody& b, const btTransform& pose, Transform& t) {
  const Quat rotation = bt::quat(pose.getRotation());
  const Vec3 offset = rotation * (t.lossyScale() * b.centreOfMass());
  t.setPositionAndRotation(bt::vec(pose.getOrigin()) - offset, rotation);
}

// Closer than this the poses are one: the round trip through the Transform is not exact.
constexpr float kSamePlace = 1e-5f;  // metres, and the cosines of the axes' turn

bool samePose(const btTransform& a, const btTransform& b) {
  if ((a.getOrigin() - b.getOrigin()).length2() > kSamePlace * kSamePlace) return false;
  for (int i = 0; i < 3; ++i)
    if ((a.getBasis().getColumn(i) - b.getBasis().getColumn(i)).length2() > kSamePlace * kSamePlace) return false;
  return true;
}

bool sameFamily(const RigidBody* a, const RigidBody* b) {
  return a && b && a->collisionFamily() && a->collisionFamily() == b->collisionFamily();
}

// Which broadphase pairs get a narrow-phase test: layers that collide, never two static colliders,
// never two parts of one body nor two solid bodies of one family, and between non-dynamic objects only
// where a trigger is involved (that is how kinematic-to-static and kinematic-to-kinematic trigger pairs
// are found).
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->isStaticObject() && o1->isStaticObject()) return false;
    RigidBody* b0 = PhysicsWorld::bodyOf(o0);
    if (b0 && b0 == PhysicsWorld::bodyOf(o1)) return false;
    if (sameFamily(b0, PhysicsWorld::bodyOf(o1)) && o0->hasContactResponse() && o1->hasContactResponse()) return false;
    if (!o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject()) return true;
    return !o0->hasContactResponse() || !o1->hasContactResponse();
  }
};

// Bullet would refresh the bounds of every collider that is not asleep each step, and a lone collider
// never sleeps. Only dynamic bodies awake need it, since only those does Bullet itself move: the game's
// own moves of colliders and of bodies (kinematic ones included) refresh their bounds where they
// happen (followTransforms, moved).
class BoundsWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* b = m_nonStaticRigidBodies[i];
      if (b->isActive() && !b->isKinematicObject()) updateSingleAabb(b);
    }
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      triggerPairs_(std::make_unique<TriggerPairs>(*dispatcher_, *config_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<BoundsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
  world_->setGravity(bt::vec(gravity_));
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // The scene removes every part before its services; anything left is only let go of here.
  for (auto* j : joints_) release(*j);
  for (auto* b : bodies_)
    if (b->inWorld_) world_->removeRigidBody(b->body_.get());
  for (auto* c : colliders_)
    if (c->inWorld_) world_->removeCollisionObject(c->standalone_.get());
}

void PhysicsWorld::setGravity(const Vec3& g) {
  gravity_ = g;
  world_->setGravity(bt::vec(g));
  for (auto* b : bodies_) b->applyGravity();
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int childIndex) {
  if (!o) return nullptr;
  if (o->getUserIndex() == bt::kColliderOwner) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() != bt::kBodyOwner) return nullptr;
  const auto* compound = static_cast<const btCompoundShape*>(o->getCollisionShape());
  const int n = compound->getNumChildShapes();
  if (n == 0) return nullptr;
  // A mesh part reports its triangle instead of its place; bodies with a mesh part are rare enough.
  if (childIndex < 0 || childIndex >= n) childIndex = 0;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

RigidBody* PhysicsWorld::bodyOf(const btCollisionObject* o) {
  if (!o) return nullptr;
  if (o->getUserIndex() == bt::kBodyOwner) return static_cast<RigidBody*>(o->getUserPointer());
  if (o->getUserIndex() == bt::kColliderOwner) return static_cast<Collider*>(o->getUserPointer())->body_;
  return nullptr;
}

// ---- registration ----

void PhysicsWorld::add(Collider& c) {
  colliders_.push_back(&c);
  c.syncedParent_ = c.object().parent();
  assignBody(c, nullptr);
  changed(c);
}

void PhysicsWorld::remove(Collider& c) {
  contacts_.drop(c);
  if (c.inWorld_) world_->removeCollisionObject(c.standalone_.get());
  c.inWorld_ = false;
  if (c.body_) {
    eraseFrom(c.body_->members_, &c);
    // The body must stop using the shape before it is freed.
    if (c.childIndex_ >= 0) takeOut(*c.body_);
    changed(*c.body_);
    c.body_ = nullptr;
  }
  eraseFrom(colliders_, &c);
  eraseFrom(dirtyColliders_, &c);
  eraseFrom(wokenStatics_, &c);
  c.queued_ = false;
}

// A part is queued for the next sync once, however often it changes before then.
template <class T>
void PhysicsWorld::queueOnce(std::vector<T*>& dirty, T& item) {
  if (item.queued_) return;
  item.queued_ = true;
  dirty.push_back(&item);
}

void PhysicsWorld::changed(Collider& c) { queueOnce(dirtyColliders_, c); }

void PhysicsWorld::add(RigidBody& b) {
  bodies_.push_back(&b);
  // Colliders below now move with this body, down to the next body.
  for (auto* c : b.object().getComponentsInChildren<Collider>(true))
    if (c->world_ && reassignBody(*c)) changed(*c);
  changed(b);
}

void PhysicsWorld::remove(RigidBody& b) {
  for (auto* j : joints_)
    if (j->heldA_ == &b || j->heldB_ == &b || j->connected_.rawPointer() == &b) {
      release(*j);
      if (j->connected_.rawPointer() == &b) j->connected_.reset();
      changed(*j);
    }
  for (auto* c : std::vector<Collider*>(b.members_)) {
    contacts_.drop(*c);
    assignBody(*c, &b);
    changed(*c);
  }
  b.members_.clear();
  takeOut(b);
  eraseFrom(bodies_, &b);
  eraseFrom(dirtyBodies_, &b);
  b.queued_ = false;
}

void PhysicsWorld::changed(RigidBody& b) { queueOnce(dirtyBodies_, b); }

void PhysicsWorld::add(Joint& j) {
  joints_.push_back(&j);
  changed(j);
}

void PhysicsWorld::remove(Joint& j) {
  release(j);
  eraseFrom(joints_, &j);
  eraseFrom(dirtyJoints_, &j);
  j.queued_ = false;
}

void PhysicsWorld::changed(Joint& j) { queueOnce(dirtyJoints_, j); }

void PhysicsWorld::assignBody(Collider& c, RigidBody* except) {
  RigidBody* body = nullptr;
  for (SceneObject* o = &c.object(); o && !body; o = o->parent())
    for (auto* b : o->getComponents<RigidBody>())
      if (b != except && b->world_) {
        body = b;
        break;
      }
  if (body == c.body_) return;
  if (c.body_) eraseFrom(c.body_->members_, &c);
  c.body_ = body;
  if (body) body->members_.push_back(&c);
}

bool PhysicsWorld::reassignBody(Collider& c) {
  RigidBody* before = c.body_;
  assignBody(c, nullptr);
  if (before == c.body_) return false;
  if (before) {
    if (c.childIndex_ >= 0) takeOut(*before);
    changed(*before);
  }
  return true;
}

// ---- rebuilding ----

void PhysicsWorld::flushChanges() {
  // Colliders first: bodies gather their shapes, joints need their bodies in the world.
  while (!dirtyColliders_.empty()) {
    auto list = std::move(dirtyColliders_);
    dirtyColliders_.clear();
    for (auto* c : list) {
      c->queued_ = false;
      rebuild(*c);
    }
  }
  auto bodies = std::move(dirtyBodies_);
  dirtyBodies_.clear();
  for (auto* b : bodies) {
    b->queued_ = false;
    rebuild(*b);
  }
  auto joints = std::move(dirtyJoints_);
  dirtyJoints_.clear();
  for (auto* j : joints) {
    j->queued_ = false;
    rebuild(*j);
  }
}

void PhysicsWorld::rebuild(Collider& c) {
  if (c.inWorld_) world_->removeCollisionObject(c.standalone_.get());
  c.inWorld_ = false;
  const bool standalone = c.isTrigger_ || !c.body_ || c.isCharacter();
  if (c.body_ && (c.childIndex_ >= 0 || !standalone)) {
    // Joining, leaving or changing shape inside a body's compound: the body is made again.
    takeOut(*c.body_);
    changed(*c.body_);
  }
  if (!c.isActiveAndEnabled()) {
    contacts_.drop(c);
    return;
  }
  const Vec3 scale = glm::abs(c.transform().lossyScale());
  if (c.shapeDirty_ || scale != c.shapeScale_ || !c.shape_) {
    c.shape_ = c.makeShape(scale);
    c.shapeScale_ = scale;
    c.shapeDirty_ = false;
    if (c.shape_) c.shape_->setUserPointer(&c);
  }
  const int layer = c.object().layer();
  c.syncedLayer_ = layer;
  c.syncedVersion_ = c.transform().version();
  if (!standalone || !c.shape_) return;
  if (!c.standalone_) {
    c.standalone_ = std::make_unique<btCollisionObject>();
    c.standalone_->setUserPointer(&c);
    c.standalone_->setUserIndex(bt::kColliderOwner);
  }
  btCollisionObject& o = *c.standalone_;
  o.setCollisionShape(c.shape_.get());
  // A trigger or controller that moves (on a body, or by itself) meets static geometry as a kinematic.
  const bool moves = c.body_ || c.isCharacter();
  int flags = moves ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.forceActivationState(moves ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  if (!moves) wakeForAStep(c);
  o.setWorldTransform(colliderPose(c, c.localCentre()));
  world_->addCollisionObject(&o, bt::layerBit(layer), Layers::collisionMask(layer));
  c.inWorld_ = true;
}

// A static collider counts as asleep, so that Bullet skips its pairs with sleeping bodies; it is awake
// for the step in which it is made or moved, so that what it now touches finds it.
void PhysicsWorld::wakeForAStep(Collider& c) {
  c.standalone_->setActivationState(ACTIVE_TAG);
  if (std::find(wokenStatics_.begin(), wokenStatics_.end(), &c) == wokenStatics_.end()) wokenStatics_.push_back(&c);
}

void PhysicsWorld::takeOut(RigidBody& b) {
  if (b.inWorld_) world_->removeRigidBody(b.body_.get());
  b.inWorld_ = false;
  // Detach the compound from the old shapes at once: a member may be freeing its shape right now.
  auto empty = std::make_unique<btCompoundShape>();
  b.body_->setCollisionShape(empty.get());
  b.compound_ = std::move(empty);
  for (auto* c : b.members_) c->childIndex_ = -1;
}

void PhysicsWorld::rebuild(RigidBody& b) {
  takeOut(b);
  if (!b.isActiveAndEnabled()) return;
  const Transform& t = b.transform();
  const btTransform pose = bodyPose(b);
  const btTransform toBody = pose.inverse();
  for (auto* c : b.members_) {
    if (!c->inCompound()) continue;
    c->childIndex_ = b.compound_->getNumChildShapes();
    b.compound_->addChildShape(toBody * colliderPose(*c, c->localCentre()), c->shape_.get());
    c->syncedVersion_ = c->transform().version();
  }
  btRigidBody& rb = *b.body_;
  rb.setCollisionShape(b.compound_.get());
  int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic_) {
    rb.setMassProps(0, btVector3(0, 0, 0));
    rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body left where it is falls asleep like any other, so the desks and chairs of the
    // school stop waking what lies on them; followTransforms wakes it when the game moves it.
    rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(b.mass_, inertia);
    rb.setMassProps(b.mass_, inertia);
    rb.setCollisionFlags(flags);
    rb.forceActivationState(ACTIVE_TAG);
    rb.activate(true);
  }
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  rb.updateInertiaTensor();
  const int layer = b.object().layer();
  world_->addRigidBody(&rb, bt::layerBit(layer), Layers::collisionMask(layer));
  b.inWorld_ = true;
  b.syncedLayer_ = layer;
  b.syncedVersion_ = t.version();
  b.applyGravity();
  b.applyDamping();
  b.applyFactors();
}

void PhysicsWorld::release(Joint& j) {
  if (j.constraint_) world_->removeConstraint(j.constraint_.get());
  j.constraint_.reset();
  j.heldA_ = j.heldB_ = nullptr;
}

void PhysicsWorld::rebuild(Joint& j) {
  release(j);
  if (!j.isActiveAndEnabled()) return;
  RigidBody* a = j.object().getComponent<RigidBody>();
  if (!a) {
    log::once("joint.nobody." + j.name(),
              "Joint on \"" + j.name() + "\" has no RigidBody on its object; it holds nothing");
    return;
  }
  RigidBody* b = j.connected_.get();
  if (j.wantsConnected_ && !b) return;  // its body was destroyed: let go
  if (b == a) {
    log::warn("Joint on \"" + j.name() + "\" is connected to its own body; it holds nothing");
    return;
  }
  if (!a->inWorld_ || (b && !b->inWorld_)) return;
  const Transform& t = j.transform();
  const Vec3 axis = normalized(t.rotation() * j.axis_);
  const Quat frameRotation = fromToRotation(vec3::right, axis == Vec3(0) ? vec3::right : axis);
  const btTransform frame = bt::pose(t.transformPoint(j.anchor_), frameRotation);
  btRigidBody& ra = *a->body_;
  btRigidBody& rb = b ? *b->body_ : btTypedConstraint::getFixedBody();
  const btTransform inA = ra.getWorldTransform().inverse() * frame;
  const btTransform inB = b ? rb.getWorldTransform().inverse() * frame : frame;
  j.constraint_ = j.makeConstraint(ra, rb, inA, inB);
  if (!j.constraint_) return;
  world_->addConstraint(j.constraint_.get(), !j.enableCollision_);
  j.heldA_ = a;
  j.heldB_ = b;
}

// ---- stepping ----

void PhysicsWorld::followTransforms() {
  for (auto* c : colliders_) {
    if (c->object().parent() != c->syncedParent_) {
      c->syncedParent_ = c->object().parent();
      if (reassignBody(*c)) {
        rebuild(*c);
        continue;
      }
    }
    if (!c->inWorld_) continue;
    const Transform& t = c->transform();
    const uint64_t v = t.version();
    if (v == c->syncedVersion_ && c->object().layer() == c->syncedLayer_) continue;
    if (c->object().layer() != c->syncedLayer_ || glm::abs(t.lossyScale()) != c->shapeScale_) {
      rebuild(*c);
      continue;
    }
    c->syncedVersion_ = v;
    btCollisionObject& o = *c->standalone_;
    const btTransform pose = colliderPose(*c, c->localCentre());
    if (samePose(pose, o.getWorldTransform())) continue;
    o.setWorldTransform(pose);
    world_->updateSingleAabb(&o);
    if (o.isStaticObject()) wakeForAStep(*c);
  }
  for (auto* b : bodies_) {
    if (!b->inWorld_) continue;
    if (b->object().layer() != b->syncedLayer_) {
      rebuild(*b);
      continue;
    }
    // Parts on child objects that moved against the body (or were scaled) move within the compound.
    const btTransform toBody = b->body_->getWorldTransform().inverse();
    bool partsMoved = false;
    for (auto* c : b->members_) {
      if (c->childIndex_ < 0 || &c->object() == &b->object()) continue;
      const uint64_t v = c->transform().version();
      if (v == c->syncedVersion_) continue;
      if (glm::abs(c->transform().lossyScale()) != c->shapeScale_) {
        changed(*c);
        continue;
      }
      b->compound_->updateChildTransform(c->childIndex_, toBody * colliderPose(*c, c->localCentre()), false);
      c->syncedVersion_ = v;
      partsMoved = true;
    }
    if (partsMoved) {
      b->compound_->recalculateLocalAabb();
      world_->updateSingleAabb(b->body_.get());
      b->body_->activate(true);
    }
    const Transform& t = b->transform();
    const uint64_t v = t.version();
    if (v == b->syncedVersion_) continue;
    b->syncedVersion_ = v;
    // Kinematic bodies follow; a dynamic one moved by the game is put where it was moved to. A pose
    // written again unchanged moves nothing, so it wakes neither the body nor what lies against it.
    btRigidBody& rb = *b->body_;
    const btTransform pose = bodyPose(*b);
    if (samePose(pose, rb.getWorldTransform())) continue;
    rb.setWorldTransform(pose);
    if (b->dynamic()) rb.setInterpolationWorldTransform(rb.getWorldTransform());
    rb.activate(true);
    world_->updateSingleAabb(&rb);
  }
}

void PhysicsWorld::writeBack() {
  for (auto* b : bodies_) {
    if (!b->inWorld_ || !b->dynamic() || !b->body_->isActive()) continue;
    Transform& t = b->transform();
    placeObject(*b, b->body_->getWorldTransform(), t);
    b->syncedVersion_ = t.version();
  }
}

void PhysicsWorld::physicsStep(float dt) {
  flushChanges();
  followTransforms();
  flushChanges();
  for (auto* j : joints_)
    if (j->constraint_) j->beforeStep();
  for (auto* b : bodies_) {
    if (!b->inWorld_ || !b->dynamic()) continue;
    btRigidBody& rb = *b->body_;
    const btVector3 w = rb.getAngularVelocity();
    if (w.length() > b->maxAngularVelocity_) rb.setAngularVelocity(w.normalized() * b->maxAngularVelocity_);
    b->velocityBeforeStep_ = bt::vec(rb.getLinearVelocity());
  }
  // One step of exactly dt: the frame loop already keeps the fixed rate.
  world_->stepSimulation(dt, 0, dt);
  writeBack();
  // The contacts see the statics woken for this step as awake: their manifolds were read anew.
  contacts_.update(*dispatcher_);
  for (auto* c : wokenStatics_)
    if (c->inWorld_ && c->standalone_->isStaticObject()) c->standalone_->setActivationState(ISLAND_SLEEPING);
  wokenStatics_.clear();
}

void PhysicsWorld::moved(Collider& c) {
  if (!c.inWorld_) return;
  c.standalone_->setWorldTransform(colliderPose(c, c.localCentre()));
  world_->updateSingleAabb(c.standalone_.get());
  c.syncedVersion_ = c.transform().version();
}

}  // namespace engine
