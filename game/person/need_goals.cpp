// Strong needs turn into goals: the accident, the toilet, a chat, complaints and food.
// Runs in the slow tick; a true result ends the frame step.
#include <initializer_list>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/bladder.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kComplaintRange = 15;  // metres from the camera
constexpr float kHungryComplaint = 75;
constexpr float kTiredComplaint = 15;
constexpr float kBurstingComplaint = 75;
constexpr float kFoodNeed = 80;
constexpr int kFoodPrice = 120;
constexpr float kTownShopFrom = at(18);  // from 18:00 the hungry go to the town shop, not the school's
constexpr int kShopDrawMax = 10000;
// The draw reaches up to 10000, so about half the hungry go to a shop and the rest to the cafe.
constexpr int kShopDrawLimit = 4999;  // draws up to this go to a shop

using st = Character::st;

bool isOneOf(int state, std::initializer_list<int> states) {
  for (int s : states)
    if (state == s) return true;
  return false;
}

// A range test: a state whose number is placed between escape and gotoCapture joins this group and
// is shut out of every goal below.
bool fleeingOrHandling(int state) { return state >= st::escape && state <= st::gotoCapture; }

}  // namespace

// Works through the needs in a fixed order. The accident, the toilet and the vuruzu's shopping
// return true; starting to eat and the ordinary shop or cafe choice return false, even though the
// latter has already set a new state.
bool Character::needsToGoals() {
  if (urine >= bladder::accident && kind::isHuman(type) && !wait && !fleeingOrHandling(state)) {
    startRoutine(statePee());
    return true;
  }

  const bool femaleSeeker = sex == 0 && (kind::isSchool(type) || type == kind::badGirl);
  // States already bound for a toilet are left out, otherwise each call would plan the same trip
  // again and repeat the line.
  if (urine >= bladder::toiletNeed && !fleeingOrHandling(state) &&
      !isOneOf(state, {st::actToilet, st::mensToilet, st::mobile}) && (femaleSeeker || sex == 1)) {
    // getMyClassNo() counts from 1 and startStudy from 0: person 0 is in class 1 and reads entry
    // 0. The bounds are tested before the entry is read.
    const int classNo = getMyClassNo(no) - 1;
    const bool lessonBegun = type == kind::student && state == st::gotoClassRoom && classNo >= 0 &&
                             classNo < static_cast<int>(Main::startStudy.size()) && Main::startStudy[classNo];
    showTalkText(lessonBegun ? Main::pickText("Teacher\nI'm going\n to the restroom.", "老师\n我去\n一下厕所")
                             : Main::pickText("I have to pee\nreally bad!", "去厕所吧"));
    if (sex == 0) {
      state = st::actToilet;
      goal = toilet03;
    } else {
      state = st::mensToilet;
    }
    newGoal();
    return true;
  }

  // A chat does not end the call; complaints and food are still looked at afterwards.
  if (timer2 <= 0 && !fleeingOrHandling(state) && !isOneOf(state, {st::gotoClassRoom, st::actToilet, st::mensToilet}))
    talkNearest();

  const bool computerDriven = no != playerNo || Main::Auto;
  if (computerDriven && distCamera <= kComplaintRange && !isCommunicate) {
    // Mood drops at each call here, and the cry does not wait for an empty bubble as the
    // complaints below do.
    if (isBarabara >= 1) {
      emotion -= engine::Time::frameTime();
      say("Ouch!", "好痛");
    } else if (!fukidasi || fukidasi->text().empty()) {
      const bool bursting =
          ((sex == 0 && state != st::actToilet) || (sex == 1 && state != st::mensToilet)) && urine > kBurstingComplaint;
      // One complaint at a time, hunger first: with hungry at 80 and power at 10 only the hunger
      // is voiced.
      if (hungry > kHungryComplaint) say("I'm hungry.", "好饿啊");
      else if (power < kTiredComplaint)
        say("I'm tired.", "好累");
      else if (bursting)
        say("I'm bursting!", "想去厕所");
    }
  }

  // Between 75 and 80 a person only complains; from 80 it looks for food, unless it is already on
  // the way to some.
  if (hungry < kFoodNeed || fleeingOrHandling(state) ||
      isOneOf(state, {st::gotoShop, st::actToilet, st::gotoShop2, st::cafe, st::mensToilet, st::mobile}))
    return false;
  if (isFoods(holdItem.get())) {
    startRoutine(eatFood());
    return false;
  }
  // Applies to both shops and the cafe: 119 is too little, 120 is enough.
  if (money < kFoodPrice) return false;
  if (type == kind::vuruzu) {
    state = st::gotoShop2;
    goal = engine::find("/WayPoint/shop2");
    newGoal();
    return true;
  }
  const int draw = engine::Random::range(0, kShopDrawMax);
  // Without a director the time counts as 0, which is before 18:00.
  const float now = main ? main->datetime : 0;
  const Character* clerk = Main::personAt(Main::shopperNo);
  if (now >= kTownShopFrom && draw <= kShopDrawLimit) {
    state = st::gotoShop2;
    // The school shop needs a living clerk. A draw of 3000 at 17:00 with the clerk dead leads to
    // the cafe, while at 19:00 the same draw leads to the town shop whatever the clerk's fate.
    goal = engine::find("/WayPoint/shop2");
  } else if (now < kTownShopFrom && draw <= kShopDrawLimit && clerk && !clerk->isDead) {
    state = st::gotoShop;
    goal = engine::find("/School/shop2");
  } else {
    cafeType = -1;
    state = st::cafe;
  }
  newGoal();
  return false;
}
