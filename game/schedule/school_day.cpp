/*
 * Small steps shared by the routines of a school day: switching state, walking and sitting, meals,
 * costumes, lockers and bags. The functions keep no state of their own but write straight into the
 * person or the scene objects. Lookups return an empty reference when the scene lacks the object;
 * changingLockerDoor and closeDoor accept one, so a routine can chain them without testing in
 * between.
 */
#include "game/schedule/school_day.h"

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/items/bags.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/chair.h"

namespace school_day {

namespace {
constexpr float kInFront = 0.5f;
constexpr float kShoeChange = 10, kShoeChangeExtra = 0.5f;  // game seconds, then real ones
constexpr float kClothesChange = 5, kClothesChangeExtra = 1;
constexpr int kShoeDoors = 8;
constexpr int kStaffShoeLocker = 8;

struct BagOnDesk {
  const char* name;
  engine::Vec3 position;
  engine::Vec3 euler;
};
// Each kind of bag lies on the desk top its own way.
const BagOnDesk kBagsOnDesk[] = {
    {"bag", {0.39f, 0.055f, 0.0018f}, {0, 90, 0}},
    {"bag2", {0.3168f, 0.2237f, 0.004f}, {-86.1f, 92.26f, -90.85f}},
    {"bag3", {0.368f, 0.379f, 0.004f}, {-86.1f, 92.26f, -90.85f}},
};

int mensLockerNumber(int no) {
  switch (no) {
    case people::player: return 1;
    case 7: return 2;
    case 14: return 3;
    case 22: return 4;
    case 30: return 5;
    case 45: return 6;
    default: return 7;  // every other boy shares the last one
  }
}
}  // namespace

// Starts nothing itself: it stores the state and raises the flag, so a routine should end right
// after calling it.
void handOver(Character& person, int state) {
  person.state = state;
  person.newGoalTanomu = true;
}

// Hunger stops at 0, power at 100 and hp at the person's own maximum: hungry 30 becomes 0, power
// 85 becomes 100. Emotion has no cap here.
void mealEffect(Character& person) {
  person.emotion += 30;
  person.hungry = std::max(0.f, person.hungry - 50);
  person.pointText("-50饥饿值", engine::Vec4(1, 1, 1, 1));
  person.power = std::min(100.f, person.power + 30);
  person.hp = std::min(person.hpMax, person.hp + 30);
}

// Set the goal fields before the call. Both arrival flags are false afterwards; left true from the
// previous walk, they would end a loop waiting for isGoal at once.
void planWalk(Character& person) {
  person.calcPath();
  person.isGoal = false;
  person.isGoal2 = false;
}

// Clears only these two bools, so a pose that sitAt started with another one would outlast it;
// isSitdown is left as it is.
void standUpAnimator(Character& person) {
  if (!person.anim) return;
  person.anim->setBool("SitDown", false);
  person.anim->setBool("SitDown2", false);
}

void sitAt(Character& person, const engine::SceneObject& seat, const char* sitBool) {
  person.transform().setPositionAndRotation(seat.transform().position(), seat.transform().rotation());
  if (person.anim) person.anim->setBool(sitBool, true);
  person.isSitdown = true;
}

bool nameHas(const ObjectRef& object, const char* text) {
  return object && object->name().find(text) != std::string::npos;
}

// With speed4 at 2 a shoe change takes 10 / 2 + 0.5 = 5.5 seconds: a faster game does not shorten
// the extra part.
float speedDivided(float seconds) { return seconds / Main::speed4; }

float shoeChangeTime() { return speedDivided(kShoeChange) + kShoeChangeExtra; }

float clothesChangeTime() { return speedDivided(kClothesChange) + kClothesChangeExtra; }

bool holdsEither(const Character& person, const char* a, const char* b) {
  return person.holdItem && (person.holdItem->name() == a || person.holdItem->name() == b);
}

ObjectRef directorPoint(const Character& person, size_t index) {
  const Main* m = person.main.get();
  return m && index < m->points.size() ? m->points[index] : ObjectRef();
}

// An index past the end gives an empty reference, and so does a negative one, which converts to a
// huge size_t.
ObjectRef wayPoint(const Character& person, size_t index) {
  const Main2* spots = person.main2.get();
  return spots && index < spots->wayPoints.size() ? spots->wayPoints[index] : ObjectRef();
}

ObjectRef clerkChair() { return engine::find("/School/shopChair"); }

void putOnCostume(Character& person, int costume) {
  person.cosNo = costume;
  if (person.main) person.main->costumeEyeChange(person.no, costume, person.eyeColor, 0);
}

bool usesStaffShoeLocker(int type) { return kind::isStaff(type) && type != kind::clerk; }

// Doors run from 1 to 8: no 7 gets door 8 and no 8 gets door 1 again, so numbers eight apart share
// a door within one locker.
int shoeDoorNumber(const Character& person) { return person.no % kShoeDoors + 1; }

ObjectRef shoeLockerDoor(Character& person) {
  const int d = shoeDoorNumber(person);
  const int locker = usesStaffShoeLocker(person.type) ? kStaffShoeLocker : person.getMyClassNo(person.no) - 1;
  ObjectRef door =
      engine::find("/SCHOOL_ALL/SCHOOL_EQUIP/shoesLocker (" + std::to_string(locker) + ")/door" + std::to_string(d));
  if (!door)
    engine::log::once("shoe door " + std::to_string(person.no), "#" + std::to_string(person.no) + "ob is null");
  return door;
}

engine::Vec3 inFrontOf(const engine::SceneObject& object) {
  return object.transform().position() + object.transform().forward() * kInFront;
}

void openShoeLockerDoor(engine::SceneObject& door, int doorNumber, bool staff) {
  engine::Vec3 open;
  // Doors 5 to 8 repeat the offsets of 1 to 4: door 6 gives 5 % 4 = 1, like door 2.
  switch ((doorNumber - 1) % 4) {
    case 0: open = {0.5f, 0, -0.1f}; break;
    case 1: open = {0.203f, 0, 0.196f}; break;
    case 2: open = {-0.13f, 0, staff ? 0.47f : 0.48f}; break;
    default: open = {-0.414f, 0, 0.8f}; break;
  }
  door.transform().setLocalRotation(engine::euler(0, -90, 0));
  door.transform().setLocalPosition(open);
}

void closeDoor(const ObjectRef& door) {
  if (!door) return;
  door->transform().setLocalPosition(engine::Vec3(0));
  door->transform().setLocalRotation(engine::kIdentity);
}

ObjectRef changingLocker(const Character& person) {
  const std::string path = person.sex == 0
                               ? "/SCHOOL_ALL/lockers/locker" + std::to_string(person.no + 1)
                               : "/SCHOOL_ALL/Menslockers/locker" + std::to_string(mensLockerNumber(person.no));
  ObjectRef locker = engine::find(path);
  if (!locker) engine::log::once("locker " + path, "#" + std::to_string(person.no) + " has no locker " + path);
  return locker;
}

ObjectRef changingLockerDoor(const ObjectRef& locker) {
  return locker ? ObjectRef(locker->child("door")) : ObjectRef();
}

void openChangingLockerDoor(const ObjectRef& locker) {
  const ObjectRef door = changingLockerDoor(locker);
  if (!door) return;
  door->transform().setLocalRotation(engine::euler(0, 90, 0));
  door->transform().setLocalPosition(engine::Vec3(0.015f, 0, 0.523f));
}

// The player may be holding this bag, so that slot is emptied before the bag goes on its owner's
// back. Testing the slot first keeps an empty one from matching a person without a bag.
void wearOwnBag(Character& person) {
  if (Character* p = Main::personAt(people::player)) {
    if (p->holdItem && p->holdItem == person.myBag) {
      p->holdItem = {};
      p->isItemHave = -1;
    }
    if (p->holdItem2 && p->holdItem2 == person.myBag) {
      p->holdItem2 = {};
      p->isItemHave2 = -1;
    }
  }
  carryOnTheBack(person, person.myBag);
}

void parkBagsOnDesk(Character& person, bool backOnly) {
  if (!person.myDesk) return;
  for (const BagOnDesk& bag : kBagsOnDesk) {
    // The pairs hold pointers, so emptying a slot below changes the person; a held thing of
    // another name stays where it is.
    for (auto [slot, number] :
         {std::pair{&person.holdItem2, &person.isItemHave2}, std::pair{&person.holdItem, &person.isItemHave}}) {
      if (backOnly && slot == &person.holdItem) continue;
      if (!*slot || (*slot)->name() != bag.name) continue;
      engine::Transform& t = (*slot)->transform();
      // Parent first: the local pose set next is measured from the desk.
      t.setParent(&person.myDesk->transform(), false);
      t.setLocalPosition(bag.position);
      t.setLocalRotation(engine::euler(bag.euler));
      *slot = {};
      *number = -1;
    }
  }
}

// Looks on the root object, so any part of a chair will do as the seat.
chair* chairOf(const ObjectRef& seat) { return seat ? seat->root()->getComponent<chair>() : nullptr; }

// Class 1 reads entry 0; a number below 1 or past the list counts as not begun.
bool lessonBegun(int classNo) {
  return classNo >= 1 && classNo <= static_cast<int>(Main::startStudy.size()) && Main::startStudy[classNo - 1];
}

}  // namespace school_day
