#include "engine/scene/behaviour.h"

#include "engine/scene/object.h"

namespace engine {

Behaviour::~Behaviour() { Scheduler::instance().forget(this); }

void Behaviour::activityChanged() {
  // Deactivating the object ends its routines; disabling the behaviour alone does not.
  if (!object().activeInHierarchy()) Scheduler::instance().endAll(this);
}

}  // namespace engine
