// The general pick-up: an ordinary object in reach is taken into the empty hand, taken from whoever
// holds it (a theft, which the holder answers), drawn into a held syringe when it is a medicine, or taken
// while the held item goes into the bag on the back or onto the torso.
#include "game/player/item_pick_up.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/items/item_name.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"
#include "game/world/desk.h"
#include "game/world/medicine.h"
#include "game/world/syringe.h"

using pick_up::named;

namespace {

constexpr int kTheftReason = 4;       // the reason a capture names
constexpr float kTheftOpinion = -30;  // what the holder thinks of the thief afterwards
constexpr int kFirstNonFood = 100;    // pick-up codes below are foods
constexpr float kChairSeatAhead = 0.3f;

// Some tickets and every bag stay with their owner: nobody is offered to take them.
bool neverStolen(const engine::SceneObject& ob) {
  return Main::isBag(&ob) || ob.name() == "HairTicket" || ob.name() == "ClothTicket";
}

// The first existing person with the object in hand or on the torso; person `skip` is passed by.
Character* holderOf(const engine::SceneObject& ob, int skip) {
  for (size_t i = 0; i < Main::chcc.size(); ++i) {
    if (static_cast<int>(i) == skip || !Main::ch[i]) continue;
    Character* c = Main::chcc[i].get();
    if (c && (c->holdItem.get() == &ob || c->holdItem2.get() == &ob)) return c;
  }
  return nullptr;
}

// Spanish first, then English; the Chinese prompts name the item by its display name.
std::string pickUpPrompt(const Character& player, const engine::SceneObject& ob) {
  const std::string& name = ob.name();
  if (name == "medicine" && player.pickupMed) {
    const std::string& med = player.pickupMed->name;
    if (Main::Spanish) return "(A)Recoger " + med;
    return Main::English ? "(A)Pick up " + med : "(A)捡" + ItemName::Instance().GetName(med);
  }
  if (Main::Spanish) return "(A)Recoger " + name;
  return Main::English ? "(A)Pick up " + name : "(A)捡" + ItemName::Instance().GetName(name);
}

std::string firstPrompt(const Character& player, const engine::SceneObject& ob, bool heldByOther) {
  const std::string& name = ob.name();
  if (heldByOther)
    return Main::Spanish || Main::English ? "(B)Steal " + name : "(B)偷 " + ItemName::Instance().GetName(name);
  if (name == "chair") {
    if (Main::Spanish) return "(A)Recoger " + name + "\n(B)Sit down";
    return Main::English ? "(A)Pick up " + name + "\n(B)Sit down" : "(A)捡椅子\n(B)坐下";
  }
  return pickUpPrompt(player, ob);
}

void hintFor(Character& player, const std::string& name) {
  static const struct {
    const char* name;
    const char* english;
    const char* chinese;
  } kHints[] = {
      {"syringe", "You can inject after you suck a medicine", "吸药液后可以注射"},
      {"medicine", "You can inject after you suck a medicine", "吸药液后可以注射"},
      {"Cauldron", "You can restore the zombie classmates to humans", "可以将僵尸同学恢复成人类"},
      {"Axe", "You can attack the crawler zombies with the axe", "用斧子可以攻击爬行僵尸"},
      {"Pistol", "The classmates attack zombies if you give a pistol", "如果给同学手枪，他们也会攻击僵尸"},
      {"M4_Rifle", "You can buy spare bullets in the school store", "可以在学校商店购买备用子弹"},
      {"Mk98", "You can use telescope", "可以用望远镜瞄准远处"},
      {"ThrowingKnife", "You can restock after throwing", "投掷后可以补充"},
  };
  for (const auto& h : kHints)
    if (name == h.name) player.showMessage(Main::pickText(h.english, h.chinese));
}

void keepSyringe(Character& player) {
  if (named(player.holdItem, "syringe")) player.syr = player.holdItem->getComponent<Syringe>();
}

// An aimed weapon is raised at once; a weapon of either sort puts the umbrella away for good.
void weaponUpkeep(Character& player) {
  const bool aimed = player.isAimWeapon();
  if ((aimed || player.isSwingWeapon()) && player.kasa) {
    engine::destroy(player.kasa.get());
    player.kasa = nullptr;
  }
  if (aimed) player.AimWeaponOn();
}

void sitOnLooseChair(Character& player, const engine::SceneObject& chair) {
  const engine::Transform& t = chair.transform();
  player.playSound(player.main->se22);
  player.transform().setPositionAndRotation(t.position() + t.forward() * kChairSeatAhead, t.rotation());
  animFloat(player.anim, "speed", 0);
  animBool(player.anim, "Crouch", false);
  player.isCrouch = false;
  player.isSitdown = true;
  animBool(player.anim, "SitDown", true);
}

void take(Character& player, engine::SceneObject& ob) {
  if (holderOf(ob, -1)) return;  // already somebody's, the player's own torso included
  auto* parent = ob.transform().parent();
  if (parent && parent->object().name() == "desk02") {
    if (desk* d = parent->object().getComponent<desk>()) d->item = nullptr;
    else
      engine::log::once("desk02 without record", "a \"desk02\" has no desk record");
  }
  pick_up::takeIntoHand(player);
  keepSyringe(player);
  hintFor(player, ob.name());
  weaponUpkeep(player);
}

void steal(Character& player, engine::SceneObject& ob) {
  Main& m = *player.main;
  Character* holder = holderOf(ob, player.no);
  if (!holder) return;
  player.playSound(m.se22);
  holder->say("I'll never forgive you", "绝不原谅你！");
  if (player.pickupItem < kFirstNonFood) m.SetMissionComplete(mission::stealSweet);
  holder->sendEval0(player.no, kTheftOpinion);
  holder->LookAtNow(player.no);
  if (holder->holdItem.get() == &ob) {
    holder->isItemHave = -1;
    holder->holdItem = nullptr;
  } else {
    holder->isItemHave2 = -1;
    holder->holdItem2 = nullptr;
  }
  player.isItemHave = player.pickupItem;
  player.holdItem = &ob;
  player.itemEquipRightHand(&ob);
  keepSyringe(player);
  if (player.isAimWeapon()) player.AimWeaponOn();
  if (holder->hatNo > 0 && m.isHat(ob.name())) holder->hatNo = 0;
  if (holder->nekoMimi > 0 && Main::isNekoMimi(ob.name())) holder->nekoMimi = 0;
  if (Character::isTeacher(holder->type) || kind::isDelinquent(player.type)) {
    holder->murderNo = player.no;
    holder->state = Character::st::gotoCapture;
    holder->captureReason = kTheftReason;
    holder->newGoal();
  }
}

// The held syringe draws the medicine in reach up, whatever it held before; the bottle is used up.
void suck(Character& player, Medicine& med) {
  Main& m = *player.main;
  Syringe* s = player.holdItem->getComponent<Syringe>();
  if (!s) {
    engine::log::once("syringe without record", "the held syringe has no syringe record");
    return;
  }
  player.syr = s;
  player.playSound(m.se22);
  s->mname = med.name;
  s->no = med.no;
  s->empty = false;
  player.say("I sucked " + med.name + "\nwith my syringe", "我用注射器吸了" + med.name);
  if (m.syringeMat.size() > 1)
    if (auto* r = player.holdItem->getComponentInChildren<engine::render::MeshRenderer>())
      r->setMaterial(m.syringeMat[1]);
  engine::destroy(&med.object());
  player.pickupItem = -1;
  player.pickupItemObj = nullptr;
  player.pickupMed = nullptr;
}

// The held item onto the torso, the object in reach into the hand.
void handToTorso(Character& player) {
  Main& m = *player.main;
  player.playSound(m.se22);
  animTrigger(player.anim, "Pickup");
  if (player.isAimWeapon()) player.AimWeaponOff();
  player.isItemHave2 = player.isItemHave;
  player.holdItem2 = player.holdItem;
  player.itemEquipTorso(player.holdItem2.get());
  player.isItemHave = player.pickupItem;
  player.holdItem = player.pickupItemObj;
  player.callLater(&Character::itemPickup, pick_up::kEquipDelay);
  keepSyringe(player);
  if (player.isAimWeapon()) player.AimWeaponOn();
}

}  // namespace

bool Character::itemPickUpLine(ActionFrame& f) {
  Main& m = *main;
  engine::SceneObject* ob = pickupItemObj.get();
  if (!ob || pickupItem < 0) return false;
  const std::string& name = ob->name();
  const bool a = m.buttonA();
  const bool b = m.buttonB();
  const bool ordinary = noPickup();

  if (!holdItem && ob != holdItem2.get() && ordinary && !(f.pickupHeldByOther && neverStolen(*ob))) {
    showActionText1(firstPrompt(*this, *ob, f.pickupHeldByOther));
    if (f.pickupHeldByOther) {
      if (b) steal(*this, *ob);
    } else if (b && name == "chair") {
      sitOnLooseChair(*this, *ob);
    } else if (a) {
      take(*this, *ob);
    }
    return true;
  }
  if (!holdItem) return false;

  if (named(holdItem, "syringe") && name == "medicine") {
    Medicine* med = pickupMed ? pickupMed.get() : ob->getComponent<Medicine>();
    if (med) {
      showActionText1(Main::Spanish || Main::English ? "(A)Suck " + med->name : "(A)吸" + med->name);
      if (a) suck(*this, *med);
      return true;
    }
    engine::log::once("medicine without record", "a \"medicine\" in reach has no medicine record");
  }

  const bool stowable =
      !named(holdItem, "cart") && ordinary && !f.pickupHeldByOther && ob != holdItem.get() && ob != holdItem2.get();
  if (!stowable) return false;
  if (holdItem2 && Main::isBag(holdItem2.get())) {
    showActionText1(pickUpPrompt(*this, *ob));
    if (!a) return true;
    if (!m.canPickUpInventory()) {
      say("overflowing", "包满了");
      return true;
    }
    playSound(m.se22);
    m.setInventory(holdItem.get(), ob);  // it lowers an aimed weapon itself
    return true;
  }
  if (!holdItem2) {
    showActionText1(pickUpPrompt(*this, *ob));
    if (a) handToTorso(*this);
    return true;
  }
  return false;
}
