/*
 * Turns a seat number into a scene path and looks the object up afresh on each call, with a class
 * teacher's number range-checked before the lookup.
 */
#include "game/person/staff_room.h"

#include "engine/scene/scene.h"
#include "game/director/main.h"

namespace staff_room {

std::string chairPath(int seat) {
  const std::string chair = "/School/TeacherRoom/Chair";
  return seat == 0 ? chair : chair + " (" + std::to_string(seat) + ")";
}

engine::Ref<engine::SceneObject> chair(int seat) { return engine::find(chairPath(seat)); }

engine::Ref<engine::SceneObject> classTeacherChair(int k) {
  return k >= 0 && k < Main::classMax ? chair(k) : engine::Ref<engine::SceneObject>();
}

}  // namespace staff_room
