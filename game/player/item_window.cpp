// The item window: the menu for the item in the player's hand. Each kind of item shows its own legend
// and may have a use of its own (the card game, self-injection, the rifle scope, eating and drinking);
// then A puts the item down, L throws it, B cancels and R swaps it with the stored item.
#include "game/player/item_window.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/world/trump.h"

namespace {

constexpr int kTrayPrice = 150;
constexpr float kScopeShotCoolDown = 1;

void setImage(const engine::Ref<engine::ui::Image>& image, bool on) {
  if (image) image->setEnabled(on);
}

std::string displayName(const std::string& name) { return ItemName::Instance().GetName(name); }

// The window and its panel go.
void close(Character& player) {
  player.itemWindow = false;
  setImage(player.PanelImage, false);
}

// The card game starts from the window.
bool cards(Character& p, Main& m) {
  p.showActionText1(
      Main::pickText("Item (B)Cancel (A)Drop\n(L)Play CardGame (R)Change", "道具 (B)取消 (A)丢弃\n(L)大富豪 (R)交换"));
  if (!m.buttonL()) return false;
  p.playSound(m.se22);
  if (m.trumpGame) m.trumpGame->initGame();
  close(p);
  return true;
}

bool syringe(Character& p, Main& m) {
  if (p.holdItem2)
    p.showActionText1(
        Main::pickText("Item (B)Cancel (A)Drop\n(L)SelfInject (R)Change", "道具 (B)取消 (A)丢弃\n(L)自我注射 (R)交换"));
  else
    p.showActionText1(Main::pickText("Item (B)Cancel (A)Drop\n(L)SelfInject (R)Storage",
                                     "道具 (B)取消 (A)丢弃\n(L)自我注射 (R)存储"));
  if (!m.buttonL()) return false;
  p.playSound(m.se22);
  close(p);
  if (p.anim) p.anim->setTrigger("SelfInject");
  p.say("Ouch!", "好痛!");
  p.startRoutine(p.EmotionMarkMoving("Namida", p.no));
  p.startRoutine(p.SyringeAttack(p.no));
  return true;
}

// The sniper rifle: L looks through the scope; the scope view is this window's until L again.
bool sniperRifle(Character& p, Main& m) {
  if (m.isSniper) {
    p.showActionText2(Main::pickText("(L)Scope Off (X)Shoot", "(L)关闭瞄准镜 (X)射击"));
    if (m.buttonX() && p.reload >= 1 && p.timer4 <= 0) {
      p.timer4 = kScopeShotCoolDown;
      p.setNowSwing();
      p.playSound(m.se1);
      if (p.anim) p.anim->setTrigger("Fire");
      p.fire();
    } else if (m.buttonL()) {
      p.itemWindow = false;
      setImage(m.ScopeFrame, false);
      m.isSniper = false;
    }
    return true;
  }
  const std::string name = displayName(p.holdItem->name());
  const bool stored = bool(p.holdItem2);
  if (Main::English)
    p.showActionText1("物品 " + name +
                      (stored ? "\n(B)取消 (A)丢弃 (L)打开瞄准镜 (R)切换" : "\n(B)取消 (A)丢弃 (L)打开瞄准镜 (R)存储"));
  else
    p.showActionText1("道具 " + name +
                      (stored ? "\n(B)取消 (A)丢弃 (L)使用瞄准镜 (R)交换" : "\n(B)取消 (A)丢弃 (L)使用瞄准镜 (R)存储"));
  if (!m.buttonL()) return false;
  setImage(p.PanelImage, false);
  setImage(m.ScopeFrame, true);
  m.isSniper = true;
  return true;
}

bool food(Character& p, Main& m) {
  const std::string& name = p.holdItem->name();
  const bool drink = p.isDrink(p.holdItem.get());
  if (Main::English)
    p.showActionText1("Item " + name +
                      (drink ? "\n(B)Cancel (A)Drop (L)Throw (R)Drink" : "\n(B)Cancel (A)Drop (L)Throw (R)Eat"));
  else
    p.showActionText1("道具 " + displayName(name) +
                      (drink ? "\n(B)取消 (A)丢弃 (L)投掷 (R)喝" : "\n(B)取消 (A)丢弃 (L)投掷 (R)吃"));
  if (!m.buttonR()) return false;
  p.startRoutine(drink ? p.stateDrink() : p.stateEat());
  close(p);
  return true;
}

// The fast-food tray's meal is paid for here.
bool paidTray(Character& p, Main& m) {
  const std::string& name = p.holdItem->name();
  if (Main::English)
    p.showActionText1("Item " + name + "\n(B)Cancel (A)Drop (L)Throw (R)Eat($" +
                      engine::text::number(static_cast<float>(kTrayPrice) / 100) + ")");
  else
    p.showActionText1("道具 " + displayName(name) + "\n(B)取消 (A)丢弃 (L)投掷 (R)吃 (" +
                      engine::text::number(kTrayPrice) + "元)");
  if (!m.buttonR()) return false;
  p.money -= kTrayPrice;
  p.startRoutine(p.stateEat2());
  close(p);
  return true;
}

void generalLegend(Character& p) {
  if (p.holdItem->name() == "chair")
    p.showActionText1(Main::pickText("Item (B)Cancel (A)Drop (L)Throw", "道具 (B)取消 (A)丢弃 (L)投掷"));
  else if (p.holdItem2)
    p.showActionText1(
        Main::pickText("Item (B)Cancel (A)Drop\n(L)Throw (R)Change", "道具 (B)取消 (A)丢弃\n(L)投掷 (R)交换"));
  else
    p.showActionText1(
        Main::pickText("Item (B)Cancel (A)Drop\n(L)Throw (R)Storage", "道具 (B)取消 (A)丢弃\n(L)投掷 (R)存储"));
}

// The item's own legend and use; true when the use ended the frame.
bool ownUse(Character& p, Main& m) {
  const std::string& name = p.holdItem->name();
  if (name == "Cards") return cards(p, m);
  if (name == "syringe" && m.caniOS()) return syringe(p, m);
  if (name == "Mk98") return sniperRifle(p, m);
  if (p.isFoods(p.holdItem.get())) return food(p, m);
  if (name == "tray" && p.money >= kTrayPrice) return paidTray(p, m);
  generalLegend(p);
  return false;
}

}  // namespace

bool Character::itemWindowLine() {
  if (!main || !holdItem) return false;
  Main& m = *main;
  if (ownUse(*this, m)) return true;
  const std::string name = holdItem->name();
  if (m.buttonA() && !isAnime("Swing3")) {
    playSound(m.se22);
    startRoutine(ItemDrop(0));
    setImage(m.ScopeFrame, false);
    m.isSniper = false;
  } else if (m.buttonL()) {
    playSound(m.se22);
    startRoutine(name == "lowball" ? ItemRolling() : ItemDrop(1));
  } else if (m.buttonB()) {
    playSound(m.se22);
  } else if (m.buttonR() && name != "chair") {
    if (name == "cart") return true;
    playSound(m.se22);
    if (holdItem2 && Main::isBag(holdItem2.get())) {
      m.rotateInventory();
      return true;
    }
    if (holdItem2) item_window::exchange(*this);
    else
      item_window::store(*this);
  } else {
    return false;
  }
  close(*this);
  return true;
}
