#pragma once
// Small steps the school day's routines share: handing over, planning a walk, sitting, the director's
// way points, costumes, and the doors and bags of the shoe lockers, changing lockers and desks.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class Character;
class chair;

namespace school_day {

using ObjectRef = engine::Ref<engine::SceneObject>;

constexpr int kBathTowel = 4;  // the costume girls change under

// Writes the next state and asks the dispatcher to run it once the routine ends.
void handOver(Character& person, int state);
// What a meal at the shops or the cafe does to a person: mood, hunger, strength and health.
void mealEffect(Character& person);
// Plans toward the person's goal (or goalPos) and forgets the last walk's arrival.
void planWalk(Character& person);
void standUpAnimator(Character& person);  // "SitDown" and "SitDown2" off
void sitAt(Character& person, const engine::SceneObject& seat, const char* sitBool = "SitDown");
bool nameHas(const ObjectRef& object, const char* text);
float speedDivided(float seconds);  // seconds of game time, shortened by the game speed
// How long a change of shoes at the shoe locker, and of clothes at the changing locker, takes.
float shoeChangeTime();
float clothesChangeTime();
bool holdsEither(const Character& person, const char* a, const char* b);  // the hand's item is a or b
// The director's way point of that index; none without a director or past its points.
ObjectRef directorPoint(const Character& person, size_t index);
// The shared-spot registry's way point of that index (Main2::wayPoints); none without the registry or
// past its points.
ObjectRef wayPoint(const Character& person, size_t index);
ObjectRef clerkChair();  // the school shop's chair
// Dresses the person in the costume, eye colour kept.
void putOnCostume(Character& person, int costume);

// The shoe locker door the person changes at (door number d = no mod 8 + 1): staff at the staff
// locker, everyone else at its class's; logs once and gives none when the door is not there.
ObjectRef shoeLockerDoor(Character& person);
int shoeDoorNumber(const Character& person);  // d
bool usesStaffShoeLocker(int type);
engine::Vec3 inFrontOf(const engine::SceneObject& object);  // 0.5 m along its forward
void openShoeLockerDoor(engine::SceneObject& door, int doorNumber, bool staff);
void closeDoor(const ObjectRef& door);

// The changing-room locker: a girl's by her number, a boy's men's locker by the fixed table.
ObjectRef changingLocker(const Character& person);
void openChangingLockerDoor(const ObjectRef& locker);
ObjectRef changingLockerDoor(const ObjectRef& locker);

// Takes the own bag back from the player's hand or back and puts it on the person's back.
void wearOwnBag(Character& person);
// Parks the school bags on the own desk: the back first, then (unless backOnly) the hand.
void parkBagsOnDesk(Character& person, bool backOnly);

// The chair record on the root of a seat, none when the seat has none.
chair* chairOf(const ObjectRef& seat);
// A class's lesson flag; false for a class the director has no flag for.
bool lessonBegun(int classNo);

}  // namespace school_day
