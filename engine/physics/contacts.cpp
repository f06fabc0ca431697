/*
 * Turns Bullet's contact manifolds into enter, stay and exit callbacks on behaviours. Each
 * update() gathers the touching points into one Pair per two colliders, carries over pairs whose
 * objects stayed asleep, and compares the result with the previous update's pairs_ to choose the
 * events. The new pairs are stored before the first callback runs, because a callback may lead to
 * drop(), which edits the same pairs_ and index_. Solid pairs report enter and stay; trigger pairs
 * report exit as well.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/physics/bullet_util.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Closer than this counts as touching; Bullet keeps points a little apart as well as overlapping.
constexpr float kTouchDistance = 0.01f;

bool dynamicSide(const Collider& c) {
  const RigidBody* b = c.attachedRigidBody();
  return b && !b->isKinematic();
}

Vec3 velocityOf(const Collider& c) {
  const RigidBody* b = c.attachedRigidBody();
  return b ? b->velocity() : Vec3(0);
}

Collision describe(Collider& self, Collider& other, const std::vector<ContactPoint>& points, float normalSign,
                   const Vec3& relativeVelocity) {
  Collision c;
  c.collider = &other;
  c.object = &other.object();
  c.root = other.object().root();
  c.rigidBody = other.attachedRigidBody();
  c.thisCollider = &self;
  c.relativeVelocity = relativeVelocity;
  // Each point is copied, so flipping its normal for one receiver leaves the stored pair unchanged
  // for the other.
  for (auto p : points) {
    p.normal *= normalSign;
    c.contacts.push_back(p);
  }
  return c;
}

}  // namespace

void forEachReceiver(Collider& collider, PhysicsHooks hooks, const std::function<void(Behaviour&)>& fn) {
  if (!heard(collider, hooks)) return;
  for (SceneObject* o : receiverObjects(collider)) {
    if (!o) continue;
    // A callback may add parts to the object; hold the behaviours by Ref and skip the ones that go.
    std::vector<Ref<Behaviour>> behaviours;
    // The cast is unchecked, so listens() must accept nothing but Behaviours.
    for (const auto& c : o->components())
      if (listens(*c, hooks)) behaviours.emplace_back(static_cast<Behaviour*>(c.get()));
    for (auto& b : behaviours)
      if (b && b->started()) fn(*b);
  }
}

ContactTracker::Objects ContactTracker::objectsOf(const btCollisionObject* a, const btCollisionObject* b) {
  return a < b ? Objects{a, b} : Objects{b, a};
}

// Adds the touching points of one manifold to the step's pairs.
void ContactTracker::read(const btPersistentManifold& manifold, std::vector<Pair>& current,
                          std::unordered_map<Key, size_t, KeyHash>& index) const {
  const btCollisionObject* o0 = manifold.getBody0();
  const btCollisionObject* o1 = manifold.getBody1();
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& pt = manifold.getContactPoint(p);
    if (pt.getDistance() > kTouchDistance) continue;
    // Colliders are looked up point by point, because one manifold between compound bodies can
    // cover several collider pairs.
    Collider* c0 = PhysicsWorld::colliderOf(o0, pt.m_index0);
    Collider* c1 = PhysicsWorld::colliderOf(o1, pt.m_index1);
    if (!c0 || !c1 || c0 == c1) continue;
    const bool trigger = c0->isTrigger() || c1->isTrigger();
    // A solid pair counts only if at least one side has a non-kinematic body; triggers are exempt
    // from this.
    if (!trigger && !dynamicSide(*c0) && !dynamicSide(*c1)) continue;
    // Bullet's normal points from body1 to body0; keep it pointing from key.b to key.a.
    Vec3 normal = bt::vec(pt.m_normalWorldOnB);
    Key key{c0, c1};
    // The lower serial becomes key.a, so a pair has one key whichever way round Bullet lists it.
    // With serials 7 and 3 the two are swapped, and the normal is turned with them.
    if (c1->serial_ < c0->serial_) {
      key = {c1, c0};
      normal = -normal;
    }
    auto [it, fresh] = index.try_emplace(key, current.size());
    if (fresh) current.push_back({key, trigger, {}, objectsOf(o0, o1)});
    current[it->second].points.push_back({bt::vec(pt.getPositionWorldOnB()), normal, pt.getDistance()});
  }
}

void ContactTracker::update(btDispatcher& dispatcher) {
  std::vector<Pair> current;
  std::unordered_map<Key, size_t, KeyHash> index;
  // Manifolds with neither object awake now and at the last update were not touched by the step.
  resting_.swap(wasResting_);
  // After the swap wasResting_ holds the last update's list, already sorted for the binary search
  // below; what is left here is one update older.
  resting_.clear();
  kept_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    if (manifold.getBody0()->isActive() || manifold.getBody1()->isActive()) {
      read(manifold, current, index);
      continue;
    }
    const Objects objects = objectsOf(manifold.getBody0(), manifold.getBody1());
    resting_.push_back(objects);
    // A manifold is read once more in the first update that finds both objects asleep, since the
    // step may still have changed its points. From the second one on, its old pairs are reused.
    if (std::binary_search(wasResting_.begin(), wasResting_.end(), objects)) kept_.push_back(objects);
    else
      read(manifold, current, index);
  }
  std::sort(resting_.begin(), resting_.end());
  std::sort(kept_.begin(), kept_.end());
  if (!kept_.empty())
    for (const auto& old : pairs_)
      if (std::binary_search(kept_.begin(), kept_.end(), old.objects) &&
          index.try_emplace(old.key, current.size()).second) {
        // try_emplace() has just recorded current.size() as this pair's place, so the push must
        // follow directly. A pair already read from another manifold is not added twice.
        current.push_back(old);
        current.back().resting = true;
      }

  // What to tell, taken before any callback can change the pairs.
  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    Key key;
    bool trigger;
    Vec3 velocityA{0}, velocityB{0};
  };
  std::vector<Event> events;
  events.reserve(current.size());
  for (const auto& pair : current) {
    // Two bodies asleep against each other have nothing to tell; a trigger still holds what lies in it.
    if (pair.resting && !pair.trigger) continue;
    // index_ still describes the previous update here, so a pair found in it is a stay. A pair
    // removed by drop() and found touching again counts as a new enter.
    const bool known = index_.count(pair.key) > 0;
    Event e{known ? Event::Stay : Event::Enter, pair.key, pair.trigger};
    if (!pair.trigger) {
      // Entering uses the speeds from before the step's impulses stopped the bodies.
      auto before = [](Collider* c) {
        RigidBody* b = c->attachedRigidBody();
        return b ? b->velocityBeforeStep_ : Vec3(0);
      };
      e.velocityA = known ? velocityOf(*pair.key.a) : before(pair.key.a);
      e.velocityB = known ? velocityOf(*pair.key.b) : before(pair.key.b);
    }
    events.push_back(e);
  }
  // A trigger pair that was neither read nor carried over has ended. Solid pairs end without an
  // event.
  for (const auto& old : pairs_)
    if (old.trigger && !index.count(old.key)) events.push_back({Event::Exit, old.key, true});
  pairs_ = std::move(current);
  index_ = std::move(index);

  for (const auto& e : events) {
    Ref<Collider> a = e.key.a, b = e.key.b;
    if (e.trigger) {
      auto send = [&](Ref<Collider>& self, Ref<Collider>& other) {
        // An exit is delivered even if a collider has been switched off; enter and stay need both
        // to be active.
        if (!self || !other || (e.kind != Event::Exit && (!self->isActiveAndEnabled() || !other->isActiveAndEnabled())))
          return;
        forEachReceiver(*self, PhysicsHooks::Trigger, [&](Behaviour& beh) {
          if (!other) return;
          if (e.kind == Event::Enter) beh.onTriggerEnter(*other);
          else if (e.kind == Event::Stay)
            beh.onTriggerStay(*other);
          else
            beh.onTriggerExit(*other);
        });
      };
      send(a, b);
      send(b, a);
      continue;
    }
    auto send = [&](Ref<Collider>& self, Ref<Collider>& other, float sign, const Vec3& relative) {
      if (!self || !other || !self->isActiveAndEnabled() || !other->isActiveAndEnabled()) return;
      if (!heard(*self, PhysicsHooks::Contact)) return;
      // An earlier callback may have dropped the pair.
      auto at = index_.find(e.key);
      if (at == index_.end()) return;
      // The Collision holds its own copy of the points, so callbacks may change pairs_ while it is
      // being handed round.
      const Collision c = describe(*self, *other, pairs_[at->second].points, sign, relative);
      forEachReceiver(*self, PhysicsHooks::Contact, [&](Behaviour& beh) {
        if (e.kind == Event::Enter) beh.onContactEnter(c);
        else
          beh.onContactStay(c);
      });
    };
    // Each side gets the other's velocity minus its own. If a falls at (0, -5, 0) onto a static b,
    // a receives (0, 5, 0) and b receives (0, -5, 0), with the normal flipped for b.
    send(a, b, 1, e.velocityB - e.velocityA);
    send(b, a, -1, e.velocityA - e.velocityB);
  }
}

void ContactTracker::drop(Collider& collider) {
  std::vector<Pair> gone;
  for (size_t i = 0; i < pairs_.size();) {
    if (pairs_[i].key.a == &collider || pairs_[i].key.b == &collider) {
      gone.push_back(std::move(pairs_[i]));
      pairs_.erase(pairs_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  if (gone.empty()) return;
  // Erasing has shifted the places of later pairs, so the index is rebuilt, and this is done
  // before the exit callbacks below.
  index_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) index_[pairs_[i].key] = i;
  for (auto& pair : gone) {
    if (!pair.trigger) continue;
    Ref<Collider> a = pair.key.a, b = pair.key.b;
    if (a && b)
      forEachReceiver(*a, PhysicsHooks::Trigger, [&](Behaviour& beh) {
        if (b) beh.onTriggerExit(*b);
      });
    // Tested again because the callbacks for the first side may have destroyed either collider.
    if (a && b)
      forEachReceiver(*b, PhysicsHooks::Trigger, [&](Behaviour& beh) {
        if (a) beh.onTriggerExit(*a);
      });
  }
}

}  // namespace engine
