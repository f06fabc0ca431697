#pragma once
// PhysicsWorld: the scene's Bullet world. Each fixed step it brings colliders and non-dynamic bodies
// to their Transforms, steps, writes dynamic bodies back and sends trigger and contact events.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene.h"

class btDiscreteDynamicsWorld;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class RigidBody;
class Joint;
class TriggerPairs;

class PhysicsWorld : public SceneService {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void physicsStep(float dt) override;
  int order() const override { return -100; }

  Vec3 gravity() const { return gravity_; }
  void setGravity(const Vec3& g);

  // Makes colliders, bodies and joints added or changed since the last step ready for queries.
  void flushChanges();
  btDiscreteDynamicsWorld& bullet() { return *world_; }
  // The collider behind a hit on a collision object (childIndex: the compound part, when a body's).
  static Collider* colliderOf(const btCollisionObject* object, int childIndex);
  static RigidBody* bodyOf(const btCollisionObject* object);

  // Called by the components.
  void add(Collider& c);
  void remove(Collider& c);
  void changed(Collider& c);
  void add(RigidBody& b);
  void remove(RigidBody& b);
  void changed(RigidBody& b);
  void add(Joint& j);
  void remove(Joint& j);
  void changed(Joint& j);
  template <class T>
  static void queueOnce(std::vector<T*>& dirty, T& item);
  // Puts the controller's own collision object where its Transform now is.
  void moved(Collider& c);

 private:
  void rebuild(Collider& c);
  void rebuild(RigidBody& b);
  void rebuild(Joint& j);
  void wakeForAStep(Collider& c);
  void takeOut(RigidBody& b);
  void release(Joint& j);
  void assignBody(Collider& c, RigidBody* except);
  // Finds the collider's body anew; the body it left lets its shape go. True when the body changed.
  bool reassignBody(Collider& c);
  void followTransforms();
  void writeBack();

  Scene& scene_;
  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<TriggerPairs> triggerPairs_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Collider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<Joint*> joints_;
  // Work for the next flush, in the order it was asked for so that runs repeat exactly.
  std::vector<Collider*> dirtyColliders_;
  std::vector<RigidBody*> dirtyBodies_;
  std::vector<Joint*> dirtyJoints_;
  // Static colliders made or moved since the last step: awake for the next one only.
  std::vector<Collider*> wokenStatics_;
  ContactTracker contacts_;
};

}  // namespace engine
