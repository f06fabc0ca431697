// The evening: the bag from the desk, good-bye, outdoor shoes; at night the walk home.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/one_room.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr float kBeforeLeavingMin = 2, kBeforeLeavingMax = 8;
constexpr float kPauseMin = 2, kPauseMax = 4;
constexpr float kShock = 2;  // real seconds, twice, before the tears
constexpr float kCrying = 12, kCryingExtra = 3;
constexpr float kOnlookersWithin = 10;
constexpr float kSadness = 50;
constexpr float kDetourRadius = 4;  // a stuck walk to the shoe locker tries a nearby point instead
constexpr float kHomeSoon = 10;
constexpr float kPajamas = 10;
constexpr int kPajamasCostume = 6;
// These bounds split people by number. With a home found, 0 to 3 end the evening in st::home and 4
// to 7 in st::home2. Numbers 8 to 27 only get a walk to a house door.
constexpr int kLastWithHome = 3, kLastWithFlat = 7, kLastInAHouse = 27, kFirstInAHouse = 8;

float goodbyePause() { return speedDivided(engine::Random::range(kPauseMin, kPauseMax)); }

// Turns to the living within 10 who can see the crying person, leaving out that person and
// zombies. Each is called to the spot where the crying happens.
void callOnlookers(Character& crying) {
  forEachPresentLiving([&crying](Character& c) {
    if (c.no == crying.no || kind::isZombie(c.type) || !c.lookable(crying.no, kOnlookersWithin)) return;
    c.startCall(crying.no, crying.transform().position());
    c.say("That's \ntoo bad.", "太糟糕了");
  });
}

// An even choice: draws 0 to 4999 take the first point, 5000 to 9999 the second. The result is
// empty when the scene lacks the chosen point, so the caller has to test it.
Character::ObjectRef spawnPoint() {
  return engine::find(engine::Random::range(0, 10000) < 5000 ? "/WayPoint/Spawn" : "/WayPoint/Spawn2");
}

Character::ObjectRef flatDoor(int no) {
  const OneRoom* room = OneRoom::of(no);
  return room ? room->home : Character::ObjectRef{};
}

// Sets the goal of the walk home; false when the person has no home of its own and leaves town.
bool setHomeGoal(Character& person) {
  const int n = person.no;
  person.goal = {};
  Character::ObjectRef home;
  if (n == 0) home = directorPoint(person, 9);
  else if (n == 1)
    home = directorPoint(person, 11);
  else if (n == people::player)
    home = person.home;
  else if (n == 3)
    home = directorPoint(person, 16);
  else if (n <= kLastWithFlat)
    home = flatDoor(n);
  // Only 0 to 7 are expected to have a home, so only they are logged. They then fail the house
  // test below and end up at a spawn point.
  if (n >= 0 && n <= kLastWithFlat && !home)
    engine::log::once("home " + std::to_string(n), "#" + std::to_string(n) + " has no home in the scene: leaves town");
  if (home) {
    person.goal = home;
    return true;
  }
  // The houses are counted from person 8: number 8 takes myHome[0] and number 27 myHome[19]. The
  // target is a point on the ground, one unit ahead of the house and four to its left. The result
  // is still false, because the person does not live on inside but is taken out of the world at
  // the door.
  if (n >= kFirstInAHouse && n <= kLastInAHouse && person.main) {
    const auto& houses = person.main->myHome;
    const size_t k = n - kFirstInAHouse;
    if (k < houses.size() && houses[k]) {
      const engine::Transform& h = houses[k]->transform();
      engine::Vec3 door = h.position() + h.forward() - h.right() * 4.0f;
      door.y = 0;
      person.goalPos = door;
      return false;
    }
  }
  // Last resort: without a spawn point the goal is the person's own position, so the walk still
  // has a target and goalPos holds no leftover from an earlier one.
  if (auto spawn = spawnPoint()) person.goal = spawn;
  else
    person.goalPos = person.transform().position();
  return false;
}

// Lets go of the item only if it is a bag; anything else stays in the hand. The bag is unparented
// and handed to physics first, and the slot is emptied last because the bag is reached through it.
void putBagDown(Character& person) {
  if (!Main::isBag(person.holdItem2.get())) return;
  engine::SceneObject& bag = *person.holdItem2;
  bag.transform().setParent(nullptr, true);
  if (auto* rb = bag.getComponent<engine::RigidBody>()) rb->setKinematic(false);
  person.holdItem2 = {};
  person.isItemHave2 = -1;
}
}  // namespace

// With nobody near it returns at once, without the pause. Otherwise it lasts until the greeting
// animation is over plus 2 to 4 seconds, shortened by the game speed.
engine::Routine Character::sayGoodbyeToNearest() {
  const int nearest = GetNearest();
  if (!Main::personAt(nearest)) co_return;
  LookAtNow(nearest);
  say("Good bye", "再见");
  if (anim) anim->setTrigger("Greet2");
  co_await startRoutine(waitWhileAnime("Greet2"));
  co_await engine::waitSeconds(goodbyePause());
}

engine::Routine Character::stateGotoGate2() {
  co_await engine::waitSeconds(speedDivided(engine::Random::range(kBeforeLeavingMin, kBeforeLeavingMax)));
  goal = {};

  // Only a student with both hands empty goes back to the desk; all others go straight on to the
  // shoes.
  if (type == kind::student && !holdItem && !holdItem2) {
    goal = getMyDesk(no);
    goalNo = -1;
    planWalk(*this);
    // A stuck walk is planned again until the desk is reached, so what follows can count on
    // standing there.
    while (!isGoal) {
      if (isGoal2) planWalk(*this);
      co_await engine::nextFrame();
    }
    // The missing bag costs two shocks of 2 seconds, then 12 seconds divided by the game speed
    // plus a fixed 3. The wait flag and the APPREHENDED pose are both set for the crying and both
    // have to be taken back after it.
    if (!myBag && no != people::player) {
      say("My bag \nis gone!", "我的包不见了！");
      co_await engine::waitSeconds(kShock);
      if (anim) anim->setBool("APPREHENDED", true);
      wait = true;
      co_await engine::waitSeconds(kShock);
      // Started but not awaited, so the tears run alongside the onlookers' reaction and the long
      // wait below.
      startRoutine(EmotionMarkMoving("Namida", no));
      callOnlookers(*this);
      co_await engine::waitSeconds(speedDivided(kCrying) + kCryingExtra);
      wait = false;
      if (anim) anim->setBool("APPREHENDED", false);
      emotion -= kSadness;
      pointText("-50情绪", engine::Vec4(0, 0, 1, 1));
    } else if (myBag && !holdItem2 && no != people::player) {
      wearOwnBag(*this);
    }
    co_await startRoutine(sayGoodbyeToNearest());
  }

  if (shoes == 1) {
    goal = {};
    goalNo = -1;
    ObjectRef door;
    bool canChange = true;
    if (type == kind::clerk) {
      if (auto seat = clerkChair()) goalPos = seat->transform().position();
    } else if ((door = shoeLockerDoor(*this))) {
      goalPos = inFrontOf(*door);
    } else {
      // Nowhere to change: counted as changed, or the evening check would send it back all night.
      canChange = false;
      shoes = 0;
    }
    if (canChange) {
      planWalk(*this);
      standUpAnimator(*this);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      // One detour only: the second walk may end by arriving or by getting stuck, and the routine
      // goes on either way.
      if (isGoal2) {
        goal = {};
        goalPos = getEscapePos(kDetourRadius);
        planWalk(*this);
        while (!isGoal && !isGoal2) co_await engine::nextFrame();
      }
      personalSpace();
      if (door && (type == kind::student || usesStaffShoeLocker(type))) {
        LookAtNow(door.get());
        openShoeLockerDoor(*door, shoeDoorNumber(*this), type != kind::student);
        // The door stays open for the length of the change, and shoes becomes 0 only after this
        // wait.
        co_await engine::waitSeconds(shoeChangeTime());
        closeDoor(door);
        say("Shoes change", "更换室内鞋");
        shoes = 0;
      }
    }
  }
  co_await engine::waitSeconds(goodbyePause());

  co_await startRoutine(sayGoodbyeToNearest());
  handOver(*this, st::freetime);
}

engine::Routine Character::stateAfterSchool() {
  // Tested before anything is written, so those handed over keep their mood, needs and state as
  // they were.
  if (type > kind::lastTimetabled) {
    handOver(*this, st::freetime);
    co_return;
  }
  stackPoint = 0;
  urine = 0;
  emotion += 10;
  co_await startRoutine(sayGoodbyeToNearest());

  state = st::afterSchool;
  // The answer is kept for the end of the routine, where it decides between living on at home and
  // leaving the world.
  const bool hasHome = setHomeGoal(*this);
  goalNo = -1;
  while (true) {
    calcPath();
    standUpAnimator(*this);
    while (isAnime("SitDown")) co_await engine::nextFrame();
    // Both flags are cleared after the path is computed and the person has stood up; a value left
    // from the previous walk would end the loop below at once.
    isGoal = false;
    isGoal2 = false;
    while (!isGoal && !isGoal2) {
      if (glm::distance(transform().position(), goalPos) < kHomeSoon) say("my home soon", "快到家了");
      co_await engine::nextFrame();
    }
    if (isGoal) break;
    // Getting stuck leads to a pause and a new path to the same goal, as often as needed; only
    // arrival leaves the outer loop.
    co_await engine::waitSeconds(goodbyePause());
  }

  say("I'm home.", "我回来了");
  if (type == kind::student) putBagDown(*this);
  if (sex == 0) {
    putOnCostume(*this, kPajamasCostume);
    say("I change to the pajamas", "换上睡衣");
    co_await engine::waitSeconds(speedDivided(kPajamas));
  }
  // Person 2 with a home goes to st::home and person 5 to st::home2. Person 12 has walked to a
  // house door, but hasHome is false, so it is gone until later, like anyone sent to a spawn
  // point.
  if (hasHome && no <= kLastWithHome) {
    handOver(*this, st::home);
  } else if (hasHome && no <= kLastWithFlat) {
    handOver(*this, st::home2);
  } else {
    goneForTheNight(*this);
  }
}
