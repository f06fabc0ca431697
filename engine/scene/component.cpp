/*
 * Forwards a part's transform, scene and name to its object, which must be attached first;
 * isActiveAndEnabled() gives false without one.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
const std::string& Component::name() const { return object_->name(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  activityChanged();
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

}  // namespace engine
