// X fires what the hand holds: the spray can, the bow, throwing knives, the wand, the racket and the
// three balls. Each shot that goes off ends the frame's actions.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/danger/magic.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr int kMostFires = 20;  // burning at once
constexpr float kShotPause = 1, kServePause = 4, kBasketPause = 4;
constexpr float kLaunchDelay = 0.3f, kFlightLife = 30;  // the projectile routines' timing
constexpr float kSpellMana = 10;
constexpr float kSpellGlowLife = 2;
constexpr float kServeDelay = 5.5f;
constexpr float kBasketDelay = 1, kBallDelay = 0.5f;

// A ball's motion, what it starts and how long the cool-down and the shot wait.
struct BallShot {
  std::string_view ball, motion;
  float pause, delay;
};
constexpr BallShot kBallShots[] = {{"bball", "BasketShoot", kBasketPause, kBasketDelay},
                                   {"vball", "Swing3", kShotPause, kBallDelay},
                                   {"sball", "Kick", kShotPause, kBallDelay}};

}  // namespace

bool Character::heldWeaponLine() {
  if (!main || !holdItem) return false;
  Main& m = *main;
  const std::string& held = holdItem->name();
  if (held == "Spraycan") {
    if (m.FireCount >= kMostFires || !m.buttonX()) return false;
    playSound(m.se33);
    m.startRoutine(m.FireSystem());
    return true;
  }
  if (timer4 > 0) return false;
  if (held == "bow" || held == "ThrowingKnife") {
    const auto* bundle = holdItem->getComponent<::ball2>();
    if (!bundle || bundle->zansu <= 0 || !m.buttonX()) return false;
    timer4 = kShotPause;
    m.startRoutine(held == "bow" ? m.setArrow(no, kLaunchDelay, kFlightLife)
                                 : m.setThrowingKnife(no, kLaunchDelay, kFlightLife));
    return true;
  }
  if (held == "Wand") {
    if (mp < kSpellMana || !m.buttonX()) return false;
    timer4 = kShotPause;
    const auto* spell = holdItem->getComponent<magic>();
    m.startRoutine(m.setMagic(spell ? spell->type : 0, no, kLaunchDelay, kFlightLife));
    if (auto glow = engine::Templates::create("VenomSpell", engine::Vec3(0), engine::kIdentity, &object())) {
      glow->transform().setLocalPosition(engine::Vec3(0));
      engine::destroy(glow.get(), kSpellGlowLife);
    }
    return true;
  }
  if (held == "Racket") {
    if (_stateInfo == "TennisServe" || !m.buttonX()) return false;
    if (anim) anim->setTrigger("TennisServe");
    timer4 = kServePause;
    startRoutine(serveTennis(kServeDelay));
    return true;
  }
  if (held != "sball" && held != "bball" && held != "vball") return false;
  if (!m.buttonX()) return false;
  for (const BallShot& shot : kBallShots) {
    if (held != shot.ball || _stateInfo == shot.motion) continue;
    timer4 = shot.pause;
    if (anim) anim->setTrigger(shot.motion);
    startRoutine(shootBall(shot.delay));
    AimWeaponOff();
    return true;
  }
  return true;  // the ball's motion is already playing
}
