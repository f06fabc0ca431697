// The scene gunman's senses and shots: once a second it looks for the player, and when it sees the
// player near enough it stops, fires, and stands for a few seconds before walking on.
#include "game/danger/mob.h"

#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/danger/police_bullet.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/person/character.h"
#include "game/person/sight.h"
#include "game/vocab/people.h"

namespace {

constexpr float kSightPeriod = 1;  // seconds between looks for the player
constexpr float kSightRange = 15;
constexpr float kShotDelay = 0.5f;  // from the firing animation to the bullet
constexpr float kStandAfterShot = 5;
constexpr float kBehind = -0.15f;  // a raw dot product at or below this is out of sight
constexpr float kFlashLife = 0.5f;
constexpr float kBloodLife = 3;

}  // namespace

void Mob::onStart() {
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  anim = ob ? ob->getComponent<engine::Animator>() : nullptr;
  if (!anim)
    engine::log::warn("Mob " + object().name() +
                      ": no animator on its model; it walks and shoots without moving a limb");
  audioSource = object().getComponent<engine::AudioSource>();
  agent = object().getComponent<engine::NavAgent>();
  path.clear();
  isCrouch = false;
  speed = 0;
  for (const std::string& t : {ps3, ps})
    if (!engine::Templates::has(t)) engine::log::warn("Mob: no template " + t);
  startRoutine(stateVuruzu());
  timer = timer2 = timer3 = 0;
}

void Mob::onFrame() {
  const float dt = engine::Time::frameTime();
  setAgent(false);
  if (timer >= 0) timer -= dt;
  if (timer < 0) {
    timer = kSightPeriod;
    // On for the rest of this frame: the agent puts the gunman back onto the mesh once a second.
    setAgent(true);
    if (timer2 <= 0 && lookable(people::player, kSightRange)) {
      timer2 = kStandAfterShot;
      LookAtNow(people::player);
      if (anim) {
        anim->setFloat("speed", 0);
        anim->setTrigger("Fire");
      }
      callLater(&Mob::NPCfire, kShotDelay);
      return;
    }
  }
  // It stands while the pause after a shot lasts.
  if (timer2 >= 0) {
    timer2 -= dt;
    return;
  }
  MoveUpdate();
}

void Mob::setAgent(bool on) {
  if (!agent || agent->enabled() == on) return;
  if (on) agent->updatePosition = agent->updateRotation = true;
  agent->setEnabled(on);
}

float Mob::getDistance(int no2) {
  const auto other = Main::objectAt(no2);
  if (!other) return std::numeric_limits<float>::infinity();
  return engine::distance(transform().position(), other->transform().position());
}

float Mob::getDot(int no2) {
  const auto other = Main::objectAt(no2);
  if (!other) return 0;
  return glm::dot(transform().forward(), other->transform().position() - transform().position());
}

bool Mob::lookable(int no2, float maxDis) {
  const Character* other = Main::personAt(no2);
  if (!other || !other->playerHead) return false;
  if (!(getDistance(no2) < maxDis && getDot(no2) > kBehind)) return false;
  return !engine::Physics::lineCast(transform().position(), other->playerHead->transform().position(),
                                    sight::kBlockers);
}

void Mob::LookAtNow(int no2) {
  if (const auto other = Main::objectAt(no2)) turnTo(other->transform().position());
}

void Mob::turnTo(const engine::Vec3& point) {
  const engine::Vec3 to = point - transform().position();
  // Straight above or below gives no heading.
  if (to.x == 0 && to.z == 0) return;
  transform().setRotation(engine::euler(0, glm::degrees(std::atan2(to.x, to.z)), 0));
}

void Mob::NPCfire() { NPCfire(people::player); }

void Mob::NPCfire(int no2) {
  // The target may have gone in the half second since the gunman aimed.
  const Character* target = Main::personAt(no2);
  const auto targetObject = Main::objectAt(no2);
  if (!target || !targetObject || !target->playerHipmaster) return;
  if (!gunfire) {
    engine::log::once("mob muzzle " + object().name(),
                      "Mob " + object().name() + " has no muzzle point; it cannot fire");
    return;
  }
  if (main) playSound(main->se2);
  const engine::Vec3 muzzle = gunfire->transform().position();
  const engine::Vec3 aim = targetObject->transform().position() - muzzle;
  const engine::Quat facing = glm::length(aim) > 0 ? engine::lookRotation(glm::normalize(aim)) : engine::kIdentity;
  if (auto shot = engine::Templates::create("PoliceBullet", muzzle, facing)) {
    removeCloneSuffix(shot.get());
    if (auto* bullet = shot->getComponent<PoliceBullet>()) {
      bullet->fw = engine::normalized(target->playerHipmaster->transform().position() - muzzle);
      bullet->owner = people::sceneGunman;
    }
  }
  if (auto flash = engine::Templates::create(ps3, muzzle)) engine::destroy(flash.get(), kFlashLife);
}

void Mob::getDamage2(int /*no2*/, std::string /*parts*/, engine::Vec3 pos, engine::Vec3 /*forward*/,
                     int /*attackpower*/, float /*damage*/) {
  if (auto blood = engine::Templates::create(ps, pos)) engine::destroy(blood.get(), kBloodLife);
  if (anim) anim->setTrigger("damage");
}

void Mob::playSound(const std::string& au) {
  if (audioSource) audioSource->playOneShot(au);
}

bool Mob::isAnime(const std::string& name) {
  if (!anim) return false;
  _stateInfo = anim->currentStateName(0);
  return _stateInfo == name;
}
