// Following a leader for a while, and coming over to a spot to look at someone; both end in free time.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using st = Character::st;

// Seconds of following; they run down by one frame at each check, so the following lasts many times
// longer in play.
constexpr float kFollowFrom = 30, kFollowTo = 60;
constexpr float kWalkingCheck = 0.2f, kStandingCheck = 0.3f;  // seconds between checks
constexpr float kStandWithin = 2;                             // metres from the leader
constexpr float kLeftBehind = 8;                              // metres: the follower asks the leader to wait
constexpr float kLookFrom = 10, kLookTo = 30;                 // seconds a called person looks

// Walking speeds by the distance to the leader: the farther behind, the faster, and faster still riding.
struct Pace {
  float beyond, walking, riding;
};
constexpr Pace kPaces[] = {{20, 4, 8}, {10, 3, 6}, {5, 2, 4}};
constexpr float kCloseWalking = 1.5f, kCloseRiding = 3;

float followingSpeed(float distance, bool riding) {
  for (const Pace& p : kPaces)
    if (distance > p.beyond) return riding ? p.riding : p.walking;
  return riding ? kCloseRiding : kCloseWalking;
}

void standUp(Character& c) {
  if (!c.anim) return;
  c.anim->setBool("SitDown", false);
  c.anim->setBool("SitDown2", false);
}

void crouchLike(Character& c, int leader) {
  if (const Character* l = Main::personAt(leader)) c.isCrouch = l->isCrouch;
}

void planToLeader(Character& c) {
  c.goal = {};
  c.calcPath();
  c.isGoal = c.isGoal2 = false;
}

}  // namespace

engine::Routine Character::stateFollowMe() {
  float left = engine::Random::range(kFollowFrom, kFollowTo);
  showTalkText("OK");
  standUp(*this);
  LookAtTarget(goalNo);
  planToLeader(*this);
  while (!isDead) {
    while (wait) co_await engine::nextFrame();
    while (!isGoal && !isGoal2 && goalNo >= 0) {
      crouchLike(*this, goalNo);
      left -= engine::Time::frameTime();
      if (left <= 0) break;
      co_await engine::waitSeconds(kWalkingCheck);
      if (state != st::FollowMe) break;
      speed = followingSpeed(getDistance(goalNo), isMobile);
    }

    while (isCommunicate) co_await engine::nextFrame();
    if (goalNo < 0 || state != st::FollowMe) break;
    showTalkText("");
    if (anim) anim->setFloat("speed", 0);
    LookAtNow(goalNo);
    while (getDistance(goalNo) < kStandWithin) {
      crouchLike(*this, goalNo);
      left -= engine::Time::frameTime();
      if (left <= 0) break;
      co_await engine::waitSeconds(kStandingCheck);
      if (state != st::FollowMe) break;
    }

    while (isCommunicate) co_await engine::nextFrame();
    if (goalNo < 0 || left <= 0 || state != st::FollowMe) break;
    LookAtNow(goalNo);
    co_await engine::nextFrame();
    planToLeader(*this);
    LookAtTarget(goalNo);
    if (getDistance(goalNo) > kLeftBehind) say("please\nwait", "等一下呀");
  }
  state = st::freetime;
  newGoalTanomu = true;
}

engine::Routine Character::stateCall() {
  float left = engine::Random::range(kLookFrom, kLookTo);
  LookAtNow(reportNo);
  standUp(*this);
  isGoal = isGoal2 = false;
  while (!isGoal && !isGoal2) co_await engine::waitSeconds(kWalkingCheck);
  LookAtNow(reportNo);
  // Onlookers at the game's end keep looking for as long as the end lasts.
  while (true) {
    co_await engine::nextFrame();
    if (!Main::isGameOver && (left -= engine::Time::frameTime()) <= 0) break;
    LookAtNow(reportNo);
  }
  state = st::freetime;
  newGoalTanomu = true;
}
