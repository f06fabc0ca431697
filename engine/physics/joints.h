#pragma once
// Joints hold a body (the RigidBody on the joint's object) to a connected body, or to the world when
// there is none. The frames are taken from the poses the bodies have when the joint is made. A joint
// whose connected body is destroyed lets go, and stays loose until it is given a body again.
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace engine {

class RigidBody;
class PhysicsWorld;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  RigidBody* connectedBody() const { return connected_.get(); }
  // Null joins the body to the world.
  void setConnectedBody(RigidBody* body);
  // Anchor and axis in the object's local frame.
  Vec3 anchor() const { return anchor_; }
  void setAnchor(const Vec3& a);
  Vec3 axis() const { return axis_; }
  void setAxis(const Vec3& a);
  // Whether the two joined bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool on);
  // Whether the joint holds anything right now.
  bool isHolding() const { return constraint_ != nullptr; }

  void attached() override;
  void detached() override;
  void activityChanged() override;

 protected:
  // The constraint between a and b (b null: the world), given the joint frame in each body's space;
  // the frame's x is the joint axis.
  virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                            const btTransform& inB) = 0;
  // Called before every step while the joint holds.
  virtual void beforeStep() {}
  btTypedConstraint* constraint() const { return constraint_.get(); }
  void changed();

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  Ref<RigidBody> connected_;
  bool wantsConnected_ = false;  // a body was given; empty now means it was destroyed
  Vec3 anchor_{0};
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
  bool queued_ = false;
  std::unique_ptr<btTypedConstraint> constraint_;
  RigidBody* heldA_ = nullptr;
  RigidBody* heldB_ = nullptr;
};

class FixedJoint : public Joint {
 protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) override;
};

struct JointMotor {
  float targetVelocity = 0;  // degrees per second about the axis
  float force = 0;
  // Only drives towards the target speed, never brakes.
  bool freeSpin = false;
};

struct JointLimits {
  float min = 0;  // degrees
  float max = 0;
};

class HingeJoint : public Joint {
 public:
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on) { useMotor_ = on; }
  const JointMotor& motor() const { return motor_; }
  void setMotor(const JointMotor& m) { motor_ = m; }
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  const JointLimits& limits() const { return limits_; }
  void setLimits(const JointLimits& l);
  // Degrees, from the pose at which the joint was made.
  float angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) override;
  void beforeStep() override;

 private:
  bool useMotor_ = false;
  JointMotor motor_;
  bool useLimits_ = false;
  JointLimits limits_;
};

// A ball joint with a twist limit about the axis and a swing cone about the swing axis and the third.
class CharacterJoint : public Joint {
 public:
  Vec3 swingAxis() const { return swingAxis_; }
  void setSwingAxis(const Vec3& a);
  // Degrees; Bullet's twist limit is symmetric, so the wider side of the two is used.
  void setTwistLimits(float low, float high);
  void setSwingLimits(float swing1, float swing2);
  // With projection on, a moving body that has drifted further than `projectionDistance` metres from
  // the joint's pin is put back at that distance before each step (the connected body when it moves,
  // else the joint's own), so a body dragged by a fast hand never stretches far behind it.
  bool enableProjection() const { return projection_; }
  void setEnableProjection(bool on) { projection_ = on; }
  float projectionDistance() const { return projectionDistance_; }
  void setProjectionDistance(float metres) { projectionDistance_ = metres; }

 protected:
  std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                                    const btTransform& inB) override;
  void beforeStep() override;

 private:
  bool projection_ = false;
  float projectionDistance_ = 0.1f;
  Vec3 swingAxis_{0, 1, 0};
  float twistLow_ = -20, twistHigh_ = 70;
  float swing1_ = 40, swing2_ = 40;
};

}  // namespace engine
