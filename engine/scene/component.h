#pragma once
// A part attached to a scene object: behaviours, colliders, renderers, canvas widgets, audio sources.
#include <string>

#include "engine/scene/ref.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;

class Component : public Object {
 public:
  ~Component() override = default;
  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Engine hooks for parts that keep outside state (a physics body, a mesh): the engine's own
  // classes override them; the game's classes never do.
  virtual void attached() {}
  virtual void detached() {}
  // Called when enabled() or the object's active state in the hierarchy changes.
  virtual void activityChanged() {}

 private:
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  friend class SceneObject;
};

}  // namespace engine
