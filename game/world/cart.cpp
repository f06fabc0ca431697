/*
 * Loads things into the cart through one trigger handler, which sorts out what touched the basket.
 * Parts under the cart's own root, café food, toys and what the player holds are passed over
 * first; then a person is loaded if dead, and another object if it has a rigid body and a listed
 * name. A load becomes a child of the cart and is set down at a random spot around the basket's
 * centre. Nothing is loaded until onStart has found the director.
 */
#include "game/world/cart.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/tags.h"

namespace {

using engine::Vec3;

// Largest offset from the centre along each axis: with the centre at height 0.5 an item lies
// between 0.3 and 0.7.
constexpr float kItemSpread = 0.2f;
constexpr float kBodySpread = 0.03f, kBodyBelow = -0.2f, kBodyAbove = 0.1f;

}  // namespace

// Case counts: "Cake" and "cake", or "Chair" and "chair", are separate entries, and a name with
// anything added to it is refused. A new kind of item must be added here before the cart takes it.
Cart::Cart()
    : target{"Chair",
             "bag",
             "Cola",
             "water_bottle",
             "Cake",
             "Donuts",
             "Hambuger",
             "HamEgg",
             "IceCream",
             "Milk",
             "Waffle",
             "conserv",
             "fish",
             "Cauldron",
             "Pumpkin",
             "medicine",
             "Tuna",
             "Shark",
             "Onigiri",
             "Cheese",
             "Fries",
             "Tempura",
             "Watermelon",
             "swimRing1",
             "swimRing2",
             "beachBall",
             "Orca",
             "Dolphin",
             "Turtle",
             "ZomOyaji_head",
             "Sword",
             "chair",
             "Knife",
             "Axe",
             "Bat",
             "tacticKnife",
             "katana",
             "M4_Rifle",
             "Pistol",
             "Broom",
             "Rock",
             "Neko01",
             "Neko02",
             "lowball",
             "Lighter",
             "Mine",
             "BigMine",
             "TimeBomb",
             "BigTimeBomb",
             "RocketLauncher",
             "trashbox",
             "syringe",
             "Anbumask",
             "shield",
             "cart",
             "notepc",
             "UZI",
             "Ak-47",
             "Shotgun",
             "Revolver",
             "flamegun",
             "Shovel",
             "MagicHat",
             "WaterCan",
             "sball",
             "bball",
             "acustic_guitar",
             "trumpet",
             "tyawan",
             "ThrowingKnife",
             "Mk98",
             "ArmyHat",
             "CapHat",
             "CowboyHat",
             "EarFlapsHat",
             "WinterHat",
             "PoliceCap",
             "Anbumask2",
             "TeddyBear",
             "bow",
             "arrow",
             "choco",
             "bag2",
             "feed",
             "Claymore",
             "deckbrush",
             "HairBand2",
             "Halberd",
             "Flail",
             "Helmet",
             "Racket",
             "toiletPaper",
             "Spraycan",
             "Wand",
             "Cards",
             "Earphone",
             "HairTicket",
             "ClothTicket",
             "ClothUndoTicket",
             "FireWorks",
             "acorn",
             "apple",
             "banana",
             "cake",
             "candy",
             "carrot",
             "cherry",
             "egg",
             "galic",
             "grape",
             "ham",
             "hambuger",
             "icecream",
             "kiwi",
             "lemon",
             "mushroom",
             "onion",
             "orange",
             "pea",
             "pizza",
             "pumpkin",
             "tomato",
             "waffle",
             "watermelon",
             "yam",
             "yogult",
             "Bear",
             "Cat",
             "Bunny",
             "Beer",
             "Dynamite"} {}

void Cart::onStart() {
  if (auto holder = engine::find("/Main")) main = holder->getComponent<Main>();
  // Only a warning, since centre() then falls back to the cart's origin and loading still works.
  if (!center) engine::log::warn("Cart '" + object().name() + "' has no centre: loads go round its origin");
}

engine::SceneObject* Cart::FindDeep2(engine::SceneObject* self, const std::string& name) {
  return Main::FindDeep2(self, name);
}

bool Cart::accepts(const std::string& name) const {
  return std::find(target.begin(), target.end(), name) != target.end();
}

// The position is in the axes of center's parent, while loads are placed in the cart's axes. The
// two agree only when center is a direct child of the cart.
Vec3 Cart::centre() const { return center ? center->transform().localPosition() : Vec3(0); }

void Cart::onTriggerEnter(engine::Collider& other) {
  if (!main) return;
  engine::SceneObject& ob = other.object();
  engine::SceneObject* top = ob.root();
  // Parts of the cart, or of whoever pushes it.
  if (top == object().root()) return;
  // Judged by tag before the name is looked at, so a listed name does not get such a thing in.
  if (ob.tag() == tags::cafeFood || ob.tag() == tags::toy) return;
  // Either hand counts. Without this test an item would be pulled out of the player's hand as it
  // passed over the basket.
  if (const Character* player = Main::personAt(people::player);
      player && (player->holdItem.get() == &ob || player->holdItem2.get() == &ob))
    return;
  engine::Transform& basket = transform();
  if (const Character* person = top->getComponent<Character>()) {
    // Anything under a living person's root stops here too, so what that person carries is left
    // alone.
    if (!person->isDead) return;
    // The whole person moves under the cart from the root down, not just the part that touched the
    // basket.
    top->transform().setParent(&basket, true);
    ob.transform().setLocalPosition(centre() + Vec3(engine::Random::range(-kBodySpread, kBodySpread),
                                                    engine::Random::range(kBodyBelow, kBodyAbove),
                                                    engine::Random::range(-kBodySpread, kBodySpread)));
    return;
  }
  auto* body = ob.getComponent<engine::RigidBody>();
  if (!body || !accepts(ob.name())) return;
  // A kinematic body is no longer driven by forces or gravity, so the item keeps its place under
  // the moving cart.
  body->setKinematic(true);
  // As a trigger the item no longer pushes against the basket or other loads. Just the first kind
  // found is switched, in the order box, capsule, sphere.
  if (auto* box = ob.getComponent<engine::BoxCollider>()) box->setTrigger(true);
  else if (auto* capsule = ob.getComponent<engine::CapsuleCollider>())
    capsule->setTrigger(true);
  else if (auto* sphere = ob.getComponent<engine::SphereCollider>())
    sphere->setTrigger(true);
  // The parent comes first, because the local position set next is measured from it.
  ob.transform().setParent(&basket, true);
  ob.transform().setLocalPosition(centre() + Vec3(engine::Random::range(-kItemSpread, kItemSpread),
                                                  engine::Random::range(-kItemSpread, kItemSpread),
                                                  engine::Random::range(-kItemSpread, kItemSpread)));
}
