/*
 * Moves the flame along fw while timer lasts, then leaves it standing until timer2 runs out and
 * the object is destroyed. Contacts are sorted by name in onTriggerEnter: some are passed, a
 * person is burnt through noBloodkill, and anything else ends the flight.
 */
#include "game/danger/fire_bullet.h"

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kSpeed = 15;  // metres a second
constexpr float kPower = 10;

// What the flame passes.
bool passes(const std::string& name) {
  return shot_names::isWaterZone(name) ||
         shot_names::isOneOf(name, {"Explosion(Clone)", "GunFire(Clone)", "cartridge", "Bullet", "Ak-47", "UZI",
                                    "Shotgun", "M4_Rifle", "M4_Rifile2", "Pistol"});
}

}  // namespace

void FireBullet::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
}

void FireBullet::onFrame() {
  const float dt = engine::Time::frameTime();
  if (timer > 0) {
    object().transform().translate(fw * dt * kSpeed);
    timer -= dt;
  }
  timer2 -= dt;
  if (timer2 <= 0) engine::destroy(&object());
}

void FireBullet::onTriggerEnter(engine::Collider& other) {
  using namespace shot_names;
  engine::SceneObject* root = other.object().root();
  const std::string& rootName = root->name();
  if (passes(other.object().name())) return;
  // Holds only in flight; once timer has run out, the player can be burnt like others.
  if (timer > 0 && isPlayerBody(rootName)) return;
  Character* v = isPerson(rootName) ? root->getComponent<Character>() : nullptr;
  if (!v) {
    // Ends the movement only; timer2 keeps running, so the flame goes on burning here.
    timer = 0;
    return;
  }
  if (v->freeze || v->isMobile) return;
  // Thawing uses up this contact without setting freeze, so a later one can still burn the person.
  if (v->isIced) {
    v->thaw();
    return;
  }
  v->timer3 = 0;
  v->freeze = true;  // so that the flame burns the person once
  v->noBloodkill(object().transform().forward(), kPower);
  v->shake0();
  v->killedVoice(&v->object());
}

