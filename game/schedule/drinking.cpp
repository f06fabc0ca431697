// The player drinks the drink in the hand, from the item window.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/eating.h"

namespace {
constexpr float kSip = 2, kSwallow = 4;  // real seconds
constexpr float kBladder = 20, kFilling = 30, kStrength = 20;
}  // namespace

engine::Routine Character::stateDrink() {
  if (!isDrink(holdItem.get())) {
    eating::closePlayerEating(*this);
    co_return;
  }
  isStateEat = true;
  if (anim) anim->setTrigger("Eat");
  co_await engine::waitSeconds(kSip);
  if (main) playSound(main->se23);
  co_await engine::waitSeconds(kSwallow);
  // Six seconds have passed since the first check, so the hand may be empty or hold something else
  // by now. Without this second look the needs would change for nothing and itemDelete would act
  // on whatever is held at this moment.
  if (!isDrink(holdItem.get())) {
    eating::closePlayerEating(*this);
    co_return;
  }
  urine += kBladder;
  eating::fed(*this, kFilling);
  eating::gain(*this, kStrength);
  say("delicious", "美味");
  itemDelete();
  eating::closePlayerEating(*this);
}
