/*
 * Wraps one btRigidBody and sends changes to it by two paths. Drag, gravity, freezes, velocities
 * and forces are written to Bullet at once, while mass, centre of mass, family and the kinematic
 * switch are stored and reported to the world through changed(). settle() joins the paths by
 * flushing a queued change before a force or torque is applied. Velocity, force and sleep calls do
 * nothing on a kinematic body.
 */
#include "engine/physics/rigid_body.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_util.h"
#include "engine/physics/world.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Bullet damps by (1 - d)^dt; we keep drag as v' = v / (1 + drag * dt) per fixed step.
float bulletDamping(float drag) {
  const float dt = Time::physicsStep();
  // With drag 1 and a step of 0.02 s, perStep is 1 / 1.02, about 0.98. Raised to the power 50 it
  // is about 0.37, so the damping is about 0.63, and Bullet's own power of dt brings back 0.98.
  // Negative drag counts as none.
  const float perStep = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
  return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 factors(int constraints, int firstFlag) {
  // Relies on the x, y and z flags being neighbouring bits in that order. Freezing x and z gives
  // (0, 1, 0).
  return btVector3(constraints & firstFlag ? 0 : 1, constraints & (firstFlag << 1) ? 0 : 1,
                   constraints & (firstFlag << 2) ? 0 : 1);
}

}  // namespace

RigidBody::RigidBody() {
  // The Bullet body exists from construction on, so setters can write to it before the component
  // is attached. Its shape starts out empty.
  compound_ = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, compound_.get());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(bt::kBodyOwner);
}

// The world has taken the body out in detached().
RigidBody::~RigidBody() = default;

void RigidBody::attached() {
  world_ = &scene().service<PhysicsWorld>();
  world_->add(*this);
}

void RigidBody::detached() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

void RigidBody::activityChanged() {
  if (world_) world_->changed(*this);
}

void RigidBody::setMass(float m) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(m > 0)) {
    log::warn("RigidBody on \"" + name() + "\": mass must be above zero, kept " + std::to_string(mass_));
    return;
  }
  mass_ = m;
  if (world_) world_->changed(*this);
}

void RigidBody::setKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  if (on) {
    // The speed it had as a dynamic body must not linger and return when it is switched back.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  if (world_) world_->changed(*this);
}

void RigidBody::setUseGravity(bool on) {
  useGravity_ = on;
  applyGravity();
}

void RigidBody::setDrag(float d) {
  drag_ = d;
  applyDamping();
}

void RigidBody::setAngularDrag(float d) {
  angularDrag_ = d;
  applyDamping();
}

void RigidBody::setConstraints(int freezeFlags) {
  // Bits that are no freeze flag are dropped; bit 0 is one of them, as the flags start at bit 1.
  constraints_ = freezeFlags & kFreezeAll;
  applyFactors();
}

// The flag keeps Bullet's world from putting its own gravity on a body that wants none. Without a
// world there is no gravity to read, so this has to run again once world_ is set. Bullet stores
// the result as a force for the mass it knows at that moment, so a new mass calls for another run
// as well.
void RigidBody::applyGravity() {
  int flags = body_->getFlags();
  if (useGravity_ && world_) {
    body_->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(bt::vec(world_->gravity()));
  } else {
    body_->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
  }
}

void RigidBody::applyDamping() { body_->setDamping(bulletDamping(drag_), bulletDamping(angularDrag_)); }

void RigidBody::applyFactors() {
  body_->setLinearFactor(factors(constraints_, kFreezePositionX));
  body_->setAngularFactor(factors(constraints_, kFreezeRotationX));
  // Bullet's factors hold back later pushes only, so speed already present along a frozen axis is
  // taken out here: (3, 2, 0) with x frozen becomes (0, 2, 0).
  if (constraints_ & kFreezePosition) {
    const btVector3 v = body_->getLinearVelocity() * body_->getLinearFactor();
    body_->setLinearVelocity(v);
  }
  if (constraints_ & kFreezeRotation)
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

Vec3 RigidBody::velocity() const { return bt::vec(body_->getLinearVelocity()); }

void RigidBody::setVelocity(const Vec3& v) {
  if (kinematic_) return;
  // Bullet does not apply the factor to a velocity set directly; without it a frozen axis would
  // move.
  body_->setLinearVelocity(bt::vec(v) * body_->getLinearFactor());
  body_->activate(true);
}

Vec3 RigidBody::angularVelocity() const { return bt::vec(body_->getAngularVelocity()); }

void RigidBody::setAngularVelocity(const Vec3& w) {
  if (kinematic_) return;
  body_->setAngularVelocity(bt::vec(w) * body_->getAngularFactor());
  body_->activate(true);
}

// A body switched from kinematic or given a new mass this frame has not got its mass in Bullet yet,
// which would swallow a push.
void RigidBody::settle() {
  if (queued_ && world_) world_->flushChanges();
}

void RigidBody::addForce(const Vec3& f, ForceMode mode) {
  if (kinematic_) return;
  settle();
  const btVector3 v = bt::vec(f);
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(v); break;
    // Bullet divides by the mass again: an acceleration of 2 on a mass of 4 goes in as a force of
    // 8.
    case ForceMode::Acceleration: body_->applyCentralForce(v * mass_); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(v); break;
    case ForceMode::VelocityChange:
      // Independent of the mass. The factor is applied by hand, which Bullet does itself for
      // forces and impulses.
      body_->setLinearVelocity(body_->getLinearVelocity() + v * body_->getLinearFactor());
      break;
  }
  body_->activate(true);
}

void RigidBody::addTorque(const Vec3& t, ForceMode mode) {
  if (kinematic_) return;
  settle();
  const btVector3 v = bt::vec(t);
  // The world inertia turns an angular acceleration into a torque.
  auto inertia = [&] {
    const btMatrix3x3& inv = body_->getInvInertiaTensorWorld();
    // A body that cannot turn about some axis has a zero there in its inverse inertia, which then
    // cannot be inverted; the torque is zero instead.
    return inv.determinant() != 0 ? inv.inverse() * v : btVector3(0, 0, 0);
  };
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(v); break;
    case ForceMode::Acceleration: body_->applyTorque(inertia()); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(v); break;
    case ForceMode::VelocityChange:
      body_->setAngularVelocity(body_->getAngularVelocity() + v * body_->getAngularFactor());
      break;
  }
  body_->activate(true);
}

void RigidBody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  if (kinematic_) return;
  settle();
  const btVector3 v = bt::vec(f);
  // Bullet's body origin is the centre of mass.
  const btVector3 arm = bt::vec(worldPoint) - body_->getCenterOfMassPosition();
  // The arm gives the turning part, arm cross force: 10 along y at an arm of 1 along x turns the
  // body about z. A zero arm only pushes.
  if (mode == ForceMode::Impulse) body_->applyImpulse(v, arm);
  else
    body_->applyForce(mode == ForceMode::Acceleration ? v * mass_ : v, arm);
  body_->activate(true);
}

Vec3 RigidBody::pointVelocity(const Vec3& worldPoint) const {
  // Adds the spin cross the arm to the linear velocity: 2 radians per second about z, at 1 metre
  // along x, adds 2 along y.
  return bt::vec(body_->getVelocityInLocalPoint(bt::vec(worldPoint) - body_->getCenterOfMassPosition()));
}

void RigidBody::setCentreOfMass(const Vec3& local) {
  centreOfMass_ = local;
  if (world_) world_->changed(*this);
}

// Worked out from the Transform and the stored value, so a new centre shows here before Bullet has
// it.
Vec3 RigidBody::worldCentreOfMass() const { return transform().transformPoint(centreOfMass_); }

// A body that Bullet merely considers for sleep still counts as awake.
bool RigidBody::isSleeping() const { return !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::sleep() {
  if (kinematic_) return;
  // Speed left in place would carry on when the body wakes.
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  body_->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::wakeUp() {
  if (!kinematic_) body_->activate(true);
}

void RigidBody::setSleepThresholds(float linear, float angular) {
  // Zero is accepted; NaN fails both comparisons and is refused.
  if (!(linear >= 0) || !(angular >= 0)) {
    log::warn("RigidBody on \"" + name() + "\": sleep thresholds must not be below zero; kept");
    return;
  }
  body_->setSleepingThresholds(linear, angular);
}

// The pairs the body has already are made anew, without the ones the family rules out.
void RigidBody::setCollisionFamily(const void* family) {
  // Giving the same family again must not have the world redo the body's pairs.
  if (family == family_) return;
  family_ = family;
  if (world_) world_->changed(*this);
}

}  // namespace engine
