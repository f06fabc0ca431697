// Putting down, throwing and rolling the hand item. The hand code clears at the start, while the item
// stays in the hand through the swing; explosives are armed as they leave the hand, but a rolled ball
// arms nothing.
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/items/item_release.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kThrowSwing = 0.4f;  // seconds of the swing before the item flies
constexpr float kThrowForward = 10, kThrowUp = 3;
constexpr float kRollSwing = 0.9f;
constexpr float kRollForward = 25, kRollDown = 4;

}  // namespace

engine::Routine Character::ItemDrop(int throwMode) {
  if (!holdItem) co_return;
  if (no == playerNo && isAimWeapon()) AimWeaponOff();
  isItemHave = -1;
  const ObjectRef item = holdItem;
  armItem(*item);
  const bool throwing = throwMode != 0;
  if (throwing) {
    if (anim) anim->setTrigger("Swing3");
    co_await engine::waitSeconds(kThrowSwing);
    // Someone else may have taken the item meanwhile; what is not in the hand any more stays where it is.
    if (!item || holdItem != item) co_return;
  }
  letFall(*item);
  if (auto* rb = item->getComponent<engine::RigidBody>(); rb && throwing)
    rb->addForce(transform().forward() * kThrowForward + Vec3(0, kThrowUp, 0), engine::ForceMode::Impulse);
  throwedItem = item;
  holdItem = {};
}

engine::Routine Character::ItemRolling() {
  if (!holdItem) co_return;
  isItemHave = -1;
  const ObjectRef item = holdItem;
  co_await engine::nextFrame();
  if (anim) anim->setTrigger("Swing3");
  co_await engine::nextFrame();
  co_await engine::waitSeconds(kRollSwing);
  if (!item || holdItem != item) co_return;
  // The ball keeps the gravity it had in the hand.
  item->transform().setParent(nullptr, true);
  makeSolid(*item);
  if (auto* rb = item->getComponent<engine::RigidBody>()) {
    rb->setKinematic(false);
    rb->addForce(transform().forward() * kRollForward - Vec3(0, kRollDown, 0), engine::ForceMode::Impulse);
  }
  isItemHave = -1;
  holdItem = {};
}
