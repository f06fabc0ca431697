// Buying at the counters: building a burger on a tray at the fast-food counter one ingredient at a
// time, a dish at the cafe, more arrows or knives for a held bundle, bullets at the town shop, and the
// goods on display. Prices are the shop spot's; where a clerk serves, the clerk is paid.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/danger/ball2.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/vocab/kinds.h"
#include "game/vocab/medicines.h"
#include "game/vocab/tags.h"
#include "game/world/buy.h"
#include "game/world/fire_works.h"
#include "game/world/medicine.h"
#include "game/world/ticket.h"
#include "game/world/tray.h"
#include "game/world/weapon.h"

using engine::Vec3;

namespace {

constexpr int kCafeDishPrice = 120;
constexpr float kEquipDelay = 0.5f;
const engine::Vec4 kPaid(1, 0, 0, 1);
// The tag that marks an object as a burger ingredient; the object's name then chooses both the
// counter it raises and the template under "fastFood/".
constexpr const char* kIngredientTag = "CafeFood2";

std::string dollars(int price) { return std::to_string(price / 100); }

// True means the purchase stops here, with the shortfall already on screen. Having exactly the
// price is enough: 300 against a price of 300 passes, 299 does not. Callers test this before they
// take money, which keeps the balance from going below zero.
bool notEnoughMoney(Character& player, int price) {
  if (player.money >= price) return false;
  player.showActionText1(Main::English ? "Not enough money($" + dollars(price) + ")"
                                       : "钱不够(" + std::to_string(price) + "元)");
  return true;
}

bool holds(const Character& c, const char* name) { return c.holdItem && c.holdItem->name() == name; }

engine::Ref<engine::SceneObject> make(const std::string& path) {
  auto ob = engine::Templates::create(path);
  if (!ob) {
    engine::log::once("no template " + path, "the shop has no goods template \"" + path + "\"");
    return {};
  }
  // Goods are recognised by their bare names later on, as in holds and isTopping, so the suffix
  // has to go before the object is handed out.
  removeCloneSuffix(ob.get());
  return ob;
}

// The count of the named ingredient goes up; other names count nowhere.
void countIngredient(tray& t, const std::string& name) {
  if (name == "cheese") ++t.chease;
  else if (name == "chopped_steak")
    ++t.steak;
  else if (name == "fish")
    ++t.fish;
  else if (name == "bun")
    ++t.bun;
  else if (name == "bun2")
    ++t.bun2;
}

bool isTopping(const std::string& name) { return name == "onion" || name == "pickle" || name == "tomatoe"; }

// A living member of staff at a post is paid and greets; the service staff turn to the player first,
// and some say thanks.
enum class Thanks { none, said, turnedAndSaid };
// The caller has already taken the price from the player. With a negative number, nobody at the
// post or a dead clerk, the money goes to no one and the sale still stands.
void payStaff(Character& player, int staffNo, int price, Thanks thanks) {
  Character* staff = staffNo >= 0 ? Main::personAt(staffNo) : nullptr;
  if (!staff || staff->isDead) return;
  staff->money += price;
  if (thanks == Thanks::turnedAndSaid) staff->LookAtNow(player.no);
  if (staff->anim) staff->anim->setTrigger("Greet");
  if (thanks != Thanks::none) staff->say("Thanks", "谢谢");
}

// The tray record is checked before the tray goes into the hand, so one without it is destroyed
// and the hand stays empty. The first ingredient lies at step 1, at a local z of 0.03 + 0.1 =
// 0.13. It is kept in food, outside the preFood chain, so the settling in addToTray does not touch
// it.
void startTray(Character& player, const std::string& ingredient) {
  auto made = make("fastFood/tray");
  if (!made) return;
  tray* t = made->getComponent<tray>();
  if (!t) {
    engine::log::once("tray without record", "the fast-food tray has no tray record");
    engine::destroy(made.get());
    return;
  }
  player.itemEquipRightHand(made.get());
  t->steak = t->chease = t->fish = t->bun = t->bun2 = t->step = 0;
  countIngredient(*t, ingredient);
  auto first = make("fastFood/" + ingredient);
  t->step = 1;
  if (first) {
    first->transform().setParent(&made->transform(), false);
    first->transform().setLocalPosition(Vec3(0, 0, t->step * 0.03f + 0.1f));
    first->transform().setLocalRotation(engine::kIdentity);
  }
  t->food = first;
  t->preFood = t->preFood2 = t->preFood3 = nullptr;
}

// Stacks one more layer on the held tray. The step rises before the height is worked out, so the
// second ingredient sits at 2 * 0.035 + 0.1 = 0.17 and the third at 0.205. The count and the step
// go up even when the template fails to load, which leaves that height unfilled.
void addToTray(Character& player, const std::string& ingredient) {
  tray* t = player.myTray.get();
  if (!t || !player.holdItem) return;
  countIngredient(*t, ingredient);
  ++t->step;
  auto added = make("fastFood/" + ingredient);
  if (!added) return;
  Vec3 at(0, 0, t->step * 0.035f + 0.1f);
  // Drinks and fries stand on the tray to either side of the stack, so the height from the step is
  // dropped for them. Toppings keep their height but are scattered up to 0.06 each way.
  if (ingredient == "drink") {
    at = Vec3(0, -0.21f, 0);
  } else if (ingredient == "french_fries") {
    at = Vec3(0, 0.21f, 0);
  } else if (isTopping(ingredient)) {
    at.x += engine::Random::range(-0.06f, 0.06f);
    at.y += engine::Random::range(-0.06f, 0.06f);
  }
  added->transform().setParent(&player.holdItem->transform(), false);
  added->transform().setLocalPosition(at);
  // Layers pile up along the tray's local z, so a turn about z varies how a layer lies without
  // tipping it.
  added->transform().setLocalRotation(engine::euler(0, 0, static_cast<float>(engine::Random::range(0, 90))));
  // The three newest layers shift down by one, oldest first; in another order a reference would be
  // overwritten before it was passed on. After adding A, B and C, preFood3 is A, preFood2 is B and
  // preFood is C, and A is the one that may settle.
  t->preFood3 = t->preFood2;
  t->preFood2 = t->preFood;
  t->preFood = added;
  // The lower layers settle; a loose topping above them still slides.
  if (t->preFood3 && !(t->preFood2 && isTopping(t->preFood2->name()))) {
    engine::SceneObject& settled = *t->preFood3;
    if (auto* rb = settled.getComponent<engine::RigidBody>()) settled.scene().destroy(rb);
    if (auto* box = settled.getComponent<engine::BoxCollider>()) settled.scene().destroy(box);
  }
}

// An unknown medicine arrives with an empty name and is offered by its price alone. Fireworks and
// feed carry their own Chinese wording; other goods take theirs from ItemName.
std::string goodsPrompt(const std::string& itemName, int price, const std::string& medicineName) {
  const std::string p = std::to_string(price);
  if (itemName == "medicine")
    return Main::English ? "(A)Buy " + medicineName + "($" + dollars(price) + ")"
                         : "(A)" + medicineName + "（" + p + "元）";
  if (Main::English) return "(A)Buy " + itemName + "($" + dollars(price) + ")";
  if (itemName == "FireWorks") return "(A)买烟花(" + p + "元)";
  if (itemName == "FireWorks2") return "(A)买烟花2(" + p + "元)";
  if (itemName == "FireWorks3") return "(A)买烟花3(" + p + "元)";
  if (itemName == "FireWorks4") return "(A)买烟花4(" + p + "元)";
  if (itemName == "feed") return "(A)购买饲料(" + p + "元)";
  return "(A)购买" + ItemName::Instance().GetName(itemName) + "（" + p + "元）";
}

// Zero means the item is no firework, which is what sends the purchase on to the ordinary goods.
int fireWorksType(const std::string& itemName) {
  if (itemName == "FireWorks") return 1;
  if (itemName == "FireWorks2") return 2;
  if (itemName == "FireWorks3") return 3;
  if (itemName == "FireWorks4") return 4;
  return 0;
}

// Turns an item name into its template path: "Beer" gives "foods/Beer", "apple" gives
// "foods2/apple", and a name in neither list is its own path. Case matters, since "IceCream" and
// "icecream" lie in different folders.
std::string goodsTemplate(const std::string& itemName) {
  for (const char* n : {"Beer", "Watermelon", "IceCream", "Onigiri"})
    if (itemName == n) return "foods/" + itemName;
  for (const char* n : {"apple", "banana", "icecream", "grape", "mushroom", "yogurt"})
    if (itemName == n) return "foods2/" + itemName;
  return itemName;
}

}  // namespace

// Returns true once it has put up a prompt or a refusal, whether or not A is pressed, and false
// when nothing here applies. The order matters: refills and bullets are sold to a full hand, so
// they come before the test that turns a full hand away.
bool Character::trayAndPurchaseLine(ActionFrame&) {
  Main& m = *main;
  engine::SceneObject* ob = pickupItemObj.get();
  if (!ob) return false;
  const std::string name = ob->name();
  const bool a = m.buttonA();

  if (ob->tag() == kIngredientTag && (!holdItem || holds(*this, "tray"))) {
    showActionText1(Main::English ? "(A)Select " + name : "(A)" + name + "选择");
    if (a) {
      playSound(m.se22);
      if (holdItem) addToTray(*this, name);
      else
        startTray(*this, name);
    }
    return true;
  }
  // A buyer with less than the dish price gets no prompt at all here, unlike at the shop spots
  // below.
  if (ob->tag() == tags::cafeFood && !holdItem && money >= kCafeDishPrice) {
    showActionText1(Main::English ? "(A)Select " + name + "(cafe)" : "(A)" + name + "选择(咖啡馆)");
    if (!a) return true;
    playSound(m.se22);
    holdItem = make("foods/" + name);
    isItemHave = pickupItem;
    money -= kCafeDishPrice;
    // The amount is written out in the text, so it has to change together with kCafeDishPrice.
    pointText(Main::pickText("-$1.2", "-120元"), kPaid);
    callLater(&Character::itemPickup, kEquipDelay);
    return true;
  }

  buy* goods = name == "item" ? pickupBuy.get() : nullptr;
  if (!goods) return false;
  const std::string& itemName = goods->itemName;
  const int price = goods->price;
  // One price buys one arrow for a held bow or one knife for a held bundle.
  const bool refill =
      (itemName == "arrow" && holds(*this, "bow")) || (itemName == "ThrowingKnife" && holds(*this, "ThrowingKnife"));
  if (refill) {
    if (notEnoughMoney(*this, price)) return true;
    showActionText1(Main::English
                        ? "(A)Buy " + itemName + "($" + dollars(price) + ")"
                        : "(A)" + ItemName::Instance().GetName(itemName) + "购买(" + std::to_string(price) + "元)");
    if (!a) return true;
    playSound(m.se22);
    money -= price;
    // The bundle is raised first and the screen takes the new value, so a count of 4 becomes 5 in
    // both.
    if (::ball2* bundle = holdItem->getComponent<::ball2>()) m.zanKnife = ++bundle->zansu;
    return true;
  }

  Character* townClerk = Main::shopperNo2 >= 0 ? Main::personAt(Main::shopperNo2) : nullptr;
  // Bullets need a living clerk of a human kind; the other goods are sold without one.
  const bool clerkServes = townClerk && !townClerk->isDead && townClerk->type <= kind::lastHuman;
  if (clerkServes && itemName == "bullets" && isAimWeapon()) {
    if (notEnoughMoney(*this, price)) return true;
    showActionText1(Main::English ? "(A)Buy " + itemName + "($" + dollars(price) + ")"
                                  : "(A)买子弹(" + std::to_string(price) + "元)");
    if (!a) return true;
    playSound(m.se22);
    money -= price;
    payStaff(*this, Main::shopperNo2, price, Thanks::none);
    pointText(Main::English ? "-$" + dollars(price) : "-" + std::to_string(price) + "元", kPaid);
    // The count is kept on the person and on the gun, so both rise together.
    ++magazine;
    if (weapon* gun = holdItem ? holdItem->getComponent<weapon>() : nullptr) ++gun->magazine;
    callLater(&Character::itemPickup, kEquipDelay);
    return true;
  }
  // The remaining goods go into the hand, so it must be empty. Bullets that were not sold above
  // stop here, as they are no object to hold.
  if (holdItem || itemName == "bullets") return false;

  if (notEnoughMoney(*this, price)) return true;
  // The shop names only the ten medicines it knows; any other number is sold unnamed.
  const bool knownMedicine = goods->no >= 0 && goods->no < medicine::kinds;
  const std::string medicineName =
      itemName == "medicine" && knownMedicine ? Medicine::nameOf(goods->no, Main::English) : "";
  showActionText1(goodsPrompt(itemName, price, medicineName));
  if (!a) return true;
  playSound(m.se22);
  money -= price;

  // Tickets are only explained and paid for here; the ticket itself is made further down with the
  // other goods.
  if (itemName == "HairTicket" || itemName == "HairUndoTicket" || itemName == "ClothTicket" ||
      itemName == "ClothUndoTicket") {
    if (itemName == "HairTicket") say("give the ticket\nthey go to \nthe hair saloon", "你给我，我就去美容院。");
    else if (itemName == "HairUndoTicket")
      say("give the ticket\ntheir hair style undo", "交出去的话，发型会恢复");
    else if (itemName == "ClothTicket")
      say("give the ticket\nthey go to \nthe clothes store", "交出后会去服装店");
    else
      say("give the ticket\ntheir clothes undo", "把衣服给你，衣服就会恢复原样。");
    // The prefix picks the payee: both Hair tickets pay the barber, both Cloth tickets the clothes
    // shop.
    const bool hair = itemName.rfind("Hair", 0) == 0;
    payStaff(*this, hair ? m.barber2 : m.clothes2, price, Thanks::turnedAndSaid);
  }

  if (m.isHat(itemName)) {
    holdItem = make("hats/" + itemName);
    isItemHave = goods->no;
    payStaff(*this, m.clothes2, price, Thanks::turnedAndSaid);
  } else if (const int fireworks = fireWorksType(itemName); fireworks > 0) {
    holdItem = make("FireWorks");
    isItemHave = goods->no;
    // All four fireworks share one template and differ only in this type, so "FireWorks3" is sold
    // as type 3.
    if (FireWorks* show = holdItem ? holdItem->getComponent<FireWorks>() : nullptr) show->type = fireworks;
    say("After dropping \nfireWorks launch\n in 5 seconds", "掉落后5秒钟\n烟花会升起");
    payStaff(*this, Main::shopperNo2, price, Thanks::said);
  } else {
    holdItem = make(goodsTemplate(itemName));
    isItemHave = goods->no;
    if (holdItem && itemName == "ClothTicket")
      if (Ticket* t = holdItem->getComponent<Ticket>()) t->no = goods->no;
    // The first knife starts a bundle of one and brings up the crosshairs; with it in hand, later
    // knives go through the refill branch.
    if (holdItem && itemName == "ThrowingKnife") {
      if (::ball2* bundle = holdItem->getComponent<::ball2>()) bundle->zansu = 1;
      m.zanKnife = 1;
      gunfire = FindDeep(holdItem.get(), "gunFire");
      if (crosshair) crosshair->setEnabled(true);
      if (crosshair2) crosshair2->setEnabled(true);
    }
    if (holdItem && itemName == "medicine") {
      if (Medicine* med = holdItem->getComponent<Medicine>()) {
        med->name = medicineName;
        med->no = goods->no;
        med->empty = false;
      }
      payStaff(*this, Main::shopperNo2, price, Thanks::none);
    }
  }
  // holdItem is already set, so the hand counts as full while itemPickup is still waiting for its
  // delay.
  callLater(&Character::itemPickup, kEquipDelay);
  return true;
}
