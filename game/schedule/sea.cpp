// A day at the beach: into a swimsuit, then strolls, rests, baths, naps, visits to the lover and now
// and then a sea chair, without end; the evening timetable and the night return take the person home.
#include "game/schedule/sea.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {

constexpr int kMale = 1;
constexpr int kMensSwimsuit = 1, kStaffSwimsuit = 34;
// The girls' swimsuits: the school one, or one of the others (never the staff's).
constexpr int kSchoolSwimsuit = 3, kFirstGirlsSwimsuit = 32, kLastGirlsSwimsuit = 34, kInsteadOfStaffs = 35;
constexpr int kSchoolSwimsuitBelow = 4000;  // of 10000
constexpr int kModelInOwnSwimsuit = 1;      // wears the first of the others always

constexpr float kArriveSlowest = 2.6f, kArriveFastest = 3.2f;
constexpr float kSettleSlowest = 2, kSettleFastest = 3;
constexpr float kStrollSlowest = 1, kStrollFastest = 2.5f;
constexpr float kStrollReach = 5;

// The main loop's draw of 10000: each activity takes the draws below its bound that the ones before
// have left, the lover those up to kLoverUpTo when there is one, the chairs those above kChairAbove.
constexpr int kDraws = 10000;
constexpr int kLoverUpTo = 3499, kStandBelow = 1000, kKneelBelow = 1500, kBatheBelow = 2000, kNapBelow = 2500,
              kSleepBelow = 3000, kChairAbove = 8999;
constexpr int kGreetDraws = 1000, kGreetBelow = 300;
constexpr float kStandMin = 5, kStandMax = 30;
constexpr float kRestMin = 30, kRestMax = 60;  // kneeling, bathing, napping, sleeping
constexpr float kVisitMin = 3, kVisitMax = 15;

float drawnWait(float least, float most) { return speedDivided(engine::Random::range(least, most)); }

void setAnimSpeed(Character& c, float v) {
  if (c.anim) c.anim->setFloat("speed", v);
}

bool loverOnBeach(const Character& c) {
  const Character* lover = Main::personAt(c.lover);
  return lover && sea::onBeach(*lover);
}

}  // namespace

namespace sea {

bool onBeach(const Character& person) { return person.transform().position().z <= kBeachLine; }

int swimsuit(const Character& person) {
  if (!kind::isSchool(person.type)) return -1;
  if (person.sex == kMale) return kMensSwimsuit;
  if (person.type != kind::student) return kStaffSwimsuit;
  if (person.model == kModelInOwnSwimsuit) return kFirstGirlsSwimsuit;
  if (engine::Random::range(0, kDraws) < kSchoolSwimsuitBelow) return kSchoolSwimsuit;
  const int suit = engine::Random::range(kFirstGirlsSwimsuit, kLastGirlsSwimsuit + 1);
  return suit == kStaffSwimsuit ? kInsteadOfStaffs : suit;
}

}  // namespace sea

engine::Routine Character::stateSea() {
  const ObjectRef beach = wayPoint(*this, sea::kBeachPoint);
  if (!beach) {
    engine::log::once("no beach", "the sea outing has no beach way point: people stay where they are");
    co_return;
  }
  say("I'll go to\nsea.", "去海边");
  speed = engine::Random::range(kArriveSlowest, kArriveFastest);
  co_await startRoutine(gotoPosBias(beach->transform().position()));

  personalSpace();
  if (const int suit = sea::swimsuit(*this); suit >= 0) {
    say("I changed to swimware", "换上泳衣");
    putOnCostume(*this, suit);
  }
  dropBag();
  speed = engine::Random::range(kSettleSlowest, kSettleFastest);
  co_await startRoutine(gotoPos(getEscapePos(kStrollReach)));

  while (true) {
    const int c = engine::Random::range(0, kDraws);
    speed = engine::Random::range(kStrollSlowest, kStrollFastest);
    if (anim) anim->setBool("Swim", false);

    if (!sea::onBeach(*this)) {
      co_await startRoutine(gotoPos(beach->transform().position()));
    } else if (c <= kLoverUpTo && loverOnBeach(*this)) {
      co_await startRoutine(visitLoverAtSea());
    } else if (c < kStandBelow) {
      showTalkText("");
      setAnimSpeed(*this, 0);
      wait = true;
      co_await engine::waitSeconds(drawnWait(kStandMin, kStandMax));
      wait = false;
    } else if (c < kKneelBelow) {
      showTalkText("");
      isSitdown = true;
      setAnimSpeed(*this, 0);
      if (anim) anim->crossFade("Seiza", 0);
      wait = true;
      co_await engine::waitSeconds(drawnWait(kRestMin, kRestMax));
      if (anim) anim->crossFade("idle", 0);
      isSitdown = wait = false;
    } else if (c < kBatheBelow) {
      showTalkText("");
      isSitdown = true;
      if (anim) anim->setBool("Bath", true);
      wait = true;
      co_await engine::waitSeconds(drawnWait(kRestMin, kRestMax));
      if (anim) anim->setBool("Bath", false);
      isSitdown = wait = false;
    } else if (c < kNapBelow) {
      showTalkText("");
      isSleep = true;
      setAnimSpeed(*this, 0);
      if (anim) anim->crossFade("Sleep2", 0);
      wait = true;
      co_await engine::waitSeconds(drawnWait(kRestMin, kRestMax));
      if (anim) anim->crossFade("idle", 0);
      isSleep = wait = false;
    } else if (c < kSleepBelow) {
      showTalkText("");
      isSleep = true;
      if (anim) anim->setBool("Sleep", true);
      wait = true;
      co_await engine::waitSeconds(drawnWait(kRestMin, kRestMax));
      if (anim) anim->setBool("Sleep", false);
      isSleep = wait = false;
    } else if (c > kChairAbove && type == kind::student) {
      // With every chair taken the draw is made again at once, so nobody walks to a taken chair.
      if (seaChairFree()) co_await startRoutine(takeSeaChair());
    } else {
      co_await startRoutine(gotoPos(getEscapePos(kStrollReach)));
    }
  }
}

engine::Routine Character::visitLoverAtSea() {
  const int loverNo = lover;
  goalNo = loverNo;
  goal = {};
  say("I love someone", "我没有爱上谁");
  planWalk(*this);
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  if (goalNo < 0) co_return;  // someone else took the walk over
  personalSpace();
  LookAtNow(loverNo);
  if (anim) {
    if (engine::Random::range(0, kGreetDraws) < kGreetBelow) anim->setTrigger("Greet");
    else if (engine::Random::range(0, kGreetDraws) < kGreetBelow)
      anim->setTrigger("Greet2");
  }
  co_await engine::waitSeconds(drawnWait(kVisitMin, kVisitMax));
}
