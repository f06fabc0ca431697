#pragma once
// Who hears a collider's trigger and contact events: the behaviours of its object and, when it belongs to
// a body on another object, of the body's object; of those only the ones that override the hooks.
#include <array>

namespace engine {

class Collider;
class Component;
class SceneObject;

enum class PhysicsHooks { Trigger, Contact };

// The objects whose behaviours are told of the collider's events (live and active ones; null otherwise).
std::array<SceneObject*, 2> receiverObjects(Collider& collider);
// The part is a behaviour whose class overrides onTriggerEnter, Stay or Exit (Trigger), or
// onContactEnter or Stay (Contact).
bool listens(const Component& component, PhysicsHooks hooks);
// Some behaviour told of the collider's events listens to these hooks.
bool heard(Collider& collider, PhysicsHooks hooks);

}  // namespace engine
