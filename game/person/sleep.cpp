// Sleep, freeze and falls. A sleeping or frozen person skips decisions and movement: it looks
// around while carried, snores, and a ragdoll that comes to rest gets up, hurt by a long fall.
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/sight.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace {

// Starting value for the nearest-person search in lookAroundWhileCarried: someone 999 or farther
// away can't be picked.
constexpr float kNoneYet = 999;
constexpr float kTargetDistance = 1.5f;  // this close it is the target, without a look
constexpr float kSummaryRange = 10;
constexpr float kSummaryPeriod = 0.6f;
constexpr float kRestingSpeed = 0.05f;                  // vertical speed of a body that has come to rest
constexpr int kGround = 1 << engine::Layers::kDefault;  // the world's default layer
// The probe starts 0.5 above the body's position and runs 0.6 down, so it finds ground no more
// than 0.1 below that position.
constexpr float kGroundProbeHeight = 0.5f;
constexpr float kGroundProbeLength = 0.6f;
constexpr float kHurtingFall = 2;
constexpr float kFallDamagePerMetre = 4;
constexpr float kFallAttackPower = 13;

}  // namespace

// Returns false only for someone neither asleep nor frozen. The waking frame still returns true,
// and since waking leaves freeze alone, a person who is also frozen stays held afterwards.
bool Character::sleepUpdate() {
  if (sleep && sleepTimer > 0) sleepTimer -= engine::Time::frameTime();
  // A dead or departed sleeper is not woken when the timer runs out; sleep stays set.
  if (sleep && sleepTimer <= 0 && !isDead && !isExit) {
    restoreRagDoll(no, true, true);
    setupNPC(no, true);
    sleep = false;
    say("I slept well.", "我睡的很好");
    return true;
  }
  if (!sleep && !freeze) return false;

  if (isCarriedByPlayer() && no != playerNo) lookAroundWhileCarried();
  // Shares timerFast with slowTick, so the 0.6 set here also holds back the next slow tick after
  // waking.
  if (type != kind::zombieMan && distCamera < kSummaryRange && isRendere && timerFast <= 0) {
    timerFast = kSummaryPeriod;
    informationUpdate();
  }
  ax = ay = 0;
  if (anim && anim->enabled()) anim->setFloat("speed", 0);
  if (sleep) showTalkText("ZZzzz");
  landIfResting();
  return true;
}

// Looks for the nearest person with a clear line between the two heads and makes that one the look
// target. Someone closer than 1.5 m becomes targetNo instead, with no line test.
void Character::lookAroundWhileCarried() {
  float best = kNoneYet;
  int candidate = -1;
  for (int j = 0; j < static_cast<int>(Main::ch.size()); ++j) {
    const Character* other = Main::personAt(j);
    if (j == people::player || j == no || !Main::ch[j] || !other || other->isExit) continue;
    const float d = getDistance(j);
    const float f = getDot(j);
    if (sight::behindShoulders(d, f)) continue;
    // Tested before the line cast, so a cast is spent only on people nearer than the best so far.
    // Written as a negation, it also skips a distance that is not a number.
    if (!(d < best)) continue;
    if (d < kTargetDistance) {
      targetNo = j;
      continue;
    }
    if (!playerHead || !other->playerHead) continue;
    if (!engine::Physics::lineCast(playerHead->transform().position(), other->playerHead->transform().position(),
                                   sight::kBlockers)) {
      candidate = j;
      best = d;
    }
  }
  // The weight and count restart only for a new target; the same candidate keeps its progress, and
  // finding nobody keeps the old target.
  if (candidate >= 0 && candidate != lookTarget) {
    lookTarget = candidate;
    lookWeight = 0;
    lookCount = 0;
  }
}

void Character::landIfResting() {
  if (!rb || rb->isKinematic() || isDraggedByPlayer() || isDead) return;
  const float vy = rb->velocity().y;
  // Only a vertical speed from 0 to 0.05 counts as rest; a body still falling has a negative one.
  if (vy < 0 || vy > kRestingSpeed) return;
  const engine::Vec3 here = transform().position();
  if (!engine::Physics::rayCast(here + engine::vec3::up * kGroundProbeHeight, engine::vec3::down, kGroundProbeLength,
                                kGround, hit))
    return;

  const float drop = dropPositionY - here.y;
  const engine::Vec3 v = rb->velocity();
  engine::log::debug("rb.ve=(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")");
  engine::log::debug("dropy=" + std::to_string(dropPositionY) + " groundy=" + std::to_string(here.y) +
                    " 落下距離=" + std::to_string(drop));
  // Cleared so that one fall is not charged twice: a sleeper stays down and passes here again on
  // later frames.
  dropPositionY = 0;
  // Damage counts whole metres: from 7.5 down to 2 the drop is 5.5, cut to 5, which gives 20.
  if (drop >= kHurtingFall && main && main->caniOS())
    getDamage2(no, "Spine", here, engine::vec3::up, kFallAttackPower, kFallDamagePerMetre * std::trunc(drop));

  // Tested again because the fall damage above may have killed. A sleeper takes the damage but
  // lies on until sleepUpdate wakes it.
  if (isDead || sleep) return;
  restoreRagDoll(no, true, true);
  timer5 = -1;
  freeze = false;
  if (anim) anim->setTrigger("damage");
  state = st::freetime;
  newGoal();
}
