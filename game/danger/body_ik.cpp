// The body's IK pass of a person animated on its own object (the player's person): the hips onto a
// seat, a saddle or down into water, hands and feet onto grips, pedals, a tray, an umbrella, a person
// carried or the lover's hand, then the aim and the look. A later step overrides an earlier one.
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/danger/ik_goals.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

using engine::IKGoal;
using engine::Vec3;

constexpr ik_goals::LookWeights kRiding{1, 1, 0, 0, 1};
constexpr float kShadowInWater = 1.8f;
// In the deep sea south of the beach the player floats with its head out.
constexpr float kSeaDeep = -1, kSeaSouth = -212, kAfloat = 0.85f;
constexpr float kAstride = 0.8f, kJumping = 0.9f;
// Arms under a person carried across them.
const Vec3 kCarryLeft{-0.35f, 0.9f, 0.2f}, kCarryRight{0.25f, 1.2f, 0.2f};  // right, up, forward

bool holds(const Character& c, std::string_view name) { return c.holdItem && c.holdItem->name() == name; }

}  // namespace

void Character::SetIk3(IKGoal goal, Vec3 point) {
  if (anim) ik_goals::setAt(*anim, goal, point);
}

void Character::SetIk2(IKGoal goal, Vec3 offset, engine::Quat rotation) {
  if (anim) ik_goals::moveBy(*anim, goal, offset, rotation);
}

void Character::SetIk(IKGoal goal, Vec3 offset, engine::Quat) {
  if (anim) ik_goals::moveBy(*anim, goal, offset);
}

void Character::onIK(int layer) {
  if (layer != 0 || !anim) return;
  if (isRocked || isIced) {
    ik_goals::setLook(*anim, ik_goals::kAtRest);
    return;
  }
  if ((skinRender && !skinRender->enabled()) || isRagDoll || !main || !main->loadComplete || isDead || isExit) return;
  engine::Animator& a = *anim;
  const engine::Transform& t = transform();
  const Vec3 pos = t.position(), forward = t.forward(), right = t.right(), up(0, 1, 0);
  const bool player = no == playerNo;

  if (isGoal && isAnime("SitDown2")) ik_goals::lookSeatedAhead(a, t);
  if (isGoal && sex == 1 && (isAnime("SitDown") || isAnime("SitDown2")))
    a.setBodyPosition(ik_goals::seatedHips(t, player && !Main::Auto));
  if (!isSki && inWater) {
    const Vec3 origin = mecanim ? mecanim->transform().position() : pos;
    if (!isCrouch) engine::log::debug("inWater down!");
    a.setBodyPosition(ik_goals::underWater(origin, isCrouch));
    if (no == people::player && main->shadow) main->shadow->transform().setPosition(pos - up * kShadowInWater);
  }
  if (no == people::player && pos.y <= kSeaDeep && pos.z < kSeaSouth) a.setBodyPosition(pos + up * kAfloat);
  if (isStraddle != -1 && player) a.setBodyPosition(pos + up * kAstride);
  if (Main::isGameOver) return;

  if (isJump) a.setBodyPosition(pos + up * kJumping);
  if (kasa) SetIk3(IKGoal::LeftHand, ik_goals::umbrellaGrip(*kasa, t));
  if (isMobile && player) {
    ik_goals::handTo(a, IKGoal::RightHand, BikeRightGrip.get());
    ik_goals::handTo(a, IKGoal::LeftHand, BikeLeftGrip.get());
    ik_goals::footTo(a, IKGoal::RightFoot, BikeRightFoot.get());
    ik_goals::footTo(a, IKGoal::LeftFoot, BikeLeftFoot.get());
    if (gravity) a.setBodyPosition(gravity->transform().position());
    ik_goals::setLook(a, kRiding);
    if (BikeLookAt) a.setLookAtPosition(BikeLookAt->transform().position());
  }
  if (holds(*this, "cart") && BikeRightGrip) {
    ik_goals::handTo(a, IKGoal::RightHand, BikeRightGrip.get());
    ik_goals::handTo(a, IKGoal::LeftHand, BikeLeftGrip.get());
  }
  if (!isStateEat && holds(*this, "tray") && BikeRightGrip) {
    holdItem->transform().setLocalPosition(
        ik_goals::trayPlace(isCrouch || isSleep || sitType >= 1, isSitdown || isMobile));
    ik_goals::handTo(a, IKGoal::RightHand, BikeRightGrip.get());
    ik_goals::handTo(a, IKGoal::LeftHand, BikeLeftGrip.get());
  }
  if (isDakko != -1 && !isJump && !isCrouch && !isSitdown && !isMobile && !isSleep && !inWater) {
    SetIk3(IKGoal::LeftHand, pos + right * kCarryLeft.x + up * kCarryLeft.y + forward * kCarryLeft.z);
    if (!holdItem)
      SetIk3(IKGoal::RightHand, pos + right * kCarryRight.x + up * kCarryRight.y + forward * kCarryRight.z);
  }
  RightHandPos = a.getIKPosition(IKGoal::RightHand);
  LeftHandPos = a.getIKPosition(IKGoal::LeftHand);
  holdLoverHand();
  if (!aimThrow()) aimGun();
  lookAtTargets();
}

// Side by side facing the same way the near hands meet (right in the lover's left); face to face the
// same hands do.
void Character::holdLoverHand() {
  if (no != playerNo || !isHandShake || lover < 0 || isMobile || isSki || isStraddle != -1) return;
  const Character* partner = Main::personAt(lover);
  if (!partner) return;
  const engine::Transform& t = transform();
  const float side = glm::dot(t.right(), engine::normalized(partner->transform().position() - t.position()));
  const bool sameWay = glm::dot(t.forward(), partner->transform().forward()) > 0;
  if (side > 0) SetIk3(IKGoal::RightHand, sameWay ? partner->LeftHandPos : partner->RightHandPos);
  else
    SetIk3(IKGoal::LeftHand, sameWay ? partner->RightHandPos : partner->LeftHandPos);
}
