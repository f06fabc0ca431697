#pragma once
// The staff room's chairs: one per class teacher (seats 0 to 5), then the principal's and the lecturer's.
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace staff_room {

inline constexpr int principalSeat = 6;
inline constexpr int lecturerSeat = 7;

// "/School/TeacherRoom/Chair" for seat 0, "/School/TeacherRoom/Chair (k)" for seat k.
std::string chairPath(int seat);
engine::Ref<engine::SceneObject> chair(int seat);
// The chair of class teacher k (0 to 5, counted from `Main::TeacherStartNo`); none outside the classes.
engine::Ref<engine::SceneObject> classTeacherChair(int k);

}  // namespace staff_room
