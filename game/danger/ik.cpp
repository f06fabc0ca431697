/*
 * Each IK pass on layer 0 adjusts the pose in a fixed order: tray, seated hips, pool, umbrella,
 * and last the look. Where two steps set the same goal, the later one wins. The pass reads its
 * conditions from the Character on the root object and writes back its hand positions and look
 * state.
 */
#include "game/danger/ik.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/danger/ik_goals.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::IKGoal;
using engine::Vec3;

constexpr float kLookLoweredInPool = 0.8f;

}  // namespace

void IK::onStart() {
  anim = object().getComponent<engine::Animator>();
  c1 = object().root()->getComponent<Character>();
}

void IK::SetIk3(IKGoal goal, Vec3 point) {
  if (anim) ik_goals::setAt(*anim, goal, point);
}

void IK::onIK(int layer) {
  if (layer != 0) return;
  if (!anim) {
    anim = object().getComponent<engine::Animator>();
    return;
  }
  // A missing reference is fetched again here and the pass given up, so posing resumes on a later
  // pass.
  if (!c1) {
    c1 = object().root()->getComponent<Character>();
    return;
  }
  engine::Animator& a = *anim;
  Character& c = *c1;
  // Read before any goal is moved below, so these are the hands as they stood at the start of the
  // pass.
  c.RightHandPos = a.getIKPosition(IKGoal::RightHand);
  c.LeftHandPos = a.getIKPosition(IKGoal::LeftHand);
  if (c.holdItem && c.holdItem->name() == "tray" && c.BikeRightGrip) {
    c.holdItem->transform().setLocalPosition(ik_goals::trayPlace(c.isCrouch || c.isSleep, c.isSitdown || c.isMobile));
    ik_goals::handTo(a, IKGoal::RightHand, c.BikeRightGrip.get());
    ik_goals::handTo(a, IKGoal::LeftHand, c.BikeLeftGrip.get());
  }
  const engine::Transform& top = c.transform();
  if (c.isGoal && c.isAnime("SitDown2")) ik_goals::lookSeatedAhead(a, top);
  // On the chair lift the seat is the car's, and the animated hips already sit on it.
  if (c.isGoal && c.sex == 1 && (c.isAnime("SitDown") || c.isAnime("SitDown2")) && c.state != Character::st::liftStop1)
    a.setBodyPosition(ik_goals::seatedHips(top, false));
  if (c.inWater && c.inPool) a.setBodyPosition(ik_goals::underWater(top.position(), c.isCrouch));
  // After the tray on purpose: with both, the left hand ends on the umbrella.
  if (c.kasa) SetIk3(IKGoal::LeftHand, ik_goals::umbrellaGrip(*c.kasa, top));
  if (c.isDead || c.isSleep || c.sleep || c.isRocked || c.isIced) return;

  // lookTarget2 goes before lookTarget and has no distance or angle limit here. Both looks share
  // lookWeight, so a switch between them carries the current weight on.
  if (const Character* second = c.lookTarget2 >= 0 ? Main::personAt(c.lookTarget2) : nullptr;
      second && second->playerHead) {
    if (second == &c) return;
    c.lookWeight = std::min(1.0f, c.lookWeight + engine::Time::frameTime());
    ik_goals::setLook(a, ik_goals::kAtPerson, c.lookWeight);
    a.setLookAtPosition(ik_goals::headPoint(*second));
    return;
  }
  if (c.lookTarget == c.no) return;
  ik_goals::autoLook(a, transform(), c.lookTarget, c.lookWeight, c.lookCount, c.inPool ? kLookLoweredInPool : 0);
}
