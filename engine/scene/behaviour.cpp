#include "engine/scene/behaviour.h"

#include "engine/scene/object.h"

namespace engine {

Behaviour::~Behaviour() { Scheduler::instance().forget(this); }

void Behaviour::activityChanged() {
  // Deactivating the object ends its routines; disabling the behaviour alone does not.
  if (!object().activeInHierarchy()) Scheduler::instance().endAll(this);
  noteEnabled();
}

void Behaviour::noteEnabled() {
  const bool now = isActiveAndEnabled();
  if (now == enabledNow_) return;
  enabledNow_ = now;
  if (now) onEnable();
  else
    onDisable();
}

}  // namespace engine
