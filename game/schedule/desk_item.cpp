// Sitting down at the own desk, a person finds what the player left in it and thanks the player.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/danger/time_bomb.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/world/desk.h"

using namespace school_day;

namespace {
constexpr float kBeforeLooking = 1, kLooking = 2, kThanking = 5;  // real seconds
// Both ends can be drawn: the integer range leaves out its upper bound, hence the + 1 at the draw.
constexpr int kThanksMin = 20, kThanksMax = 49;
constexpr float kSeatRaise = 0.05f;
}  // namespace

engine::Routine Character::stateGetItemFromDesk() {
  desk* own = myDesk ? myDesk->getComponent<desk>() : nullptr;
  if (!own || !own->item) co_return;
  co_await engine::waitSeconds(kBeforeLooking);
  say("Is there something\nin my desk?", "桌子里有什么东西吗？");
  co_await engine::waitSeconds(kLooking);

  // Looked up again because desk and item may have changed during the two waits; a pointer kept
  // from before them could dangle.
  own = myDesk ? myDesk->getComponent<desk>() : nullptr;
  if (!own || !own->item) co_return;  // the desk or its content went while the person looked
  // Whatever the person already carries is dropped first, since holdItem has room for one thing.
  if (holdItem) ItemDrop();
  holdItem = own->item;
  itemEquipRightHand(holdItem.get());
  // Emptying the desk leaves the item with its new holder alone, so a later visit does not find it
  // again.
  own->item = {};
  standUpAnimator(*this);

  while (isAnime("SitDown")) co_await engine::nextFrame();
  if (anim) anim->setTrigger("Greet2");
  LookAtNow(playerNo);
  // An empty hand gives an empty name, which matches no special gift and ends in the plain thanks.
  const std::string name = holdItem ? holdItem->name() : "";
  const int thanks = engine::Random::range(kThanksMin, kThanksMax + 1);
  const std::string giver = getLname(playerNo);
  if (name == "choco") {
    say(giver + "\nchoco!\nThanks!", giver + "\n巧克力\n谢谢！");
    // A draw of 20 to 49 thus becomes 40 to 98 for chocolate.
    sendEval0(playerNo, 2.0f * thanks);  // chocolate pleases twice as much
    wow(true);
  } else {
    say(giver + "\nThanks!", giver + "\n谢谢！");
    sendEval0(playerNo, static_cast<float>(thanks));
    // A match on either name proves holdItem is set, so it is used unchecked. Taking the bomb out
    // of the desk sets its trigger.
    if (name == "TimeBomb" || name == "BigTimeBomb")
      if (auto* bomb = holdItem->getComponent<TimeBomb>()) bomb->trigger = true;
  }
  LookAtNow(playerNo);
  co_await engine::waitSeconds(kThanking);

  if (anim) anim->setBool("SitDown", true);
  isSitdown = true;
  // Puts the person back on the seat, at the position and rotation of the goal's topmost object,
  // raised by 0.05. With no goal it sits down where it stands.
  if (goal) {
    engine::SceneObject* root = goal->root();
    transform().setPositionAndRotation(root->transform().position() + engine::Vec3(0, kSeatRaise, 0),
                                       root->transform().rotation());
  }
}
