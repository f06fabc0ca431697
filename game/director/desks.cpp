// Where each person sits: students at their classroom chairs, class teachers at their rooms' teacher
// desks, the staff at fixed seats; and the movable chairs and desks built at those seats.
#include <string>

#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/vocab/kinds.h"

// Seats are chosen by type first, so a clerk gets the shop chair whatever the number. Everyone
// else falls through to the number: from TeacherStartNo up it names a room's teacher desk,
// otherwise it indexes studentChair. Callers must handle null, since a number outside both ranges
// has no seat.
engine::Ref<engine::SceneObject> Main::getMyDesk(int no) {
  if (const Character* c = personAt(no)) {
    switch (c->type) {
      case kind::clerk: return engine::find("/School/shopChair");
      case kind::principal: return staff_room::chair(staff_room::principalSeat);
      case kind::nurse: return engine::find("/WayPoint/nurse");
      case kind::lecturer: return staff_room::chair(staff_room::lecturerSeat);
      default: break;
    }
  }
  // TeacherStartNo itself gives k = 0 and the unnumbered ClassRoom; TeacherStartNo + 2 gives
  // "/School/ClassRoom (2)/Teacher".
  const int k = no - TeacherStartNo;
  if (k >= 0 && k < classMax)
    return engine::find(k == 0 ? "/School/ClassRoom/Teacher" : "/School/ClassRoom (" + std::to_string(k) + ")/Teacher");
  if (no >= 0 && no < static_cast<int>(studentChair.size())) return studentChair[no];
  return nullptr;
}

// Both pieces start as children of the anchor, so the offsets below are measured from the seat;
// they must be set before the pieces are detached.
void Main::SetDeskChair(engine::SceneObject* anchor, int no) {
  if (!anchor) return;
  engine::Transform& at = anchor->transform();
  auto chair = engine::Templates::create("Chair", engine::Vec3(0), engine::kIdentity, anchor);
  auto desk = engine::Templates::create("desk02", engine::Vec3(0), engine::kIdentity, anchor);
  removeCloneSuffix(chair.get());
  removeCloneSuffix(desk.get());
  if (chair) {
    chair->transform().setRotation(at.rotation());
    chair->transform().setLocalPosition(engine::Vec3(0, 0, -1.4f));
    chair->transform().setLocalScale(engine::Vec3(5));
  }
  if (desk) {
    desk->transform().setRotation(at.rotation());
    desk->transform().setLocalPosition(engine::Vec3(0, 0.02f, -0.5f));
    desk->transform().setLocalScale(engine::Vec3(5));
    desk->transform().setParent(nullptr, true);
  }
  if (chair) {
    // The chair has to leave the anchor before the anchor becomes its child, or each would be the
    // other's parent.
    chair->transform().setParent(nullptr, true);
    // The registered anchor now follows the chair wherever it is pushed.
    at.setParent(&chair->transform(), true);
  }
  // With no such person the furniture still stands; it is just not recorded for anyone.
  if (Character* c = personAt(no)) {
    c->myChair = chair;
    c->myDesk = desk;
  }
}

// Unlike a student's desk, this one stays a child of the anchor and is not recorded on the
// teacher.
void Main::SetTeacherDesk(engine::SceneObject* anchor) {
  if (!anchor) return;
  auto desk = engine::Templates::create("desk01", engine::Vec3(0), engine::kIdentity, anchor);
  if (!desk) return;
  desk->transform().setRotation(anchor->transform().rotation());
  desk->transform().setLocalPosition(engine::Vec3(0.32f, 0, 2.22f));
  desk->transform().setLocalScale(engine::Vec3(5));
  removeCloneSuffix(desk.get());
}
