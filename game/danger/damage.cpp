// Blows, melee weapons, close shots of the player, magic, falls and cars: health, the attacker's crime and
// reward, and what the victim does about it.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "game/danger/damage_steps.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/chair.h"

namespace {

constexpr float kCoolDown = 0.4f;                // seconds; one blow lands once however many parts it touches
constexpr const char* kTeddyBear = "TeddyBear";  // hurts without aiming at any part

// What a wounded human does about its attacker a (-1 none).
void reactToBlow(Character& v, int a) {
  using st = Character::st;
  const bool fightsBack = (v.type == kind::student && v.sex == 1) || kind::isStaff(v.type) ||
                          kind::isDelinquent(v.type) || v.clubNo == activity::councilPresident ||
                          v.clubNo == activity::safetyCommittee;
  if (fightsBack) {
    damage::chase(v, a);
  } else if (kind::isTownsperson(v.type)) {
    damage::stepAside(v);
  } else if (v.type == kind::vuruzu) {
    // An officer already on a chase keeps its culprit when the blow has no known attacker or comes
    // from that same culprit. A different attacker replaces the culprit.
    if (v.state == st::gotoCapture && (a < 0 || v.murderNo == a)) return;
    v.state = st::gotoCapture;
    v.murderNo = a;
    v.newGoal();
    if (a >= 0) damage::callReinforcements(v, a, true);
  } else if (a < 0) {
    if (v.state != st::escape) damage::stepAside(v);
  } else {
    damage::fleeAndReport(v, a);
  }
}

}  // namespace

void Character::getDamage2(int attacker, std::string part, engine::Vec3 point, engine::Vec3 push, float attackPower,
                           float damage) {
  if (isExit || timer3 > 0) return;
  // Set before any effect, so further parts touched by the same swing return above. A blow on a
  // body starts the cool-down as well.
  timer3 = kCoolDown;
  const int a = damage::attackerOf(*this, attacker);
  Character* by = damage::person(a);
  Character* player = a == people::player ? by : nullptr;
  const bool open = damage::contentOpen(*this);
  float d = damage;
  float p = attackPower;
  // The blow is not dropped here, it goes on with no damage. That is why the wound text near the
  // end is shown only for d > 0.
  if (!open && type >= kind::student && type < kind::lecturer) d = 0;
  if (damage::bloodShown() && open) damage::bloodSpray(*this, point);

  if (isDead || hp <= 0) {
    if (player) player->emotion += 1;
    if (!isNoRagDoll) damage::pushBody(*this, push, p);
    if (player) {
      // Striking a human body still marks the player as a murderer, while striking a zombie's body
      // clears the marks against the player.
      if (kind::isZombie(type)) damage::forgivePlayer(*player);
      else
        damage::markPlayerMurder(*player);
    }
    if (type == kind::zombieMan && existHead && damage::hitOnHead(part)) {
      existHead = false;
      startRoutine(makeHeadAndNoHead());
    }
    return;
  }
  d *= damage::kBodyFactor;

  // Zombies branch off before partFactors, so a melee blow takes the same health from them
  // wherever it lands.
  if (kind::isZombie(type)) {
    if (main) playSound(main->se5);
    if (type == kind::zombieMan && existHead && damage::hitOnHead(part)) damage::dropZombieHead(*this, 2);
    if (player) {
      damage::forgivePlayer(*player);
      player->freeze = false;
      Main::isZombie = true;
    }
    hp -= d;
    emotion -= 30;
    if (by && by->type <= kind::lecturer) Main::setAllReputation(a, d / 60);
    // A lost head kills whatever health is left: a zombieMan at 80 hp whose existHead was just
    // cleared fails this test and goes on to hp = 0 and kill().
    if (hp > 0 && existHead) {
      damage::zombieWound(*this, by, d);
      return;
    }
    hp = 0;
    if (player && main) {
      damage::countPlayerZombieKill(*main, *player);
      if (Character* saved = goalNo != people::player ? Main::personAt(goalNo) : nullptr)
        saved->startRoutine(ThankYou(goalNo));
    }
    // With money 1000 and a draw of 0.25 the reward is 250. The player gets 75 at once and
    // dropCoin is given the full 250; another attacker gets the 250 directly, and the zombie's
    // money falls to 750.
    float reward = engine::Random::range(0.2f, 0.4f) * static_cast<float>(money);
    if (type == kind::zombieGirl) reward *= 3;
    if (player) {
      player->money += static_cast<int>(reward * 0.3f);
      if (main) main->dropCoin(reward, transform().position());
    } else if (by) {
      money = static_cast<int>(static_cast<float>(money) - reward);
      by->money += static_cast<int>(reward);
    }
    damage::killText(*this);
    kill(push, p);
    if (by) by->emotion += 10;
    if (main) damage::countClassmateZombieKill(*main, by);
    damage::endGameIfPlayer(*this);
    return;
  }

  // The bear skips the part factors, the loss of opinion and reactToBlow: a survivor just steps
  // aside. The player is marked as a murderer only if the blow kills.
  if (player && player->holdItem && player->holdItem->name() == kTeddyBear) {
    killedVoice(no);
    hp -= d;
    if (hp <= 0) {
      hp = 0;
      damage::killText(*this);
      kill(push, p);
      damage::markPlayerMurder(*player);
      return;
    }
    if (sleep) damage::wake(*this);
    damage::sayOuch(*this);
    damage::stepAside(*this);
    return;
  }
  damage::partFactors(part, d, p);
  killedVoice(no);
  if (player) damage::markPlayerMurder(*player);
  emotion -= 30;
  // The loss of opinion is a quarter of the damage but at least 2: d = 40 costs 10, d = 4 costs 2.
  // It comes before the death test, so a fatal blow costs opinion too.
  if (by && by->type <= kind::lecturer) setReputation2(no, a, -std::max(d * 0.25f, 2.0f));

  if (d >= hp) {
    hp = 0;
    damage::killText(*this);
    const float share = engine::Random::range(0.05f, 0.1f) * static_cast<float>(money);
    // Both sums lose their fraction: of 1000 at a draw of 0.0625 the share is 62.5, the victim
    // keeps 937 and the attacker gets 62. The victim pays even when there is no attacker.
    money = static_cast<int>(static_cast<float>(money) - share);
    if (by) by->money += static_cast<int>(share);
    kill(push, p);
    if (by) by->emotion += 10;
    if (no == people::player) {
      Player();
      damage::endGameIfPlayer(*this);
    }
    if (kind::isStaff(type) && main) ++main->teacherKillCount;
    if (player && !Main::isZombie) ++Main::humanKillerCount;
    return;
  }
  hp -= d;
  if (sleep) damage::wake(*this);
  if (d > 0) damage::woundText(*this, d);
  if (anim) anim->setTrigger("damage");
  if (by) by->emotion += 3;
  damage::sayOuch(*this);
  reactToBlow(*this, a);
}
