// The evening and the night at home: persons 0 to 3 in the family houses, 4 to 7 in their one-room
// flats. They pick a place by the hour and a draw, walk there, sit, sleep or stand, and pick again
// until the director's morning call switches them out; anybody else leaves the world at the door.
#include "game/schedule/home.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/clock_time.h"
#include "game/world/one_room.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr int kLastInAHouse = 3, kLastInAFlat = 7;

// Their bed-time and day places among the director's points, by person number.
struct HousePlaces {
  size_t bed, day;
};
constexpr HousePlaces kHousePlaces[] = {{6, 7}, {13, 12}, {3, 2}, {14, 15}};

// The draw, 0 to 999: below 200 the day place, below 300 the bed, then a hundred for each of the
// places everybody at home shares, and from 600 a point nearby.
constexpr int kDraws = 1000;
constexpr int kDayPlaceBelow = 200, kBedBelow = 300, kNearbyFrom = 600, kPerSharedPlace = 100;
constexpr size_t kSharedPlaces[] = {1, 20, 21};
constexpr float kNearby = 4;

float waitBetween(float least, float most) { return speedDivided(engine::Random::range(least, most)); }

void animatorBool(Character& person, const char* name, bool on) {
  if (person.anim) person.anim->setBool(name, on);
}

void standUpFromAll(Character& person) {
  standUpAnimator(person);
  animatorBool(person, "Sleep", false);
}

void toNearbyPoint(Character& person) {
  person.goal = {};
  person.goalPos = person.getEscapePos(person.transform().position(), kNearby);
}

void lieDown(Character& person, const engine::SceneObject& bed) {
  person.transform().setPositionAndRotation(bed.transform().position(), bed.transform().rotation());
  animatorBool(person, "Sleep", true);
}
}  // namespace

void chooseHomePlace(Character& person, int draw, bool night, const ObjectRef& bed, const ObjectRef& dayPlace) {
  if (night || (draw >= kDayPlaceBelow && draw < kBedBelow)) {
    standUpAnimator(person);
    if (bed) person.goal = bed;
  } else if (draw < kDayPlaceBelow) {
    animatorBool(person, "Sleep", false);
    if (dayPlace) person.goal = dayPlace;
  } else if (draw < kNearbyFrom) {
    standUpFromAll(person);
    const size_t point = kSharedPlaces[(draw - kBedBelow) / kPerSharedPlace];
    if (ObjectRef shared = directorPoint(person, point)) {
      person.goal = shared;
    } else {
      engine::log::once("home point " + std::to_string(point),
                        "home: the director has no point " + std::to_string(point) + ": a point nearby instead");
      toNearbyPoint(person);
    }
  } else {
    standUpFromAll(person);
    toNearbyPoint(person);
  }
}

engine::Routine Character::stateHome() {
  if (no >= 0 && no <= kLastInAHouse) {
    const HousePlaces& own = kHousePlaces[no];
    return stayHome(directorPoint(*this, own.bed), directorPoint(*this, own.day), false);
  }
  return stayHome({}, {}, false);
}

engine::Routine Character::stateHome2() {
  const OneRoom* flat = no >= 0 && no <= kLastInAFlat ? OneRoom::of(no) : nullptr;
  if (flat) return stayHome(flat->bed, flat->chair, true);
  return stayHome({}, {}, true);
}

engine::Routine Character::stayHome(ObjectRef bed, ObjectRef dayPlace, bool inFlat) {
  stackPoint = 0;
  if (no > kLastInAFlat) {
    goneForTheNight(*this);
    co_return;
  }
  const bool ownRows = !inFlat || (bed && dayPlace);
  if (!ownRows)
    engine::log::once("no flat " + std::to_string(no),
                      "#" + std::to_string(no) + " has no flat with a bed and a chair: only the shared places at home");
  const char* seat = inFlat ? "chair" : "sofa";

  while (true) {
    showTalkText("");
    int draw = engine::Random::range(0, kDraws);
    bool night = main && isNight(main->datetime);
    if (!ownRows) {
      night = false;
      if (draw < kBedBelow) draw = engine::Random::range(kBedBelow, kDraws);
    }
    chooseHomePlace(*this, draw, night, bed, dayPlace);
    if (isAnime("Sleep") && nameHas(goal, "bed")) {
      co_await engine::waitSeconds(waitBetween(20, 30));  // the sleeper stays in bed
      continue;
    }
    planWalk(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal2) {
      co_await engine::waitSeconds(waitBetween(1, 2));
    } else if (nameHas(goal, seat)) {
      sitAt(*this, *goal);
      co_await engine::waitSeconds(waitBetween(6, 20));
    } else if (nameHas(goal, "bed")) {
      lieDown(*this, *goal);
      co_await engine::waitSeconds(waitBetween(10, 20));
    } else {
      co_await engine::waitSeconds(waitBetween(3, 10));
    }
  }
}

engine::Routine Character::stateHoliday() {
  co_await engine::nextFrame();
  handOver(*this, st::busStop1);
}
