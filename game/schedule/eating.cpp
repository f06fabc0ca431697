// Eating: the needs a meal changes, and a computer-driven person eating the food in its hand beside
// whatever it is doing.
#include "game/schedule/eating.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kBeforeBite = 1;  // real seconds, as every wait of a meal
constexpr float kZombieHeadSinks = 4, kZombieHeadTurns = 5;
constexpr float kPumpkinSinks = 5, kPumpkinHurts = 5;
constexpr float kMealTail = 2;
constexpr float kFilling = 50, kStrength = 30;
constexpr float kPoison = 10;  // the pumpkin's attack power
}  // namespace

namespace eating {

void gain(Character& person, float n) {
  // The cap absorbs the excess: power 85 with a gain of 30 ends at 100, not 115.
  person.power = std::min(person.power + n, 100.f);
  person.hp = std::min(person.hp + n, person.hpMax);
}

void fed(Character& person, float n) {
  // The floating text shows the full n even where the floor swallows part of it: hunger 30 less 50
  // ends at 0 and still shows -50.
  person.hungry = std::max(person.hungry - n, 0.f);
  person.pointText("-" + std::to_string(static_cast<int>(n)) + "饥饿值", engine::Vec4(1, 1, 1, 1));
}

void sayTaste(Character& person, const std::string& food) {
  if (food == kZombieHead) person.say("not delicious", "糟了");
  else
    person.say("delicious", "美味");
}

bool turnsIntoZombie(const Character& person, const std::string& food) {
  // Anyone ruled out here makes the head an ordinary food for isSpecial too, so eatFood then takes
  // its plain branch and deletes the item itself.
  return food == kZombieHead && !person.isDead && kind::isHuman(person.type);
}

bool isSpecial(const Character& person, const std::string& food) {
  return turnsIntoZombie(person, food) || food == kPumpkin;
}

// The food name is taken by value because the routine outlives the call that made it: its own copy
// must last through the waits. The eater is only a reference and has to exist until the end. Pass
// foodInHand as false when the caller has already deleted the item, as stateEat does, or a later
// item in the hand would be deleted instead.
engine::Routine specialFoodTakesEffect(Character& eater, std::string food, PumpkinWaits pumpkin, bool foodInHand) {
  if (turnsIntoZombie(eater, food)) {
    co_await engine::waitSeconds(kZombieHeadSinks);
    if (foodInHand) eater.itemDelete();
    if (eater.anim) eater.anim->setBool("APPREHENDED", true);
    co_await engine::waitSeconds(kZombieHeadTurns);
    if (eater.anim) eater.anim->setBool("APPREHENDED", false);
    eater.murderNo = -1;
    eater.makeZombie(eater.no);
  } else if (food == kPumpkin) {
    co_await engine::waitSeconds(pumpkin.sinks);
    if (foodInHand) eater.itemDelete();
    eater.say("stomachache", "肚子痛");
    co_await engine::waitSeconds(pumpkin.hurts);
    if (pumpkin.collapses && eater.anim) eater.anim->setBool("APPREHENDED", true);
    eater.kill(eater.transform().forward(), kPoison);
    if (eater.no == eater.playerNo) {
      Main::isGameOver = true;
      eater.GameOver0();
    }
  }
}

// stateDrink, stateEat and stateEat2 call this on each way out, also when there was nothing to eat
// or drink, so that isStateEat does not stay set.
void closePlayerEating(Character& player) {
  player.isStateEat = false;
  player.itemWindow = false;
  if (player.PanelImage) player.PanelImage->setEnabled(false);
}

}  // namespace eating

engine::Routine Character::eatFood() {
  if (!isFoods(holdItem.get())) co_return;
  co_await engine::waitSeconds(kBeforeBite);
  if (anim) anim->setTrigger("Eat2");
  EatOrDrinkSound();
  eating::gain(*this, kStrength);
  eating::fed(*this, kFilling);
  // The name is kept before the item goes, since both the taste and the special effect depend on
  // it.
  const std::string food = holdItem ? holdItem->name() : "";
  eating::sayTaste(*this, food);

  if (eating::isSpecial(*this, food)) {
    // The special routine deletes the food in its own time, so only the plain branch calls
    // itemDelete. A pumpkin kills 1 + 5 + 5 = 11 seconds after the start, while a plain meal is
    // over after 3.
    co_await startRoutine(eating::specialFoodTakesEffect(*this, food, {kPumpkinSinks, kPumpkinHurts, true}, true));
  } else {
    co_await engine::waitSeconds(kMealTail);
    itemDelete();
  }
}
