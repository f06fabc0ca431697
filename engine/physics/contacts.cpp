#include "engine/physics/contacts.h"

#include "engine/physics/bullet_util.h"
#include "engine/physics/collider.h"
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
  for (auto p : points) {
    p.normal *= normalSign;
    c.contacts.push_back(p);
  }
  return c;
}

}  // namespace

void forEachReceiver(Collider& collider, const std::function<void(Behaviour&)>& fn) {
  SceneObject* targets[2] = {&collider.object(), nullptr};
  if (RigidBody* b = collider.attachedRigidBody(); b && &b->object() != targets[0]) targets[1] = &b->object();
  for (SceneObject* o : targets) {
    if (!o || !o->alive() || !o->activeInHierarchy()) continue;
    // A callback may add parts to the object; hold the behaviours by Ref and skip the ones that go.
    std::vector<Ref<Behaviour>> behaviours;
    for (auto* b : o->getComponents<Behaviour>()) behaviours.emplace_back(b);
    for (auto& b : behaviours)
      if (b && b->started()) fn(*b);
  }
}

void ContactTracker::update(btDispatcher& dispatcher) {
  std::vector<Pair> current;
  std::unordered_map<Key, size_t, KeyHash> index;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* c0 = PhysicsWorld::colliderOf(manifold->getBody0(), pt.m_index0);
      Collider* c1 = PhysicsWorld::colliderOf(manifold->getBody1(), pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger() || c1->isTrigger();
      if (!trigger && !dynamicSide(*c0) && !dynamicSide(*c1)) continue;
      // Bullet's normal points from body1 to body0; keep it pointing from key.b to key.a.
      Vec3 normal = bt::vec(pt.m_normalWorldOnB);
      Key key{c0, c1};
      if (c1 < c0) {
        key = {c1, c0};
        normal = -normal;
      }
      auto [it, fresh] = index.try_emplace(key, current.size());
      if (fresh) current.push_back({key, trigger, {}});
      current[it->second].points.push_back({bt::vec(pt.getPositionWorldOnB()), normal, pt.getDistance()});
    }
  }

  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    Pair pair;
    Vec3 velocityA{0}, velocityB{0};
  };
  std::vector<Event> events;
  for (auto& pair : current) {
    const bool known = index_.count(pair.key) > 0;
    Event e{known ? Event::Stay : Event::Enter, pair};
    if (!pair.trigger) {
      // Entering uses the speeds from before the step's impulses stopped the bodies.
      auto before = [](Collider* c) {
        RigidBody* b = c->attachedRigidBody();
        return b ? b->velocityBeforeStep_ : Vec3(0);
      };
      e.velocityA = known ? velocityOf(*pair.key.a) : before(pair.key.a);
      e.velocityB = known ? velocityOf(*pair.key.b) : before(pair.key.b);
    }
    events.push_back(std::move(e));
  }
  for (auto& old : pairs_)
    if (old.trigger && !index.count(old.key)) events.push_back({Event::Exit, old});
  pairs_ = std::move(current);
  index_ = std::move(index);

  for (auto& e : events) {
    Ref<Collider> a = e.pair.key.a, b = e.pair.key.b;
    if (e.pair.trigger) {
      auto send = [&](Ref<Collider>& self, Ref<Collider>& other) {
        if (!self || !other || (e.kind != Event::Exit && (!self->isActiveAndEnabled() || !other->isActiveAndEnabled())))
          return;
        forEachReceiver(*self, [&](Behaviour& beh) {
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
      const Collision c = describe(*self, *other, e.pair.points, sign, relative);
      forEachReceiver(*self, [&](Behaviour& beh) {
        if (e.kind == Event::Enter) beh.onContactEnter(c);
        else
          beh.onContactStay(c);
      });
    };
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
  index_.clear();
  for (size_t i = 0; i < pairs_.size(); ++i) index_[pairs_[i].key] = i;
  for (auto& pair : gone) {
    if (!pair.trigger) continue;
    Ref<Collider> a = pair.key.a, b = pair.key.b;
    if (a && b)
      forEachReceiver(*a, [&](Behaviour& beh) {
        if (b) beh.onTriggerExit(*b);
      });
    if (a && b)
      forEachReceiver(*b, [&](Behaviour& beh) {
        if (a) beh.onTriggerExit(*a);
      });
  }
}

}  // namespace engine
