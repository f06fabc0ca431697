#pragma once
// Trigger and contact events, found by diffing the touching collider pairs of one step with the last.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/listeners.h"

class btDispatcher;
class btPersistentManifold;
class btCollisionObject;

namespace engine {

class Collider;
class Behaviour;

class ContactTracker {
 public:
  // Reads the step's touching pairs from the dispatcher and sends enter, stay and exit.
  void update(btDispatcher& dispatcher);
  // The collider leaves the world: its trigger pairs exit now.
  void drop(Collider& collider);
  void clear() {
    pairs_.clear();
    index_.clear();
    resting_.clear();
    wasResting_.clear();
  }

 private:
  // The collider made first is a and hears of the pair first.
  struct Key {
    Collider* a;
    Collider* b;
    bool operator==(const Key& o) const { return a == o.a && b == o.b; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.a) * 31u ^ std::hash<const void*>()(k.b);
    }
  };
  // Two collision objects, the lower address first.
  using Objects = std::pair<const void*, const void*>;
  struct Pair {
    Key key;
    bool trigger = false;
    std::vector<ContactPoint> points;  // normals from b towards a
    Objects objects;
    bool resting = false;  // kept from the last step, its manifold untouched
  };
  static Objects objectsOf(const btCollisionObject* a, const btCollisionObject* b);
  void read(const btPersistentManifold& manifold, std::vector<Pair>& current,
            std::unordered_map<Key, size_t, KeyHash>& index) const;
  // The last step's touching pairs in the order they were found, and where each one is.
  std::vector<Pair> pairs_;
  std::unordered_map<Key, size_t, KeyHash> index_;
  // The object pairs whose manifolds had neither object awake at the last update, sorted. Bullet does
  // not touch such a manifold while both stay asleep, so its pairs are kept without reading it again.
  std::vector<Objects> resting_, wasResting_, kept_;
};

// Calls fn on every started behaviour that listens to the hooks, of the collider's object and, when the
// collider belongs to a body on another object, of the body's object too.
void forEachReceiver(Collider& collider, PhysicsHooks hooks, const std::function<void(Behaviour&)>& fn);

}  // namespace engine
