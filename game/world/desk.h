#pragma once
// desk: a classroom desk that can keep one thing inside for its owner to find.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class desk : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> item;  // what is kept in the desk, none when empty
};
