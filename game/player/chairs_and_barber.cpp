// Seats and looks: sitting on a reserved chair (the own desk chair parks the bags and counts for the
// first mission, a cafe chair orders a dish for the player and brings the followers along), getting off
// the ski board, the barber chair, a new costume for a clothes ticket at the clothes counter, and the
// tail put on and taken off.
#include <array>
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/items/costume_tables.h"
#include "game/person/character.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/schedule/cafe.h"
#include "game/vocab/cafe_kinds.h"
#include "game/vocab/missions.h"
#include "game/vocab/people.h"
#include "game/world/chair.h"
#include "game/world/ticket.h"

using engine::Vec3;

namespace {

using st = Character::st;

constexpr int kSitDownDraws = 10000, kSitDownBelow = 7000;  // seven in ten sit the first way
constexpr const char* kCafeChairTag = "CafeChair";
const Vec3 kOnBarberSeat(0, 0.15f, 0);

// Where each bag lies in the own desk, by name: position, then Euler degrees.
struct BagPlace {
  const char* name;
  Vec3 at;
  Vec3 degrees;
};
constexpr std::array<BagPlace, 3> kBagPlaces{{
    {"bag", Vec3(0.39f, 0.055f, 0.0018f), Vec3(0, 90, 0)},
    {"bag2", Vec3(0.3168f, 0.2237f, 0.004f), Vec3(-86.1f, 92.26f, -90.85f)},
    {"bag3", Vec3(0.368f, 0.379f, 0.004f), Vec3(-86.1f, 92.26f, -90.85f)},
}};

// The tail sits on the hips, at a pose of its own on the second rig.
struct TailPlace {
  const char* bone;
  Vec3 at;
  Vec3 degrees;
};
constexpr TailPlace kTailOnHips{"Hips", Vec3(0, 0.438f, -0.032f), Vec3(0, -180, 0)};
constexpr TailPlace kTailOnSecondRig{"RootPart1_M", Vec3(0.327f, 0.237f, -0.003f), Vec3(45, 90, 0)};
constexpr const char* kTail = "tail";

bool named(const engine::Ref<engine::SceneObject>& ob, const char* name) { return ob && ob->name() == name; }

// A bag from the hand or the torso goes into the own desk at its place; the slot it came from empties.
void parkBags(Character& player) {
  engine::SceneObject* desk = player.myDesk.get();
  for (const BagPlace& place : kBagPlaces) {
    engine::Ref<engine::SceneObject>* slot = nullptr;
    int* code = nullptr;
    if (named(player.holdItem, place.name)) {
      slot = &player.holdItem;
      code = &player.isItemHave;
    } else if (named(player.holdItem2, place.name)) {
      slot = &player.holdItem2;
      code = &player.isItemHave2;
    } else {
      continue;
    }
    if (!desk) {
      engine::log::once("no own desk", "the player has no desk of its own: the bags stay where they are");
      return;
    }
    engine::Transform& bag = (*slot)->transform();
    bag.setParent(&desk->transform(), false);
    bag.setLocalPosition(place.at);
    bag.setLocalRotation(engine::euler(place.degrees));
    *slot = nullptr;
    *code = -1;
  }
}

// The player's balloon at the cafe: the burgers have Chinese names, every other dish shows as it is.
std::string orderBalloon(const std::string& dish) {
  static constexpr cafe::DishName kChinese[] = {{"burger", "汉堡"},
                                                {"cheese_burger", "芝士汉堡"},
                                                {"double_burger", "双层汉堡"},
                                                {"double_cheese_burger", "双层芝士\n汉堡"},
                                                {"fish_burger", "鱼汉堡"}};
  if (Main::English) return "I'd like\nthe " + dish;
  return std::string(cafe::chineseName(dish, kChinese)) + "\n请给我";
}

// Sitting down at a cafe chair with the money and a free hand orders at once; whoever follows the
// player comes along as a customer of the same cafe.
void orderAtTheCafe(Character& player, const chair& seat) {
  const auto& dishes = cafe::dishes(player.main.get(), seat.type);
  if (dishes.empty()) {
    engine::log::once("no cafe dishes " + std::to_string(seat.type),
                      "the cafe of kind " + std::to_string(seat.type) + " has no dishes: the player just sits");
    return;
  }
  const auto& dish = dishes[static_cast<size_t>(engine::Random::range(0, static_cast<int>(dishes.size())))];
  if (!dish) {
    engine::log::once("cafe dish gone", "a dish of the cafe's list is gone: the player just sits");
    return;
  }
  player.cafeOrder = dish->name();
  player.cafeState = 2;
  player.cafeTargeted = -1;
  player.cafeType = seat.type;
  for (size_t i = 0; i < Main::ch.size(); ++i) {
    Character* c = Main::personAt(static_cast<int>(i));
    if (!c || c->goalNo != player.no || c->state != st::FollowMe) continue;
    c->goalNo = -1;
    c->goal = nullptr;
    c->cafeType = seat.type;
    c->state = st::cafe;
    c->newGoal();
  }
  player.showTalkText(orderBalloon(player.cafeOrder));
}

void sitOnChair(Character& player, engine::SceneObject& ob, chair& seat) {
  Main& m = *player.main;
  player.playSound(m.se22);
  if (&ob == player.myChair.get()) {
    m.SetMissionComplete(mission::sitOnOwnSeat);
    parkBags(player);
  }
  if (player.isAimWeapon()) player.AimWeaponOff();
  seat.reserveNo = player.no;
  player.lastSittingChair = &seat;
  player.transform().setPositionAndRotation(ob.transform().position(), ob.transform().rotation());
  animFloat(player.anim, "speed", 0);
  animBool(player.anim, "Crouch", false);
  player.isCrouch = false;
  animBool(player.anim, engine::Random::range(0, kSitDownDraws) < kSitDownBelow ? "SitDown" : "SitDown2", true);
  player.isSitdown = true;
  if (!player.holdItem && player.money >= cafe::mealPrice && ob.tag() == kCafeChairTag) orderAtTheCafe(player, seat);
}

// The ticket is used up for the new costume; the clerk approves.
void changeClothes(Character& player, Main& m) {
  player.playSound(m.se22);
  const Ticket* ticket = player.holdItem->getComponent<Ticket>();
  const int ticketNo = ticket ? ticket->no : 0;
  player.cosNo = ticketNo != 0 ? Main::getTicket2CosNo(ticketNo, player.model) : looks::drawnShopCostume(player.sex);
  engine::destroy(player.holdItem.get());
  player.holdItem = nullptr;
  player.isItemHave = -1;
  m.setupHair(player.no, player.hairNo, player.rev, player.hairColor, player.eyeColor, player.megane, player.cosNo);
  Character* clerk = Main::personAt(m.clothes2);
  if (!clerk) {
    engine::log::once("no clothes clerk", "the clothes shop's clerk is gone: nobody approves the new clothes");
    return;
  }
  clerk->LookAtNow(player.no);
  animTrigger(clerk->anim, "Greet");
  clerk->say("Looks good\n on you", "很适合你");
}

// A tail on the body comes off; otherwise one is put on at the hips.
void tailOnOrOff(Character& player, Main& m) {
  engine::SceneObject* body = Main::objectAt(people::player).get();
  if (!body) {
    engine::log::once("no player body", "the player has no body to put a tail on");
    return;
  }
  engine::SceneObject* worn = Character::FindDeep2(body, kTail);
  player.playSound(m.se22);
  if (worn) {
    engine::destroy(worn);
    return;
  }
  const TailPlace& place = player.model > 1 ? kTailOnSecondRig : kTailOnHips;
  engine::SceneObject* bone = Character::FindDeep(body, place.bone);
  if (!bone) {
    engine::log::once("no tail bone", std::string("the player's body has no bone \"") + place.bone + "\" for a tail");
    return;
  }
  auto tail = engine::Templates::create(kTail);
  if (!tail) {
    engine::log::once("no tail template", "there is no \"tail\" to put on");
    return;
  }
  removeCloneSuffix(tail.get());
  // Worn, it moves with the hips rather than falling.
  if (auto* rb = tail->getComponent<engine::RigidBody>()) rb->setKinematic(true);
  engine::Transform& t = tail->transform();
  t.setParent(&bone->transform(), false);
  t.setLocalPosition(place.at);
  t.setLocalRotation(engine::euler(place.degrees));
}

}  // namespace

bool Character::chairLine(ActionFrame&) {
  engine::SceneObject* ob = pickupItemObj.get();
  chair* seat = pickupChair.get();
  if (pickupItem < 0 || !ob || ob->name() != "Chair" || isAnime("SitDown") || !seat || seat->reserveNo != -1)
    return false;
  showActionText1("(A)坐下");
  if (main->buttonA()) sitOnChair(*this, *ob, *seat);
  return true;
}

void Character::skiBoardOffLine() {
  Main& m = *main;
  showActionText2(Main::pickText("(A)Get off Board", "(A)下板子"));
  if (!m.buttonA()) return;
  playSound(m.se22);
  transform().setParent(nullptr, true);
  isSki = false;
  if (cc) cc->setEnabled(true);
  skiRb = nullptr;
}

bool Character::barberLine(ActionFrame&) {
  Main& m = *main;
  engine::SceneObject* ob = pickupItemObj.get();
  if (!ob) return false;
  const std::string& name = ob->name();

  if (name == "BarberChair" && !isAnime("SitDown") && m.barber == -1 && m.barber2 != -1) {
    showActionText1(Main::pickText("(A)change hairStyle", "(A)改变发型"));
    if (!m.buttonA()) return true;
    playSound(m.se22);
    transform().setPositionAndRotation(ob->transform().position() + kOnBarberSeat, ob->transform().rotation());
    animFloat(anim, "speed", 0);
    animBool(anim, "Crouch", false);
    isCrouch = false;
    animBool(anim, "SitDown", true);
    isSitdown = true;
    m.barber = no;
    return true;
  }
  if (name == "wait3" && m.clothes2 != -1 && named(holdItem, "ClothTicket")) {
    showActionText1(Main::pickText("(A)change clothe", "(A)换衣服"));
    if (m.buttonA() && model <= 1) changeClothes(*this, m);
    return true;
  }
  if (name == kTail) {
    showActionText1(Main::pickText("(A)tail", "(A)尾巴"));
    if (m.buttonA()) tailOnOrOff(*this, m);
    return true;
  }
  return false;
}
