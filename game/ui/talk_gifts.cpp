// The talk window's third button: the held item sold to a clerk, or given to anyone else, who wears
// it, carries it, eats it or takes over the gun, and answers by what it is and what it wanted.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/world/weapon.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/ui/talk_actions.h"
#include "game/vocab/kinds.h"

namespace {

using engine::SceneObject;

const engine::Vec4 kMoneyColour(1, 1, 0, 1);                                     // yellow
constexpr int kPrice = 50, kDearPrice = 100;                                     // in hundredths of a dollar
constexpr int kThanksFrom = 15, kThanksTo = 35, kTreatFrom = 20, kTreatTo = 50;  // upper bounds excluded
constexpr float kHungryAbove = 50;

int priceOf(const SceneObject& item) {
  return item.name() == "Tuna" || item.name() == "Cauldron" ? kDearPrice : kPrice;
}

// Dollars as the game's other money texts show them: whole dollars bare, else with their one decimal.
std::string dollars(int hundredths) { return engine::text::number(hundredths / 100.0); }

void emptyHand(Character& c) {
  c.holdItem = nullptr;
  c.isItemHave = -1;
}

void sell(Main& m, Character& player, Character& clerk) {
  player.playSound(m.se11);
  const int price = priceOf(*player.holdItem);
  if (clerk.money < price) return;
  player.money += price;
  player.pointText(Main::pickText("+$" + dollars(price), "+" + std::to_string(price) + "元"), kMoneyColour);
  engine::destroy(player.holdItem.get());
  emptyHand(player);
  if (clerk.anim) clerk.anim->setTrigger("Greet");
  clerk.money -= price;
  clerk.LookAtNow(player.no);
  clerk.say("Thank you!\nI buy it", "谢谢\n我买下了");
}

// Giving a bomb or a mine lights it.
void arm(SceneObject& item) {
  if (item.name() == "TimeBomb" || item.name() == "BigTimeBomb")
    if (auto* bomb = item.getComponent<TimeBomb>()) bomb->trigger = true;
  if (item.name() == "Mine" || item.name() == "BigMine")
    if (auto* mine = item.getComponent<Mime>()) mine->trigger = true;
}

// Worn on the head or carried on the torso; false for what goes into the hand.
bool wear(Main& m, Character& partner, SceneObject& item) {
  const std::string& name = item.name();
  if (Main::isNekoMimi(name) && partner.nekoMimi == 0) {
    partner.AcceEquip(&item);
    partner.nekoMimi = Main::nekoMimiNo(name);
  } else if (m.isHat(name) && partner.hatNo == 0) {
    partner.AcceEquip(&item);
    partner.hatNo = m.hatNo(name);
  } else if (name == "scarf") {
    partner.AcceEquip(&item);
  } else if (name == "Cat" || name == "Bunny" || name == "Bear") {
    partner.itemEquipTorso(&item);
  } else {
    return false;
  }
  return true;
}

const std::string* wantedFood(const Character& c) {
  if (c.wantAny < 0 || c.wantAny >= static_cast<int>(c.foods.size())) return nullptr;
  return &c.foods[c.wantAny];
}

// The gun a player gives while aiming goes with its rounds.
void handOverGun(Character& player, Character& partner, SceneObject& gun) {
  if (!player.isAimWeapon()) return;
  player.AimWeaponOff();
  partner.gunfire = gun.child("gunFire");
  if (const auto* w = gun.getComponent<weapon>()) {
    partner.reload = w->bullets;
    partner.magazine = w->magazine;
  }
}

// Into the partner's hand, then its answer by what the item is and what it wanted.
void intoHand(Character& player, Character& partner, SceneObject& item) {
  partner.holdItem = &item;
  partner.itemEquipRightHand(&item);
  partner.isItemHave = player.isItemHave;
  const std::string* wanted = wantedFood(partner);
  if (wanted && item.name() == *wanted) {
    partner.say("Thank you!\nI believe you", "谢谢\n我就知道你会帮我");
    partner.sendEval0(player.no, 2.0f * engine::Random::range(kTreatFrom, kTreatTo));
    partner.wantAny = -1;
    emptyHand(player);
    return;
  }
  if (item.name() == "choco") {
    emptyHand(player);
    // The onlookers come first: the partner is one of them, and its thanks must not give way to a "wow".
    player.wow(true);
    partner.LookAtNow(player.no);
    const std::string name = player.main ? player.main->getLname(player.no) : std::string();
    partner.say(name + "\nchoco!\nThanks!", name + "\n巧克力\n谢谢！");
    partner.sendEval0(player.no, 2.0f * engine::Random::range(kTreatFrom, kTreatTo));
    return;
  }
  handOverGun(player, partner, item);
  partner.LookAtNow(player.no);
  if (item.name() == "cart") {
    partner.say("This is heavy", "好重啊");
  } else if (item.name() == "bag" && kind::isStaff(partner.type)) {
    partner.say("You don't\n need a\n textbook?", "你不\n需要\n课本吗？");
  } else if (!wanted) {
    partner.say("Thank you!", "谢谢");
    if (player.isFoods(&item)) {
      if (partner.hungry > kHungryAbove)
        partner.sendEval0(player.no, static_cast<float>(engine::Random::range(kTreatFrom, kTreatTo)));
      partner.startRoutine(partner.eatFood());
    }
  } else {
    partner.say(*wanted + "\nquite unlike", *wanted + "和这个不一样");
  }
  partner.talkTimer = 1;  // the conversation ends about a second later
  emptyHand(player);
}

}  // namespace

bool talk_actions::giveOrSell(Main& m, Character& player, Character& partner) {
  if (partner.type == kind::clerk && player.holdItem) {
    sell(m, player, partner);
    return true;
  }
  const engine::Ref<SceneObject> item = player.holdItem;
  if (!item || (partner.holdItem && partner.holdItem2)) return true;
  player.playSound(m.se22);
  if (player.getReputation(partner.no) < 0) {  // what the partner thinks of the player
    partner.say("Not for me", "不需要");
    return false;
  }
  if (partner.holdItem && !partner.holdItem2) {
    partner.holdItem2 = partner.holdItem;
    partner.itemEquipTorso(partner.holdItem2.get());
    partner.holdItem = nullptr;
  }
  arm(*item);
  if (wear(m, partner, *item)) {
    emptyHand(player);
    partner.sendEval0(player.no, static_cast<float>(engine::Random::range(kThanksFrom, kThanksTo)));
    return true;
  }
  intoHand(player, partner, *item);
  return true;
}
