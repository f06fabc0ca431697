// The shopping cart loads what falls into its basket and dead bodies that land in it; it leaves
// other things, the living and what the player holds, and what it loaded rides along.
#include "game/world/cart.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using engine::Vec3;

// A cart held still in an empty place gets one thing at a time put into its basket, and after a
// few steps the tests look at whether that thing has become a child of the cart. Loading depends
// on the item's name and tag, on whether the player has it in hand or on the torso, and, for
// people, on being dead. The last test moves the cart to see that its load follows.
class ShoppingCart : public StageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    // Held still where nothing else is, so that only what the test drops meets it.
    cart = engine::Templates::create("cart", kAt);
    ASSERT_TRUE(cart);
    // Objects made from a template carry a "(Clone)" suffix; the cart goes by its plain name here.
    removeCloneSuffix(cart.get());
    cart->getComponent<engine::RigidBody>()->setKinematic(true);
    world->step();
  }
  // A loose item of that template, renamed, held still in the basket.
  engine::Ref<engine::SceneObject> drop(const std::string& templ, const std::string& name,
                                        const std::string& tag = "") {
    auto item = engine::Templates::create(templ, kAt + Vec3(0, 0.6f, 0));
    // Loading goes by the object's name, so a case can give one template a listed or an unlisted
    // name.
    item->setName(name);
    item->setTag(tag);
    item->getComponent<engine::RigidBody>()->setKinematic(true);
    return item;
  }
  // Loaded things hang directly under the cart itself, not under its basket or centre.
  bool loaded(const engine::Ref<engine::SceneObject>& ob) { return ob->transform().parent() == &cart->transform(); }

  const Vec3 kAt{60, 0.45f, 60};
  engine::Ref<engine::SceneObject> cart;
};

TEST_F(ShoppingCart, TheCartHasItsBasketItsCentreAndTheHandlesGrips) {
  auto* c = cart->getComponent<Cart>();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->target.size(), 131u);
  EXPECT_TRUE(c->center);
  EXPECT_TRUE(c->main);
  EXPECT_EQ(Cart::FindDeep2(cart.get(), "basket"), cart->child("basket"));
  EXPECT_TRUE(cart->child("RightGrip") && cart->child("LeftGrip"));
}

TEST_F(ShoppingCart, ListedNamesAreLoadedExactlyAndTaggedOrUnlistedThingsAreNot) {
  struct Case {
    const char* templ;
    const char* name;
    const char* tag;
    bool loads;
  };
  // The whole name has to match, case included: "cola" and "Teddy" stay out though their templates
  // are the same as those of loaded items. A CafeFood or Toy tag keeps out even a listed name.
  const Case cases[] = {
      {"Cola", "Cola", "", true},           {"Cola", "cola", "", false},       {"Cola", "Cola", "CafeFood", false},
      {"Cola", "Cola", "Toy", false},       {"Pistol", "Pistol", "", true},    {"apple", "apple", "", true},
      {"TeddyBear", "TeddyBear", "", true}, {"TeddyBear", "Teddy", "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " " + k.tag);
    freshWorld();
    auto item = drop(k.templ, k.name, k.tag);
    world->step(3);
    EXPECT_EQ(loaded(item), k.loads);
    if (!k.loads) continue;
    EXPECT_TRUE(item->getComponent<engine::RigidBody>()->isKinematic());
    // A trigger pushes nothing, so the load cannot shove the cart or the other things in the
    // basket.
    EXPECT_TRUE(item->getComponent<engine::Collider>()->isTrigger());
    const Vec3 off =
        item->transform().localPosition() - cart->getComponent<Cart>()->center->transform().localPosition();
    // Items land up to 0.2 m from the centre on each axis, so the test checks a box around it and
    // not one exact point.
    EXPECT_LE(std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}), 0.2f + 1e-4f);
  }
}

TEST_F(ShoppingCart, WhatThePlayerHoldsOrWearsIsNotLoaded) {
  for (bool torso : {false, true}) {
    SCOPED_TRACE(torso ? "on the torso" : "in the hand");
    freshWorld();
    Character& p = person(people::player);
    // This same Cola is loaded when nobody holds it, so the player's hold is the only thing that
    // can keep it out.
    auto item = drop("Cola", "Cola");
    (torso ? p.holdItem2 : p.holdItem) = item;
    world->step(3);
    EXPECT_FALSE(loaded(item));
  }
}

TEST_F(ShoppingCart, ADeadBodyIsLoadedAndALivingPersonIsNot) {
  for (bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    freshWorld();
    Character& c = person(0);
    // Person and place are the same in both rounds; only isDead differs.
    c.isDead = dead;
    object(0).transform().setPosition(kAt + Vec3(0, 0.1f, 0));
    world->step(3);
    EXPECT_EQ(object(0).transform().parent() == &cart->transform(), dead);
  }
}

TEST_F(ShoppingCart, WhatWasLoadedRidesAlongWithTheCart) {
  auto item = drop("Cola", "Cola");
  world->step(3);
  ASSERT_TRUE(loaded(item));
  // The cart is moved but not turned, so the offset in world axes must come out unchanged.
  const Vec3 rel = item->transform().position() - cart->transform().position();
  cart->transform().setPosition(kAt + Vec3(5, 0, 3));
  // These steps also give the cart the chance to handle the item again, which must leave it in its
  // place.
  world->step(3);
  EXPECT_TRUE(loaded(item));
  EXPECT_LT(engine::distance(item->transform().position() - cart->transform().position(), rel), 1e-4f);
}

}  // namespace
}  // namespace test
