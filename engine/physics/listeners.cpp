#include "engine/physics/listeners.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// What a class of component hears.
struct Overrides {
  bool trigger = true, contact = true;
};

#if defined(__GNUC__) && !defined(__clang__)
// GCC gives the function a virtual call on an object would reach (its bound member function extension);
// a behaviour whose hooks reach the ones of a class that overrides none of them has nothing to hear.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
struct Plain final : Behaviour {};

template <class Arg>
bool overrides(Behaviour& b, void (Behaviour::*hook)(Arg)) {
  using Function = void (*)(Behaviour*, Arg);
  static Plain& plain = *new Plain;  // never destroyed: it belongs to no scene
  return (Function)(b.*hook) != (Function)(plain.*hook);
}
#pragma GCC diagnostic pop

Overrides overridesOf(Behaviour& b) {
  Overrides o;
  o.trigger = overrides(b, &Behaviour::onTriggerEnter) || overrides(b, &Behaviour::onTriggerStay) ||
              overrides(b, &Behaviour::onTriggerExit);
  o.contact = overrides(b, &Behaviour::onContactEnter) || overrides(b, &Behaviour::onContactStay);
  return o;
}
#else
// Elsewhere every behaviour counts as listening.
Overrides overridesOf(Behaviour&) { return {}; }
#endif

}  // namespace

std::array<SceneObject*, 2> receiverObjects(Collider& collider) {
  std::array<SceneObject*, 2> targets{&collider.object(), nullptr};
  if (RigidBody* b = collider.attachedRigidBody(); b && &b->object() != targets[0]) targets[1] = &b->object();
  for (auto*& o : targets)
    if (o && (!o->alive() || !o->activeInHierarchy())) o = nullptr;
  return targets;
}

bool listens(const Component& component, PhysicsHooks hooks) {
  // One answer per class, found on the first component of the class asked about; other parts than
  // behaviours hear nothing.
  static std::unordered_map<const std::type_info*, Overrides> classes;
  auto [at, fresh] = classes.try_emplace(&typeid(component));
  if (fresh) {
    auto* b = dynamic_cast<Behaviour*>(const_cast<Component*>(&component));
    at->second = b ? overridesOf(*b) : Overrides{false, false};
  }
  return hooks == PhysicsHooks::Trigger ? at->second.trigger : at->second.contact;
}

bool heard(Collider& collider, PhysicsHooks hooks) {
  for (SceneObject* o : receiverObjects(collider))
    if (o)
      for (const auto& c : o->components())
        if (c->alive() && listens(*c, hooks)) return true;
  return false;
}

}  // namespace engine
