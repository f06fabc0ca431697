// The ball-passing clubs: tennis, swimming and basketball, at club time and in the physical-education
// lesson of the same sport. The members gather on their ground; the member nearest the shared ball runs
// after it and passes it on to another member, now and then to the player, naming the receiver.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/activities.h"
#include "game/vocab/people.h"

using namespace school_day;

namespace {
using st = Character::st;
using engine::Vec3;

constexpr float kLeftToTheNearest = 3;   // a ball farther than this is chased only by the member nearest it
constexpr float kKickReach = 0.8f;       // measured level with the ball
constexpr int kPassToPlayerBelow = 300;  // of 1000
constexpr float kAfterPass = 1.5f;       // real seconds, whatever the game speed
constexpr float kMissedMin = 1.5f, kMissedMax = 3;
constexpr float kWanderRadius = 4, kWanderSpeed = 1.5f;
constexpr float kFetchedHeight = 0.5f;  // a fetched ball is let fall onto its ground

struct Said {
  const char* english;
  const char* chinese;
};

struct BallClub {
  int activity;
  int state;
  float entryMin, entryMax;
  Said lesson, club;   // the first balloon, in a lesson and at club time
  const char* ground;  // the way point the members gather at
  Character::ObjectRef Character::*ball;
  const char* chaseChinese;
  float chaseSpeed;
  const char* trigger;  // the blow's animation
  void (Character::*strike)();
  float strikeDelay;  // real seconds from the animation to the ball's impulse
};

const BallClub kClubs[] = {
    {.activity = activity::tennis,
     .state = st::toTennisClub,
     .entryMin = 2,
     .entryMax = 2.2f,
     .lesson = {"I'll go to\n the tennis class", "我要去上网球课"},
     .club = {"I'll go to\n the tennis club", "我要去网球俱乐部"},
     .ground = "/WayPoint/tennis",
     .ball = &Character::ball,
     .chaseChinese = "我会跟着球走",
     .chaseSpeed = 3,
     .trigger = "Kick",
     .strike = &Character::kick,
     .strikeDelay = 0.4f},
    {.activity = activity::swimming,
     .state = st::toSwimmingClub,
     .entryMin = 1.8f,
     .entryMax = 2.3f,
     .lesson = {"I'll go to\n the swimming class", "我要去上游泳课"},
     .club = {"I'll go to\n the swimming club", "我要去游泳俱乐部"},
     .ground = "/WayPoint/pool",
     .ball = &Character::ball2,
     .chaseChinese = "我会跟着球走。",
     .chaseSpeed = 2,
     .trigger = "Punch",
     .strike = &Character::punch,
     .strikeDelay = 0.6f},
    {.activity = activity::basketball,
     .state = st::toBaskeClub,
     .entryMin = 2.4f,
     .entryMax = 2.6f,
     .lesson = {"I'll go to\n the basketball class", "我要去上篮球课"},
     .club = {"I'll go to\n the basketball club", "我要去篮球俱乐部"},
     .ground = "/WayPoint/baske",
     .ball = &Character::ball3,
     .chaseChinese = "我会跟着球",
     .chaseSpeed = 3,
     .trigger = "Kick",
     .strike = &Character::kick2,
     .strikeDelay = 0.4f},
};

// Only the three starters below ask, each with its own activity.
const BallClub& clubOf(int activityNo) {
  for (const BallClub& c : kClubs)
    if (c.activity == activityNo) return c;
  return kClubs[0];
}

int slots() { return static_cast<int>(Main::chcc.size()); }

// Somebody on the ground who can play: present, alive, not gone and not frozen.
const Character* playable(int slot) {
  const Character* c = Main::personAt(slot);
  if (!c || !Main::objectAt(slot) || c->isDead || c->isExit || c->freeze) return nullptr;
  return c;
}

bool playsAlong(int slot, int activityNo) {
  const Character* c = playable(slot);
  return c && (c->clubNo == activityNo || c->taikuNo == activityNo);
}

// The others who came for the same thing: the lesson's pupils in a lesson, the club's members at club time.
int othersCounted(const Character& me, int activityNo) {
  int count = 0;
  for (int slot = 0; slot < slots(); ++slot) {
    const Character* c = slot == me.no ? nullptr : playable(slot);
    if (c && (me.taikuNo != 0 ? c->taikuNo : c->clubNo) == activityNo) ++count;
  }
  return count;
}

// The member nearest the ball, the first found among equals; -1 when nobody plays.
int nearestToBall(int activityNo, const Vec3& ballAt) {
  int nearest = -1;
  float best = 0;
  for (int slot = 0; slot < slots(); ++slot) {
    if (!playsAlong(slot, activityNo)) continue;
    const float d = engine::distance(Main::objectAt(slot)->transform().position(), ballAt);
    if (nearest < 0 || d < best) {
      nearest = slot;
      best = d;
    }
  }
  return nearest;
}

// The (n + 1)-th member in slot order other than the passer; -1 when there are fewer.
int memberAfter(const Character& me, int activityNo, int n) {
  for (int slot = 0; slot < slots(); ++slot) {
    if (slot == me.no || !playsAlong(slot, activityNo)) continue;
    if (n-- == 0) return slot;
  }
  return -1;
}

Vec3 gatheringPoint(const Character& person, const BallClub& club) {
  if (auto point = engine::find(club.ground)) return point->transform().position();
  engine::log::once(std::string("no ground ") + club.ground,
                    std::string(club.ground) + " is not in the scene: the club gathers where its members stand");
  return person.transform().position();
}

bool withinKick(const Character& person, const Character::ObjectRef& ball) {
  if (!ball) return false;
  const Vec3 at = ball->transform().position();
  const Vec3 feet = person.transform().position();
  return engine::distance(at, Vec3(feet.x, at.y, feet.z)) < kKickReach;
}

// A ball flung where no walk reaches (off the grounds by a blast, a car or a shot) would hold its
// chaser at the end of the walk for the rest of the day: the chaser fetches it back to the ground.
void fetchBack(const Character::ObjectRef& ball, const Vec3& ground) {
  ball->transform().setPosition(ground + Vec3(0, kFetchedHeight, 0));
  if (auto* body = ball->getComponent<engine::RigidBody>()) {
    body->setVelocity(Vec3(0));
    body->setAngularVelocity(Vec3(0));
  }
}

void strikeBall(Character& person, const BallClub& club) {
  person.isCrouch = false;
  if (person.anim) person.anim->setTrigger(club.trigger);
  person.callLater(club.strike, club.strikeDelay);
}

void sayPass(Character& person, const std::string& receiver) {
  person.say("Pass the ball\n to " + receiver, receiver + "把球传给他");
}
}  // namespace

engine::Routine Character::stateTennisClub() { return playBallClub(activity::tennis); }
engine::Routine Character::stateSwimmingClub() { return playBallClub(activity::swimming); }
engine::Routine Character::stateBaskeClub() { return playBallClub(activity::basketball); }

engine::Routine Character::playBallClub(int activityNo) {
  const BallClub& club = clubOf(activityNo);
  speed = engine::Random::range(club.entryMin, club.entryMax);
  stackPoint = 0;
  const Said& setOff = taikuNo != 0 ? club.lesson : club.club;
  say(setOff.english, setOff.chinese);
  goal = {};
  state = club.state;
  goalPos = gatheringPoint(*this, club);
  goalNo = -1;
  planWalk(*this);
  standUpAnimator(*this);
  while (!isGoal) co_await engine::nextFrame();  // a stuck walk keeps waiting

  const int clubCount = othersCounted(*this, club.activity);
  goalBias = Vec3(0);  // from here every walk goes exactly to its target
  bool passedToPlayer = false;
  const Vec3 pos0 = goalPos;
  const int state0 = state;
  const ObjectRef& theBall = this->*club.ball;
  if (!theBall)
    engine::log::once("no ball " + std::to_string(club.activity),
                      "the ball of activity " + std::to_string(club.activity) + " is not in the scene: nobody chases");

  while (true) {
    if (state != state0) co_return;
    bool chase = theBall && !passedToPlayer;
    if (chase && engine::distance(theBall->transform().position(), transform().position()) > kLeftToTheNearest)
      chase = nearestToBall(club.activity, theBall->transform().position()) == no;
    if (chase) {
      goal = theBall;
      goalPos = theBall->transform().position();
      say("I'll follow\n the ball.", club.chaseChinese);
      speed = club.chaseSpeed;
    } else {
      passedToPlayer = false;
      goal = {};
      goalPos = getEscapePos(pos0, kWanderRadius);
      speed = kWanderSpeed;
    }
    planWalk(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();

    if (chase && !isGoal && !withinKick(*this, theBall)) {
      fetchBack(theBall, pos0);
      continue;
    }
    if (!withinKick(*this, theBall)) {
      co_await engine::waitSeconds(speedDivided(engine::Random::range(kMissedMin, kMissedMax)));
      continue;
    }
    if (no != people::player && engine::Random::range(0, 1000) < kPassToPlayerBelow) {
      LookAtNow(people::player);
      strikeBall(*this, club);
      sayPass(*this, getName(people::player));
      passedToPlayer = true;
      co_await engine::waitSeconds(kAfterPass);
      continue;
    }
    const int receiver = memberAfter(*this, club.activity, clubCount > 0 ? engine::Random::range(0, clubCount) : 0);
    if (receiver < 0) continue;
    LookAtNow(receiver);
    strikeBall(*this, club);
    sayPass(*this, getLname(receiver));
    co_await engine::waitSeconds(kAfterPass);
  }
}
