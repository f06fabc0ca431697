// The morning: from home to the shoe lockers, into indoor shoes, then to the own seat.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

using namespace school_day;

namespace {
constexpr float kStuckAtGate = 1;  // real seconds before a stuck walk to the locker is planned again
// The first is scaled by the game speed, the second added unscaled, so a retry keeps a real pause
// however fast the game runs.
constexpr float kStuckToSeat = 3, kStuckToSeatExtra = 1;
constexpr float kAfterGreeting = 3;
constexpr float kSettleMin = 3, kSettleMax = 6;

// Where each person sits in the morning; none keeps the goal it was given.
Character::ObjectRef morningSeat(Character& person) {
  switch (person.type) {
    case kind::clerk: return clerkChair();
    case kind::principal: return staff_room::chair(staff_room::principalSeat);
    case kind::nurse: return engine::find("/WayPoint/nurse");
    case kind::lecturer: return staff_room::chair(staff_room::lecturerSeat);
    case kind::student: return person.getMyDesk(person.no);
    default: break;
  }
  // Kinds without a case above, class teachers among them, are seated by number: TeacherStartNo +
  // 2 gets staff chair 2. Outside 0 to classMax - 1 the old goal stays.
  const int k = person.no - Main::TeacherStartNo;
  if (k >= 0 && k < Main::classMax) return staff_room::chair(k);
  return person.goal;
}

// Runs once, when the principal reaches the seat: class teachers and lecturers still walking at
// that moment are left out.
void staffGreetPrincipal() {
  forEachPresentLiving([](Character& c) {
    if (!c.isGoal || (c.type != kind::classTeacher && c.type != kind::lecturer)) return;
    if (c.anim) c.anim->setTrigger("Greet");
    c.say("Good morning\nPrincipal", "早上好!校长先生");
  });
}
}  // namespace

engine::Routine Character::stateGotoGate() {
  if (type > kind::lastTimetabled) {
    handOver(*this, st::freetime);
    co_return;
  }
  // Comes before the shoe test, so a student already in indoor shoes is still given the bag.
  if (type == kind::student && no != people::player) {
    if (!myBag) say("My bag \nis gone!", "我的包不见了！");
    else if (!holdItem2)
      wearOwnBag(*this);
  }
  if (shoes != 0) {
    handOver(*this, st::gotoSchool);
    co_return;
  }
  goal = {};
  goalNo = -1;
  if (type == kind::clerk) {
    if (auto seat = clerkChair()) goalPos = seat->transform().position();
    handOver(*this, st::gotoSchool);
    co_return;
  }

  const ObjectRef door = shoeLockerDoor(*this);
  if (!door) {  // nowhere to change: on to the seat as one who needs no change
    handOver(*this, st::gotoSchool);
    co_return;
  }
  engine::Vec3 target = inFrontOf(*door);
  // Aims the walk at ground level, whatever the height of the locker door.
  target.y = 0;
  goalPos = target;
  planWalk(*this);
  standUpAnimator(*this);
  // There is no limit on retries. Both branches must wait, or the loop would never give the frame
  // back.
  while (!isGoal) {
    if (isGoal2) {
      co_await engine::waitSeconds(kStuckAtGate);
      goalPos = target;
      planWalk(*this);
      standUpAnimator(*this);
    } else {
      co_await engine::nextFrame();
    }
  }

  personalSpace();
  // Depends on the order of the kind numbers; a kind outside this range goes on with shoes still
  // 0.
  if (type >= kind::student && type <= kind::lecturer) {
    LookAtNow(door.get());
    openShoeLockerDoor(*door, shoeDoorNumber(*this), type != kind::student);
    co_await engine::waitSeconds(shoeChangeTime());
    closeDoor(door);
    say("I changed \nmy shoes", "我换了鞋子");
    // Set only after the change is done, so a routine cut short earlier starts the change anew
    // when entered again.
    shoes = 1;
  }
  handOver(*this, st::gotoSchool);
}

engine::Routine Character::stateGotoSchool() {
  if (type > kind::lastTimetabled) {
    handOver(*this, st::freetime);
    co_return;
  }
  state = st::gotoSchool;
  while (true) {
    // Asked for again on each attempt, so a retry goes to the seat that holds by then.
    goal = morningSeat(*this);
    goalNo = -1;
    planWalk(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal) break;
    co_await engine::waitSeconds(speedDivided(kStuckToSeat) + kStuckToSeatExtra);
  }

  if (type == kind::principal) staffGreetPrincipal();
  if (type == kind::student) parkBagsOnDesk(*this, false);

  const int nearest = GetNearest();
  // With nobody at that number the whole greeting is skipped, its waits included.
  if (const Character* other = Main::personAt(nearest)) {
    LookAtNow(nearest);
    LookAtMe(nearest);
    // The same string is the trigger and the animation waited for below, so both names must match.
    // Teachers get "Greet"; others get "Greet2" about half the time.
    std::string greeting = "Greet";
    if (!isTeacher(other->type)) {
      say("Good morning", "早上好");
      if (engine::Random::range(0, 10000) < 5000) greeting = "Greet2";
    } else {
      say("Good morning", "早上好。");
    }
    if (anim) anim->setTrigger(greeting);
    co_await startRoutine(waitWhileAnime(greeting));
    co_await engine::waitSeconds(speedDivided(kAfterGreeting));
  }

  // isGoal is tested again because frames pass during the greeting. A goal such as the nurse's way
  // point has no "Chair" in its name, so that person stays standing.
  if (isGoal && nameHas(goal, "Chair")) {
    sitAt(*this, *goal);
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kSettleMin, kSettleMax)));
    co_await startRoutine(stateGetItemFromDesk());
  }
  while (isCommunicate) co_await engine::nextFrame();
  handOver(*this, st::freetime);
}

// Returns after one frame if the animation never starts, so a missing animator cannot hold the
// caller.
engine::Routine Character::waitWhileAnime(std::string name) {
  co_await engine::nextFrame();  // the animator takes a trigger at the end of the frame
  while (isAnime(name)) co_await engine::nextFrame();
}
