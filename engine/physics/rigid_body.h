#pragma once
// RigidBody: makes its object and the colliders below it (down to the next body) one moving body.
// A dynamic body writes its pose to the Transform after each step; a kinematic one follows the Transform.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Axes a body may not move or turn along.
enum BodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  float mass() const { return mass_; }
  void setMass(float m);
  // Switched in place: the body keeps its pose and colliders.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // Velocity lost per second, as a fraction that grows with speed (v' = v / (1 + drag * dt)).
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);
  // Radians per second.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w) { maxAngularVelocity_ = w; }
  int constraints() const { return constraints_; }
  void setConstraints(int freezeFlags);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  // Radians per second about each world axis.
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& w);
  void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);
  // A force (or impulse) at a world point: it pushes and, off the centre of mass, turns.
  void addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // The velocity of the body's material at a world point.
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  // The centre of mass in the object's local frame (origin by default); the body turns about it.
  Vec3 centreOfMass() const { return centreOfMass_; }
  void setCentreOfMass(const Vec3& local);
  Vec3 worldCentreOfMass() const;

  bool isSleeping() const;
  void sleep();
  void wakeUp();
  // Below these speeds (metres and radians per second) the body counts as at rest; bodies that touch
  // or are joined fall asleep together once all of them have been at rest for two seconds.
  void setSleepThresholds(float linear, float angular);
  // Solid bodies of one family (a ragdoll's bones) never collide with each other; null: no family.
  const void* collisionFamily() const { return family_; }
  void setCollisionFamily(const void* family);

  void attached() override;
  void detached() override;
  void activityChanged() override;

  // World internals.
  btRigidBody* bullet() const { return body_.get(); }
  const std::vector<Collider*>& colliders() const { return members_; }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  bool dynamic() const { return !kinematic_; }
  void settle();  // pending changes reach Bullet before a force is applied
  void applyDamping();
  void applyFactors();
  void applyGravity();

  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::vector<Collider*> members_;
  float mass_ = 1;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7;
  int constraints_ = kFreezeNone;
  Vec3 centreOfMass_{0};
  const void* family_ = nullptr;
  bool inWorld_ = false;
  bool queued_ = false;
  uint64_t syncedVersion_ = ~0ull;
  int syncedLayer_ = -1;
  Vec3 velocityBeforeStep_{0};
};

}  // namespace engine
