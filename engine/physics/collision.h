#pragma once
// What a contact callback receives: the other collider of a touching pair and where they touch.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;

struct ContactPoint {
  Vec3 point{0};
  // Points from the other collider towards the receiving one.
  Vec3 normal{0};
  // Negative while the shapes overlap.
  float separation = 0;
};

struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<SceneObject> object;     // its object
  Ref<SceneObject> root;       // that object's root
  Ref<RigidBody> rigidBody;    // the body it moves with, empty for static geometry
  Ref<Collider> thisCollider;  // the receiving collider
  std::vector<ContactPoint> contacts;
  // The other's velocity seen from the receiver (other minus own), taken before the step's impulses.
  Vec3 relativeVelocity{0};
};

}  // namespace engine
