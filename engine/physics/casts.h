#pragma once
// Ray, line and sphere casts and sphere overlaps on the current scene's physics world. A cast never
// reports a collider its start lies inside. Triggers are skipped unless asked for: sight lines must not
// be blocked by trigger volumes. Casts see colliders where the last physics step left them (plus any
// collider made or changed since).
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class Collider;
class RigidBody;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;
  Ref<SceneObject> object;   // the collider's object
  Ref<SceneObject> root;     // that object's root
  Ref<RigidBody> rigidBody;  // the body the collider moves with, if any
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The closest hit along the ray.
  static bool rayCast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static bool rayCast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      int layerMask = Layers::kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Ignore);
  // The closest hit between two points.
  static bool lineCast(const Vec3& from, const Vec3& to, int layerMask, RaycastHit& hit,
                       QueryTriggers triggers = QueryTriggers::Ignore);
  static bool lineCast(const Vec3& from, const Vec3& to, int layerMask = Layers::kDefaultRaycastLayers,
                       QueryTriggers triggers = QueryTriggers::Ignore);
  // A sphere swept along the ray; colliders it overlaps at the start are not reported.
  static bool sphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, int layerMask,
                         RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Ignore);
  // Colliders touching or inside the sphere, each once.
  static std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, int layerMask = Layers::kAll,
                                              QueryTriggers triggers = QueryTriggers::Ignore);

  static Vec3 gravity();
  static void setGravity(const Vec3& g);
};

}  // namespace engine
