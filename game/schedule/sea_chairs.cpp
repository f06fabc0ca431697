// The sea chairs: a student at the beach picks one at random, walks to it and lies or sits there a
// while. A chair another visitor takes first costs a try, and after a hundred the student gives up.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {

constexpr int kMaxTries = 99;
constexpr float kWalkSlowest = 2, kWalkFastest = 2.5f;
constexpr int kDraws = 10000, kNapBelow = 3500;  // on a lounge chair: a nap on the side, else asleep
constexpr float kNapTilt = 8, kSleepTilt = 11;   // degrees about the person's own x axis
constexpr float kLoungeLift = 0.29f;             // metres, onto the chair's cushion
constexpr float kStayMin = 60, kStayMax = 100;

bool taken(const Main2& spots, int i) { return spots.SeaChairsOwn[i] != -1 || !spots.SeaChairs[i]; }

int chairCount(const Main2& spots) {
  return static_cast<int>(std::min(spots.SeaChairs.size(), spots.SeaChairsOwn.size()));
}

}  // namespace

bool Character::seaChairFree() const {
  const Main2* spots = main2.get();
  if (!spots) return false;
  for (int i = 0; i < chairCount(*spots); ++i)
    if (!taken(*spots, i)) return true;
  return false;
}

engine::Routine Character::takeSeaChair() {
  if (!main2) co_return;
  Main2& spots = *main2;
  const int chairs = chairCount(spots);
  if (chairs == 0) co_return;
  int tries = 0;
  int i = engine::Random::range(0, chairs);
  co_await engine::nextFrame();
  while (true) {
    bool failed = taken(spots, i);
    if (!failed) {
      speed = engine::Random::range(kWalkSlowest, kWalkFastest);
      goal = {};
      goalNo = -1;
      goalPos = spots.SeaChairs[i]->transform().position();
      planWalk(*this);
      while (!isGoal) {
        if (taken(spots, i) || isGoal2) {
          failed = true;
          break;
        }
        co_await engine::nextFrame();
      }
    }
    if (!failed) break;
    if (++tries > kMaxTries) co_return;
    i = engine::Random::range(0, chairs);
    co_await engine::nextFrame();
  }

  const ObjectRef seat = spots.SeaChairs[i];
  spots.SeaChairsOwn[i] = no;
  engine::Transform& t = transform();
  t.setPositionAndRotation(seat->transform().position(), seat->transform().rotation());
  isSitdown = true;
  wait = true;
  showTalkText("");
  if (nameHas(seat, "loungeChair")) {
    const bool nap = engine::Random::range(0, kDraws) < kNapBelow;
    if (anim) {
      if (nap) {
        anim->setFloat("speed", 0);
        anim->crossFade("Sleep2", 0);
      } else {
        anim->setBool("Sleep", true);
      }
    }
    t.setPosition(t.position() + engine::Vec3(0, kLoungeLift, 0));
    t.setRotation(t.rotation() * engine::euler(0, 180, 0) * engine::euler(nap ? kNapTilt : kSleepTilt, 0, 0));
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kStayMin, kStayMax)));
    if (anim) {
      if (nap) anim->crossFade("idle", 0);
      else
        anim->setBool("Sleep", false);
    }
  } else if (nameHas(seat, "arbor_bench")) {
    if (anim) anim->setBool("SitDown", true);
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kStayMin, kStayMax)));
    standUpAnimator(*this);
  }
  isSitdown = false;
  wait = false;
}
