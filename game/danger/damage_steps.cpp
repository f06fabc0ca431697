/*
 * Holds the steps that the damage methods of Character combine: naming the attacker, blood,
 * pushes, texts, zombie wounds and rewards, crime marks and the victim's reaction. A damage method
 * first resolves the attacker through attackerOf, where -1 means nobody, then changes health
 * itself and picks the steps that fit. The steps keep no state of their own; they write to the
 * people passed in and to Main. Reactions set state and culprit first and call newGoal() last.
 */
#include "game/danger/damage_steps.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"
#include "game/vocab/people.h"

namespace damage {

namespace {

constexpr float kSprayLife = 3;  // seconds
const engine::Vec4 kRed(1, 0, 0, 1);

}  // namespace

Character* person(int n) { return Main::personAt(n); }

// A person hurt by itself, or by a number that belongs to nobody, has no attacker, so callers skip
// rewards, crime and opinion.
int attackerOf(const Character& victim, int attacker) {
  if (attacker == victim.no || !person(attacker)) return -1;
  return attacker;
}

bool bloodShown() { return Main::BloodOk; }

bool contentOpen(const Character& person) { return !person.main || person.main->caniOS(); }

void sprayAt(Character& victim, engine::Vec3 point, engine::Quat rotation) {
  if (!victim.main) return;
  if (const auto spray = engine::Templates::create(victim.main->bloodEffect, point, rotation))
    engine::destroy(spray.get(), kSprayLife);
}

void bloodSpray(Character& victim, engine::Vec3 point) {
  if (victim.main) victim.playSound(victim.main->se6);
  sprayAt(victim, point, engine::kIdentity);
}

void pushBody(Character& body, engine::Vec3 push, float power) {
  // Lifts as hard as it pushes: push (0, 0, 1) with power 13 gives (0, 13, 13), applied in full to
  // each of the two bones that has a rigid body.
  const engine::Vec3 impulse = push * power + engine::vec3::up * power;
  for (const auto& bone : {body.playerHipmaster, body.playerTorso})
    if (bone)
      if (auto* rb = bone->getComponent<engine::RigidBody>()) rb->addForce(impulse, engine::ForceMode::Impulse);
}

bool hitOnHead(const std::string& part) {
  // Matches by substring, so longer bone names count too, and a hit on the neck counts as one on
  // the head.
  return part.find("Head") != std::string::npos || part.find("Neck") != std::string::npos;
}

bool hitOnTrunk(const std::string& part) {
  for (const char* trunk : {"Torso", "Hips", "Spine", "HipMaster"})
    if (part.find(trunk) != std::string::npos) return true;
  return false;
}

void woundText(Character& victim, float damage) {
  char shown[32];
  // %.7g drops trailing zeros: 20 shows as "-20hp" and 12.5 as "-12.5hp".
  std::snprintf(shown, sizeof shown, "%.7g", static_cast<double>(damage));
  victim.pointText("-" + std::string(shown) + "hp", kRed);
}

void killText(Character& victim) { victim.pointText("击杀", kRed); }

void sayOuch(Character& victim) { victim.say("Ouch!", "痛"); }

void wake(Character& victim) {
  victim.restoreRagDoll(victim.no, true, true);
  victim.sleep = false;
}

void dropZombieHead(Character& zombie, float height) {
  // Cleared before the test for main, because callers read existHead afterwards to decide on
  // death, even if no head object is created.
  zombie.existHead = false;
  if (!zombie.main) return;
  const auto& body = zombie.transform();
  auto head =
      engine::Templates::create(zombie.main->zomHead, body.position() + engine::vec3::up * height, body.rotation());
  removeCloneSuffix(head.get());
}

void zombieWound(Character& zombie, Character* attacker, float damage) {
  woundText(zombie, damage);
  // isCrouch is still the old value here, so the hurt animation plays on the first wound only;
  // after that the zombie is already crawling.
  if (!zombie.isCrouch && zombie.anim) zombie.anim->setTrigger("damage");
  if (attacker) attacker->emotion += 3;
  zombie.isCrouch = true;
  if (zombie.anim) {
    zombie.anim->setBool("ZomCrawl", true);
    zombie.anim->setBool("ZomWalk", false);
  }
}

void countPlayerZombieKill(Main& main, Character& player) {
  ++player.zombieKillCount;
  const int kills = ++main.env1.zombieKillerCount;
  // Goes through all thresholds, so one passed earlier is reported again at each later kill.
  for (const mission::KillCount& m : mission::zombieKills)
    if (kills >= m.kills) main.SetMissionComplete(m.mission);
  main.SetMissionComplete(mission::killOneZombie);  // every kill, after the counts
  main.envSave();
}

void dropKillCoins(Character& zombie) {
  if (!kind::isSpawnedZombie(zombie.type) || !zombie.main) return;
  // For money 1000 this is 100 to 200, doubled for a zombieGirl. The zombie's own money is not
  // reduced.
  float value = engine::Random::range(0.1f, 0.2f) * static_cast<float>(zombie.money);
  if (zombie.type == kind::zombieGirl) value *= 2;
  zombie.main->dropCoin(value, zombie.transform().position());
}

void countClassmateZombieKill(Main& main, const Character* attacker) {
  if (attacker && attacker->type == kind::student && attacker->no != people::player)
    main.SetMissionComplete(mission::classmateKillsZombie);
}

void markPlayerMurder(Character& player) {
  player.nowMurder = true;
  // clearMurderNo also resets the player's flags, so while Main::isZombie is set the mark made
  // above is gone at once.
  if (Main::isZombie) player.clearMurderNo(people::player);
}

void forgivePlayer(Character& player) {
  player.clearMurderNo(people::player);
  player.nowMurder = player.nowSwing = false;
}

void endGameIfPlayer(Character& victim) {
  if (victim.no != people::player) return;
  Main::isGameOver = true;
  victim.GameOver0();
}

void chase(Character& victim, int a) {
  // Repeated blows from the same attacker do not restart a running chase; a new attacker replaces
  // the old culprit.
  if (victim.state == Character::st::gotoCapture && victim.murderNo == a) return;
  victim.state = Character::st::gotoCapture;
  victim.murderNo = a;
  victim.newGoal();
}

void stepAside(Character& victim) {
  if (victim.state == Character::st::escape2) return;
  victim.state = Character::st::escape2;
  victim.newGoal();
}

void fleeAndReport(Character& victim, int a) {
  // Someone already fleeing keeps the first culprit, so a second attacker is not recorded.
  if (victim.state == Character::st::escape) return;
  victim.murderNo = a;
  victim.state = Character::st::escape;
  victim.newGoal();
}

void callReinforcements(Character& officer, int a, bool resetReason) {
  const std::string no = std::to_string(officer.no);
  officer.say("Send reinforcements", "请求支援");
  if (Character* player = person(people::player))
    player->showMessage(Main::English ? "Vuruzu(#" + no + "):Send reinforcements" : "来自樱花(#" + no + ")的支援请求");
  for (auto& other : Main::chcc) {
    if (!other || other.get() == &officer || other->isDead || other->isExit || other->type != kind::vuruzu) continue;
    // Officers already after this culprit are left undisturbed, while those chasing someone else
    // are switched over.
    if (other->state == Character::st::gotoCapture && other->murderNo == a) continue;
    other->reportNo = officer.no;
    other->murderNo = a;
    if (resetReason) other->captureReason = 0;
    other->state = Character::st::gotoCapture;
    other->goal = {};
    other->goalNo = a;
    other->newGoal();
    other->say("roger", "了解");
  }
}

}  // namespace damage
