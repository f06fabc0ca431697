/*
 * Keeps each object's effective activity cached down the tree and owns the parts attached to it.
 * setActive() recomputes the whole subtree before it tells a single part, so a hook that looks at
 * another object there sees the new state.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
  // Parts go first, newest first, so that a part may still read its object while it is torn down.
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::setActive(bool on) {
  if (active_ == on) return;
  const bool before = activeInHierarchy_;
  active_ = on;
  updateActivity();
  // Under an inactive parent only the object's own flag changes, so no part is told.
  if (before != activeInHierarchy_) notifyActivity();
}

void SceneObject::updateActivity() {
  activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
  for (auto* ch : children_) ch->updateActivity();
}

void SceneObject::notifyActivity() {
  for (auto& c : components_) c->activityChanged();
  for (auto* ch : children_) ch->notifyActivity();
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// An empty path gives this object. Among children of the same name the first is taken, and a later
// one is not tried if the rest of the path fails.
SceneObject* SceneObject::child(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->name_ == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

void SceneObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->object_ = this;
  components_.push_back(std::move(c));
  scene_.registerComponent(raw);
}

}  // namespace engine
