// The two deaths' bookkeeping, done at the call: what the dying person holds in the world (seats, a
// toilet, a vehicle, a carrier, a conversation) is let go, and the person is marked dead. The death
// routine that drops the body starts here and waits the delay it is given.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/render/particle_emitter.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "game/world/chair.h"

namespace {

constexpr float kZombieBodyLife = 600;       // seconds until a spawned zombie's body is removed
constexpr float kToiletHoldReach = 3;        // a reservation held from closer than this stays
constexpr float kLoverBehindVehicle = 1.5f;  // where a thrown-off passenger lands

// Works on numbers, not on whether the person is really seated, so a seat that was only reserved
// is given up too. It has to run while state still holds what the person was doing, because the
// toilet rule below reads it; kill() sets state to 0 later.
void releaseSeats(Character& p) {
  if (p.lastSittingChair && p.lastSittingChair->reserveNo == p.no) p.lastSittingChair->reserveNo = -1;
  if (!p.main) return;
  Main& m = *p.main;
  for (size_t i = 0; i < m.FreeSeats.size(); ++i) {
    // FreeSeats and sittingSeat are parallel by index, but sittingSeat may be shorter, hence the
    // bound check before clearing the same index.
    if (m.FreeSeats[i] != p.no) continue;
    m.FreeSeats[i] = -1;
    if (i < m.sittingSeat.size()) m.sittingSeat[i] = -1;
  }
  // Catches a seat the person sits on without holding the matching FreeSeats entry.
  for (int& sitter : m.sittingSeat)
    if (sitter == p.no) sitter = -1;
  // A hold survives when the person is using the toilet, when the place is unknown, or when the
  // body lies nearer than the reach: at 2.9 m it stays, at exactly 3 m it is released.
  auto releaseToilet = [&](int& holder, const engine::Ref<engine::SceneObject>& place) {
    if (holder != p.no || p.state == ScheduleStates::actToilet || !place) return;
    if (engine::distance(p.transform().position(), place->transform().position()) >= kToiletHoldReach) holder = -1;
  };
  releaseToilet(m.Toilet01, m.Toilet01Pos);
  releaseToilet(m.Toilet02, m.Toilet02Pos);
}

void setSitDown(Character& c, bool on) {
  if (c.anim) c.anim->setBool("SitDown", on);
}

void enableController(const engine::Ref<engine::SceneObject>& vehicle) {
  if (!vehicle) return;
  if (auto* cc = vehicle->getComponent<engine::CharacterController>()) cc->setEnabled(true);
}

// An empty reference stands for no director or a number outside the list; enableController accepts
// it and does nothing.
engine::Ref<engine::SceneObject> riderCollider(const Main* m, int vehicle) {
  if (!m || vehicle < 0 || vehicle >= static_cast<int>(m->mobilesCC.size())) return {};
  return m->mobilesCC[vehicle];
}

void freeRiderSlot(Main* m, int vehicle) {
  if (m && vehicle >= 0 && vehicle < static_cast<int>(m->mobiles.size())) m->mobiles[vehicle] = -1;
}

// The player's passenger lands behind the vehicle and cries out.
void throwOffLover(Character& player, engine::SceneObject& vehicle, bool alsoStopWaiting) {
  Character* lover = Main::personAt(player.lover);
  // A lover without a parent is not being carried, so it is left where it is.
  if (!lover || !lover->transform().parent()) return;
  lover->transform().setParent(nullptr, true);
  // Placed after the detach, so the position is no longer tied to the vehicle. With the vehicle at
  // z = 10 facing +z, the lover lands at z = 8.5.
  lover->transform().setPosition(vehicle.transform().position() - vehicle.transform().forward() * kLoverBehindVehicle);
  setSitDown(*lover, false);
  lover->freeze = false;
  if (alsoStopWaiting) lover->wait = false;
  lover->say("Oh!\nno!!!", "哇——!");
  lover->LookAtNow(player.no);
}

// The player gets off the vehicle where it stands.
void offVehicle(Character& p) {
  p.transform().setParent(nullptr, true);
  if (p.Mobile) p.transform().setPosition(p.Mobile->transform().position());
  // mobileNo is left alone here, since kill() still needs it to find the rider slot and its
  // collider.
  p.isMobile = false;
}

void stopHeart(Character& p) {
  if (p.heart) p.heart->stop();
  p.isHeartMoving = false;
}

void markBodyTimer(Character& p) {
  if (kind::isSpawnedZombie(p.type)) p.ztimer = kZombieBodyLife;
}

void releaseStraddled(Character& player) {
  Character* ridden = Main::personAt(player.isStraddle);
  if (ridden) {
    ridden->transform().setParent(nullptr, true);
    ridden->wait = false;
    setSitDown(*ridden, false);
  }
  // Cleared even when the number names nobody, so no stale rider link remains.
  player.isStraddle = -1;
}

}  // namespace

// Releases every tie first, while the fields that describe them are still valid, then resets the
// person and starts the routine. A second call on a dead person changes nothing.
void Character::kill(engine::Vec3 push, float attackPower, float delay) {
  if (isDead) return;
  releaseSeats(*this);
  Character* player = Main::personAt(playerNo);
  const bool isPlayer = no == playerNo;
  if (isPlayer) {
    if (isSki) {
      transform().setParent(nullptr, true);
      isSki = false;
      skiRb = nullptr;
    }
    if (isStraddle != -1) releaseStraddled(*this);
  }
  // The victim is the one being ridden, so the link is undone from the player's side.
  if (player && !isPlayer && player->isStraddle == no) releaseStraddled(*player);
  // The vehicles are looked up in the player's list, whoever rides them. The vehicle is detached
  // from the rider and stays behind; the slot and collider are handled before mobileNo is lost.
  if (!isPlayer && isMobile && player && mobileNo >= 0 && mobileNo < static_cast<int>(player->mobiles.size())) {
    if (auto vehicle = player->mobiles[mobileNo]) vehicle->transform().setParent(nullptr, true);
    isMobile = false;
    freeRiderSlot(main.get(), mobileNo);
    enableController(riderCollider(main.get(), mobileNo));
    mobileNo = -1;
  }
  if (isPlayer && isMobile && mobileNo >= 0) {
    offVehicle(*this);
    if (MobileCC) MobileCC->setEnabled(true);
    else
      enableController(riderCollider(main.get(), mobileNo));
    freeRiderSlot(main.get(), mobileNo);
    mobileNo = -1;
    if (audioSource) audioSource->stop();
    if (Mobile) throwOffLover(*this, *Mobile, true);
  }
  if (player && !isPlayer && player->isDakko == no) {
    transform().setParent(nullptr, true);
    player->isDakko = -1;
  }
  // The player is excluded: its own parents were already undone in the cases above.
  if (!isPlayer) transform().setParent(nullptr, true);
  stopTaklingEachOther();
  stopHeart(*this);
  isDead = true;
  goodRumorNo = badRumorNo = -1;
  reportNo = targetNo = deadNo = murderNo = -1;
  state = 0;
  // Must come before startRoutine, or it would stop the death routine as well.
  stopAllRoutines();
  startRoutine(stateBlood(push, attackPower, delay));
  markBodyTimer(*this);
}

// Unlike kill(), it throws the lover off only if that person is a living human, and leaves the
// lover's wait flag as it was.
void Character::noBloodkill(engine::Vec3 push, float attackPower, float delay) {
  if (isDead) return;
  releaseSeats(*this);
  if (no == playerNo && isMobile) {
    offVehicle(*this);
    Character* lover2 = Main::personAt(lover);
    if (Mobile && lover2 && !lover2->isDead && kind::isHuman(lover2->type)) throwOffLover(*this, *Mobile, false);
  }
  stopTaklingEachOther();
  stopAllRoutines();
  startRoutine(stateNoBlood(push, attackPower, delay));
  isDead = true;
  if (no == playerNo) {
    Main::isGameOver = true;
    GameOver0();
  }
  markBodyTimer(*this);
  stopHeart(*this);
}
