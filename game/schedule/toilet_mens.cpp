// The men's toilet: in at the entrance, along the places for a free one (a seat or a urinal, decided
// once when he sets off), relief, and round again while the need lasts.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/schedule/toilets.h"
#include "game/vocab/bladder.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr int kSeatDraws = 10000, kSeatDrawLimit = 2999;  // three in ten want a seat
constexpr size_t kEntrance = 1;                           // Main2::wayPoints
constexpr float kAtEntrance = 2;
constexpr float kGirlSight = 5;
constexpr float kEmbarrassedMin = 3, kEmbarrassedMax = 6, kEmbarrassedExtra = 1;
constexpr float kStuckMin = 1, kStuckMax = 3;
constexpr float kBeforeRelief = 3, kAfterRelief = 3;  // real seconds
constexpr float kIntoPlace = 0.2f;
constexpr float kUrinalRaise = 0.24f, kSeatRaise = 0.16f;
constexpr float kHurryMin = 1, kHurryMax = 2;
constexpr const char* kSeat = "wct";
constexpr const char* kUrinal = "toilet02";

// The first girl here, alive and in the men's toilet too, whom he can see; -1 none.
int girlInSight(Character& boy) {
  for (size_t i = 0; i < Main::chcc.size() && i < Main::ch.size(); ++i) {
    const Character* c = Main::chcc[i].get();
    if (!c || !Main::ch[i] || c->isExit || c->isDead || c == &boy) continue;
    if (c->sex == 0 && c->inMensToilet && boy.lookable(c->no, kGirlSight)) return c->no;
  }
  return -1;
}

bool placeFree(const Main2& spots, size_t j) {
  return j < spots.mensToiletsOwn.size() && spots.mensToiletsOwn[j] == -1;
}

// Standing at a urinal or seated on a seat, facing out of the place.
void takePlace(Character& person, const engine::SceneObject& place, bool seat) {
  engine::Transform& t = person.transform();
  t.setPositionAndRotation(place.transform().position(), place.transform().rotation());
  t.rotate(engine::Vec3(0, 180, 0));
  const engine::Vec3 along = place.transform().forward() * (seat ? -kIntoPlace : kIntoPlace);
  t.setPosition(Character::getPosWithY(t.position() + along, seat ? kSeatRaise : kUrinalRaise));
  if (!seat) return;
  if (person.anim) person.anim->setBool("SitDown", true);
  person.isSitdown = true;
}
}  // namespace

engine::Routine Character::stateMensToilet() {
  if (urine < bladder::mensRelief || !main2) {
    handOver(*this, st::freetime);
    co_return;
  }
  say("I'll go to\n the boys restroom.", "去男厕所。");
  const bool wantsSeat = engine::Random::range(0, kSeatDraws) <= kSeatDrawLimit;
  co_await engine::nextFrame();

  while (true) {
    if (sex == 1 && inMensToilet) {
      if (const int girl = girlInSight(*this); girl >= 0) {
        wait = true;
        if (anim) anim->setTrigger("Embar");
        say("Why？", "为什么？");
        LookAtNow(girl);
        co_await engine::waitSeconds(speedDivided(engine::Random::range(kEmbarrassedMin, kEmbarrassedMax)) +
                                     kEmbarrassedExtra);
        wait = false;
      }
    }

    const ObjectRef entrance = wayPoint(*this, kEntrance);
    if (entrance && engine::distance(transform().position(), entrance->transform().position()) > kAtEntrance) {
      goal = {};
      goalNo = -1;
      goalPos = entrance->transform().position();
      planWalk(*this);
      while (!isGoal && !isGoal2) co_await engine::nextFrame();
      if (!isGoal) {
        co_await engine::waitSeconds(speedDivided(engine::Random::range(kStuckMin, kStuckMax)));
        co_await engine::nextFrame();
        continue;
      }
      personalSpace();
    }

    const std::vector<ObjectRef>& places = main2->mensToilets;
    for (size_t j = 0; j < places.size(); ++j) {
      co_await engine::nextFrame();
      const ObjectRef place = places[j];
      if (!place || place->name() != (wantsSeat ? kSeat : kUrinal) || (wantsSeat && !placeFree(*main2, j))) continue;
      showTalkText("");
      goal = {};
      goalNo = -1;
      goalPos = place->transform().position();
      planWalk(*this);
      while (!isGoal && !isGoal2 && placeFree(*main2, j) && place) co_await engine::nextFrame();
      if (!isGoal || !placeFree(*main2, j) || !place) continue;

      main2->mensToiletsOwn[j] = no;
      wait = true;
      takePlace(*this, *place, wantsSeat);
      if (urine > bladder::mensRelief) {
        co_await engine::waitSeconds(kBeforeRelief);
        toilets::relieve(*this);
        say("good", "好极了");
        emotion += 10;
        co_await engine::waitSeconds(kAfterRelief);
        wait = false;
      }
      break;
    }

    if (urine < bladder::mensRelief) {
      handOver(*this, st::freetime);
      co_return;
    }
    wait = false;  // held at a place with the need just at the line, he would never walk on
    speed = engine::Random::range(kHurryMin, kHurryMax);
    say("hurry up", "快出去!");
    co_await engine::nextFrame();
  }
}
