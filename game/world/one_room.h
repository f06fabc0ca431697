#pragma once
// OneRoom: the flat of a student who lives alone (persons 0 to 7), "/OneRooms/OneRoomM" + n,
// "/OneRooms/OneRoomL" + n or "/OneRooms/OneRoomR" + n, and its places.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class OneRoom : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> home;  // where the student starts the day and comes back to
  engine::Ref<engine::SceneObject> chair, bed, toilet;

  // Person n's flat, looked up in that order; null when n has none.
  static OneRoom* of(int n);
};
