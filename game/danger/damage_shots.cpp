// Shots: the player's bullets from 30 m on, and the bullets of computer-driven people (classmates with
// pistols, the police, the scene gunman). Neither marks a crime; a shot victim is always hit where it is.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/danger/damage_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

constexpr float kPlayerShotCoolDown = 0.4f;  // seconds
constexpr float kShotCoolDown = 0.5f;
constexpr float kHeadDrop = 1;                // metres above the old man where his head falls
constexpr int kPaidShootersBelow = 71;        // shooters numbered from here on take no share
constexpr float kShooterShareOfHuman = 0.1f;  // of the victim's money
constexpr float kShooterShareOfZombie = 0.9f;

// What a human wounded by a computer-driven shooter a does about it.
void reactToShot(Character& v, int a) {
  using st = Character::st;
  // Staff are not picked out here, although reactToBlow lets them fight back. Someone who already
  // holds the shooter as culprit is left alone, so a second hit does not restart the plan.
  if (kind::isDelinquent(v.type) || (v.type == kind::student && v.sex == 1)) {
    if (v.murderNo == a) return;
    v.state = st::gotoCapture;
    v.murderNo = a;
    v.newGoal();
  } else if (kind::isTownsperson(v.type)) {
    damage::stepAside(v);
  } else if (v.type == kind::vuruzu) {
    if (v.murderNo != a) {
      v.state = st::gotoCapture;
      v.murderNo = a;
      v.newGoal();
    }
    // Called even when the officer was already after this shooter. Passing false leaves the other
    // officers' captureReason as it was.
    damage::callReinforcements(v, a, false);
  } else {
    damage::fleeAndReport(v, a);
  }
}

}  // namespace

// Follows the order of getDamage2 but costs the player no opinion, and a wounded human steps aside
// without taking the player as culprit. The contentOpen test is not made, so damage is not set to
// zero for any type.
void Character::getDamage2b(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, float attackPower,
                            float damage) {
  if (isExit || timer3 > 0) return;
  timer3 = kPlayerShotCoolDown;
  const int a = damage::attackerOf(*this, attacker);
  Character* by = damage::person(a);
  Character* player = a == people::player ? by : nullptr;
  if (damage::bloodShown()) damage::bloodSpray(*this, point);
  // A body returns before partFactors, so it is pushed with the unscaled power and loses no
  // health.
  if (isDead) {
    if (player) player->emotion += 1;
    damage::pushBody(*this, push, attackPower);
    return;
  }
  float d = damage * damage::kBodyFactor;
  float p = attackPower;
  // Applied before the zombie branch, so where the bullet lands matters for zombies as well,
  // unlike a melee blow.
  damage::partFactors(part, d, p);

  if (kind::isZombie(type)) {
    if (main) playSound(main->se5);
    hp -= d;
    emotion -= 30;
    if (type == kind::zombieMan && existHead && damage::hitOnHead(part)) damage::dropZombieHead(*this, kHeadDrop);
    // Both conditions must hold for a mere wound. A zombieMan with 100 hp hit on the neck for 20
    // has 80 left, but existHead is now false, so he dies.
    if (hp > 0 && existHead) {
      damage::zombieWound(*this, by, d);
      return;
    }
    hp = 0;
    if (player && main) damage::countPlayerZombieKill(*main, *player);
    // The player's reward here is only what dropKillCoins drops; nothing is added to the player's
    // money directly, as a melee kill does.
    if (player) damage::dropKillCoins(*this);
    damage::killText(*this);
    kill(push, p);
    if (by) by->emotion += 10;
    damage::endGameIfPlayer(*this);
    return;
  }

  killedVoice(no);
  hp -= d;
  emotion -= 30;
  if (hp <= 0) {
    hp = 0;
    damage::killText(*this);
    kill(push, p);
    if (by) by->emotion += 10;
    damage::endGameIfPlayer(*this);
    if (kind::isStaff(type) && main) ++main->teacherKillCount;
    // Human kills are left out of this count while Main::isZombie is set.
    if (player && !Main::isZombie) ++Main::humanKillerCount;
    return;
  }
  if (sleep) damage::wake(*this);
  damage::woundText(*this, d);
  if (anim) anim->setTrigger("damage");
  if (by) by->emotion += 3;
  damage::sayOuch(*this);
  damage::stepAside(*this);
}

// Unlike getDamage2b, a wounded human may turn on the shooter through reactToShot, the shooter can
// lose opinion, and a kill moves money straight from the victim to the shooter with no coins
// dropped.
void Character::getDamage3(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, int attackPower,
                           float damage) {
  if (isExit || timer3 > 0) return;
  timer3 = kShotCoolDown;
  const int a = damage::attackerOf(*this, attacker);
  Character* by = damage::person(a);
  if (damage::bloodShown()) damage::bloodSpray(*this, point);
  if (isDead) {
    if (a == people::player && by) by->emotion += 1;
    damage::pushBody(*this, push, static_cast<float>(attackPower));
    return;
  }
  float d = damage * damage::kBodyFactor;
  int p = attackPower;
  damage::partFactors(part, d, p);

  if (kind::isZombie(type)) {
    if (main) playSound(main->se5);
    if (type == kind::zombieMan && existHead && damage::hitOnHead(part)) damage::dropZombieHead(*this, kHeadDrop);
    hp -= d;
    emotion -= 30;
    if (hp > 0 && existHead) {
      damage::zombieWound(*this, by, d);
      return;
    }
    hp = 0;
    // The shooter must be paid before the next line cuts the money, since both work from the same
    // sum: of 1000 the shooter gets 900 and the zombie keeps 100.
    if (by) by->money += static_cast<int>(static_cast<float>(money) * kShooterShareOfZombie);
    money = static_cast<int>(static_cast<float>(money) * (1 - kShooterShareOfZombie));
    damage::killText(*this);
    kill(push, static_cast<float>(p));
    if (by) by->emotion += 10;
    damage::endGameIfPlayer(*this);
    if (by && a != people::player && by->anim) by->anim->setTrigger("Joy");
    if (main) damage::countClassmateZombieKill(*main, by);
    return;
  }

  killedVoice(no);
  hp -= d;
  emotion -= 30;
  if (by && by->type <= kind::lecturer) setReputation2(no, a, -std::max(d * 0.25f, 2.0f));
  if (hp <= 0) {
    hp = 0;
    damage::killText(*this);
    // Shooters numbered 71 and up get nothing, yet the victim still loses the tenth: from 1000 it
    // keeps 900 either way.
    if (by && a < kPaidShootersBelow) by->money += static_cast<int>(static_cast<float>(money) * kShooterShareOfHuman);
    money = static_cast<int>(static_cast<float>(money) * (1 - kShooterShareOfHuman));
    kill(push, static_cast<float>(p));
    if (by) by->emotion += 10;
    damage::endGameIfPlayer(*this);
    return;
  }
  damage::wake(*this);
  damage::woundText(*this, d);
  if (anim) anim->setTrigger("damage");
  if (by) by->emotion += 3;
  damage::sayOuch(*this);
  reactToShot(*this, a);
}
