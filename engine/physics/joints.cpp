/*
 * Turns the joints' settings into Bullet constraints and steers those constraints before each
 * step. The setters here store a value and call changed(), which reports to the PhysicsWorld only
 * between attached() and detached(); otherwise the value is just kept. Motor and projection
 * settings skip that path, since beforeStep() reads them afresh. Each beforeStep() casts
 * constraint() to the type that makeConstraint() of the same class returns, so the two must be
 * altered together.
 */
#include "engine/physics/joints.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_util.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

// Bullet's cone turns unstable at a span of exactly zero; a locked swing is a very narrow cone.
constexpr float kNarrowestSpan = 0.5f * kDeg2Rad;

}  // namespace

Joint::Joint() = default;
// The world has let go in detached().
Joint::~Joint() = default;

void Joint::attached() {
  world_ = &scene().service<PhysicsWorld>();
  world_->add(*this);
}

// The world is told while world_ is still set; clearing it afterwards makes later calls of
// changed() do nothing.
void Joint::detached() {
  if (world_) world_->remove(*this);
  world_ = nullptr;
}

void Joint::activityChanged() { changed(); }

void Joint::changed() {
  if (world_) world_->changed(*this);
}

void Joint::setConnectedBody(RigidBody* body) {
  connected_ = body;
  // Tells a joint meant for the world (null given) from one whose body was destroyed and whose Ref
  // has gone empty.
  wantsConnected_ = body != nullptr;
  changed();
}

void Joint::setAnchor(const Vec3& a) {
  anchor_ = a;
  changed();
}

void Joint::setAxis(const Vec3& a) {
  // The limit is on the squared length, so an axis shorter than a millionth is refused: it gives
  // no usable direction.
  if (sqrLength(a) < 1e-12f) {
    log::warn("Joint on \"" + name() + "\": axis must not be zero; kept");
    return;
  }
  axis_ = a;
  changed();
}

void Joint::setEnableCollision(bool on) {
  enableCollision_ = on;
  changed();
}

// ---- fixed ----

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                              const btTransform& inB) {
  return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

// ---- hinge ----

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                              const btTransform& inB) {
  // Bullet hinges about the frame's z; ours is the frame's x.
  const btTransform turn(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
  // A quarter turn about y carries z onto x, so the turned frame's z lies on the joint axis. Both
  // frames get the same turn, or the hinge would start at an angle.
  auto hinge = std::make_unique<btHingeConstraint>(a, b, inA * turn, inB * turn);
  if (useLimits_) hinge->setLimit(limits_.min * kDeg2Rad, limits_.max * kDeg2Rad);
  return hinge;
}

void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  changed();
}

void HingeJoint::setLimits(const JointLimits& l) {
  // Limits given the wrong way round are swapped, {30, -10} becoming {-10, 30}, because Bullet
  // takes a low limit above the high one as no limit at all.
  limits_ = {std::min(l.min, l.max), std::max(l.min, l.max)};
  changed();
}

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  // Zero also stands for a joint that holds nothing; isHolding() tells the two apart.
  return hinge ? hinge->getHingeAngle() * kRad2Deg : 0;
}

void HingeJoint::beforeStep() {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  // setUseMotor() does not call changed(), so switching the motor off reaches Bullet here, at the
  // next step.
  if (!useMotor_) {
    hinge->enableMotor(false);
    return;
  }
  const float target = motor_.targetVelocity * kDeg2Rad;
  bool drive = true;
  if (motor_.freeSpin) {
    // Spinning faster than the target in its direction: a free-spinning motor lets it run.
    const btVector3 axis =
        hinge->getRigidBodyA().getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    // Speed of a relative to b about the hinge axis, in radians per second like the target.
    const float speed =
        axis.dot(hinge->getRigidBodyA().getAngularVelocity() - hinge->getRigidBodyB().getAngularVelocity());
    // With a target of 90 degrees per second, a speed of 120 turns the drive off and 60 leaves it
    // on; with -90, a speed of -120 turns it off.
    drive = !(target >= 0 ? speed >= target : speed <= target);
  }
  // Bullet wants the largest impulse per step, not a force: 100 at a step of 0.02 s gives 2. A
  // negative force counts as zero.
  hinge->enableAngularMotor(drive, target, std::max(motor_.force, 0.0f) * Time::physicsStep());
  // Bullet does not solve for sleeping bodies, so a motor in use keeps both awake.
  hinge->getRigidBodyA().activate(true);
  hinge->getRigidBodyB().activate(true);
}

// ---- character ----

void CharacterJoint::setSwingAxis(const Vec3& a) {
  if (sqrLength(a) < 1e-12f) {
    log::warn("CharacterJoint on \"" + name() + "\": swing axis must not be zero; kept");
    return;
  }
  swingAxis_ = a;
  changed();
}

void CharacterJoint::setTwistLimits(float low, float high) {
  twistLow_ = low;
  twistHigh_ = high;
  changed();
}

void CharacterJoint::setSwingLimits(float swing1, float swing2) {
  swing1_ = swing1;
  swing2_ = swing2;
  changed();
}

std::unique_ptr<btTypedConstraint> CharacterJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& inA, const btTransform& inB) {
  // The frame's x is the twist axis; turn it about x so that its y is the swing axis.
  const Quat rotation = transform().rotation();
  const Vec3 x = normalized(rotation * axis());
  // Only the part square to the twist axis counts. A swing axis parallel to it leaves no
  // direction, and the roll stays identity.
  const Vec3 swing = normalized(projectOnPlane(rotation * swingAxis_, x));
  btTransform roll = btTransform::getIdentity();
  if (sqrLength(swing) > 0) {
    // The frame rotation took local +x to the axis; measure the swing axis in that frame.
    const Quat toAxis = fromToRotation(vec3::right, x);
    const Vec3 local = glm::inverse(toAxis) * swing;
    // In this frame the swing axis has no x part, so the angle from y is enough: (0, 0, 1) gives
    // 90 degrees, which rolls y onto z.
    roll.setRotation(btQuaternion(btVector3(1, 0, 0), std::atan2(local.z, local.y)));
  }
  auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA * roll, inB * roll);
  auto span = [](float degrees) { return std::max(std::abs(degrees) * kDeg2Rad, kNarrowestSpan); };
  // Bullet's first span is the swing about the frame's z and its second the one about y, our swing
  // axis, so swing2_ goes first. Twist limits of -20 and 70 allow 70 either way.
  cone->setLimit(span(swing2_), span(swing1_), span(std::max(std::abs(twistLow_), std::abs(twistHigh_))));
  return cone;
}

void CharacterJoint::beforeStep() {
  if (!projection_) return;
  auto* cone = static_cast<btConeTwistConstraint*>(constraint());
  btRigidBody& a = constraint()->getRigidBodyA();
  btRigidBody& b = constraint()->getRigidBodyB();
  btRigidBody* moved = !b.isStaticOrKinematicObject() ? &b : !a.isStaticOrKinematicObject() ? &a : nullptr;
  if (!moved) return;
  // The same joint point as each body carries it; the two coincide while the joint is not
  // stretched.
  const btVector3 pinA = a.getWorldTransform() * cone->getAFrame().getOrigin();
  const btVector3 pinB = b.getWorldTransform() * cone->getBFrame().getOrigin();
  // The gap as seen from the moved body's pin.
  const btVector3 gap = moved == &b ? pinB - pinA : pinA - pinB;
  const float length = gap.length();
  if (length <= projectionDistance_) return;
  btTransform t = moved->getWorldTransform();
  // A gap of 0.3 with a distance of 0.1 moves the body back by two thirds of the gap, leaving 0.1.
  // Its rotation and velocity stay as they are.
  t.setOrigin(t.getOrigin() - gap * ((length - projectionDistance_) / length));
  moved->setWorldTransform(t);
  // Bullet interpolates from this second pose, which would otherwise still be the old place.
  moved->setInterpolationWorldTransform(t);
  moved->activate(true);
}

}  // namespace engine
