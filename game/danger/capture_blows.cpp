// The chasers who strike: a male student lands a single blow and is done, a delinquent keeps striking
// while the culprit stays within reach. These chasers never capture.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/danger/chase_rules.h"
#include "game/danger/computer_blow.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/scene/templates/person_controller.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kStrikeFrom = 1;       // metres
constexpr float kLandingReach = 1.2f;  // metres: the arm's or the leg's reach once the blow is thrown
constexpr float kWindUp = 0.1f;        // real seconds before the blow may land
constexpr float kRecovery = 2;         // real seconds after it
constexpr int kSwingChance = 3500;     // in 10000: the overhead swing, else the wide one

bool blowPlaying(const Character& c) {
  if (c.isAnime("Kick")) return true;
  return c.anim && (c.anim->stateIs("Swing", scene::kSwingLayer) || c.anim->stateIs("Swing3", scene::kSwingLayer));
}

void stopStriking(Character& c) {
  c.freeze = false;
  c.wait = false;
  c.showTalkText("");
  c.state = Character::st::freetime;
  c.newGoalTanomu = true;
}

}  // namespace

engine::Routine Character::captureBlows() {
  while (true) {
    if (state != st::gotoCapture || !Main::personAt(liveCulprit(*this))) {
      stopStriking(*this);
      co_return;
    }
    const float d = getDistance(murderNo);
    if (d > kStrikeFrom || timer4 > 0 || blowPlaying(*this)) {
      isGoal = false;
      isGoal2 = false;
      wait = false;
      speed = chaseSpeed(d);
      co_await engine::nextFrame();
      continue;
    }
    wait = true;
    LookAtNow(murderNo);
    if (anim) {
      if (!holdItem) anim->setTrigger("Kick");
      else
        anim->setTrigger(engine::Random::range(0, 10000) < kSwingChance ? "Swing" : "Swing3");
    }
    firstAttack = false;
    co_await engine::waitSeconds(kWindUp);
    firstAttack = true;
    const double recovered = engine::Time::secondsSinceStart() + kRecovery;
    while (engine::Time::secondsSinceStart() < recovered) {
      Character* target = Main::personAt(murderNo);
      if (firstAttack && target && getDistance(murderNo) <= kLandingReach) {
        const engine::Vec3 at =
            target->playerTorso ? target->playerTorso->transform().position() : target->transform().position();
        landComputerBlow(*this, *target, !holdItem, "Spine", at, transform().forward());
      }
      co_await engine::nextFrame();
    }
    if (!kind::isDelinquent(type)) {
      stopStriking(*this);
      co_return;
    }
    wait = false;
  }
}
