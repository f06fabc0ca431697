// State 28: armed people and the shop staff against the zombies near them. Too close, they back off;
// within range they shoot (Naoko cures a turned zombie with her love injection instead); farther off
// they walk toward it; with none left near they go back to free time. The pauses are real seconds.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kSettle = 0.3f;                         // seconds between looks
constexpr float kBackOffPoll = 0.1f;                    // seconds
constexpr float kSearch = 16;                           // metres: a zombie farther off is no concern
constexpr float kBackOff = 5;                           // metres: closer than this, step back
constexpr float kBackOffTo = 6;                         // metres: how far to step back
constexpr float kBackOffSpeed = 3.5f;                   // m/s
constexpr float kAct = 9;                               // metres: within this, shoot or inject
constexpr float kInjectSight = 12;                      // metres Naoko must see the zombie within
constexpr float kApproachSpeed = 2;                     // m/s
constexpr float kCoolDownFrom = 2.5f, kCoolDownTo = 5;  // seconds between two shots or injections

// Naoko fights only the turned zombies; everybody else any zombie.
bool fights(const Character& self, const Character& z) {
  return self.type == kind::naoko ? z.type > kind::zombieMan : kind::isZombie(z.type);
}

int nearestZombie(Character& self) {
  int best = -1;
  float bestDistance = kSearch;
  for (int i = 0; i < static_cast<int>(Main::chcc.size()); ++i) {
    const Character* z = Main::personAt(i);
    if (i == self.no || !z || z->isDead || z->isExit || !fights(self, *z)) continue;
    if (const float d = self.getDistance(i); d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void walkTo(Character& self, int person, float speed) {
  self.goal = {};
  self.goalNo = person;
  self.calcPath();
  self.isGoal = self.isGoal2 = false;
  self.speed = speed;
}

// Turns to the zombie and starts the cool-down before the next action.
void aimAt(Character& self, int zombie) {
  self.LookAtNow(zombie);
  self.timer4 = engine::Random::range(kCoolDownFrom, kCoolDownTo);
}

// The shot any human takes with an aimed gun in hand, once the cool-down is over.
void commonShot(Character& self, int zombie) {
  if (!kind::isHuman(self.type) || !self.holdItem || !self.isAimWeapon() || self.timer4 >= 0) return;
  aimAt(self, zombie);
  self.NPCfire(zombie);
}

}  // namespace

engine::Routine Character::stateAttack() {
  isCrouch = isSitdown = false;
  if (anim)
    for (const char* pose : {"Crouch", "SitDown", "SitDown2"}) anim->setBool(pose, false);
  int approached = -1;
  co_await engine::waitSeconds(kSettle);

  while (true) {
    targetNo = nearestZombie(*this);
    const Character* z = Main::personAt(targetNo);
    if (!z) {
      state = st::freetime;
      newGoalTanomu = true;
      co_return;
    }
    const float d = getDistance(targetNo);
    // Naoko stands her ground before the player's own zombie.
    if (d < kBackOff && !(type == kind::naoko && targetNo == playerNo)) {
      freeze = false;
      speed = kBackOffSpeed;
      goal = {};
      goalPos = getEscapePos(kBackOffTo);
      goalNo = -1;
      calcPath();
      isGoal = isGoal2 = false;
      while (!isGoal && !isGoal2) co_await engine::waitSeconds(kBackOffPoll);
      co_await engine::waitSeconds(kSettle);
      continue;
    }
    freeze = false;
    if (d < kAct) {
      const int zombie = targetNo;
      if (type <= kind::hairdresser) {
        if (reload <= 0 && lover != people::player) say("NO BULLET!\nI can't reload", "没有子弹!");
        else
          commonShot(*this, zombie);
      } else if (type == kind::naoko) {
        if (timer4 < 0 && z->type > kind::zombieMan && z->type != kind::zombieGirl && lookable(zombie, kInjectSight)) {
          aimAt(*this, zombie);
          co_await startRoutine(stateHeartAttack2(zombie));
        } else {
          commonShot(*this, zombie);
        }
      } else if (type == kind::vuruzu && timer4 < 0) {
        aimAt(*this, zombie);
        NPCfire(zombie);
      } else {
        commonShot(*this, zombie);
      }
    } else if (targetNo != approached) {
      walkTo(*this, targetNo, kApproachSpeed);
      approached = targetNo;
    }
    co_await engine::waitSeconds(kSettle);
  }
}
