// Letting go of what a person holds: armed, loose under gravity with a solid collider, the slot
// empty; the death routines drop both the hand's and the torso's.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/world/fire_works.h"
#include "tests/game/danger/danger_world.h"

namespace {

using ItemDrop = test::DangerWorld;

// A held item as the hand holds one: kinematic, its collider a trigger, a child of the hand.
engine::Ref<engine::SceneObject> heldItem(engine::Scene& scene, const char* name, engine::SceneObject& hand) {
  // Parent, kinematic flag, gravity and trigger all start opposite to what expectLoose asks for,
  // so a drop that leaves one of them alone is caught.
  auto item = scene.create(name, &hand);
  item->addComponent<engine::BoxCollider>()->setTrigger(true);
  auto* rb = item->addComponent<engine::RigidBody>();
  rb->setKinematic(true);
  rb->setUseGravity(false);
  return item;
}

// Bombs and mines carry a flag, fireworks a timer that must read exactly 5. That value is read
// straight after the drop with no frame in between. An item with none of the three components
// counts as not armed.
bool armed(engine::SceneObject& item) {
  if (auto* bomb = item.getComponent<TimeBomb>()) return bomb->trigger;
  if (auto* mine = item.getComponent<Mime>()) return mine->trigger;
  if (auto* fireWorks = item.getComponent<FireWorks>()) return fireWorks->timer == 5;
  return false;
}

// The item must have a rigid body and a box collider, as those from heldItem do, since both are
// used without a check.
void expectLoose(engine::SceneObject& item) {
  EXPECT_EQ(item.transform().parent(), nullptr);
  auto* rb = item.getComponent<engine::RigidBody>();
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_TRUE(rb->useGravity());
  EXPECT_FALSE(item.getComponent<engine::BoxCollider>()->isTrigger());
}

TEST_F(ItemDrop, HandAndTorsoItemsAreArmedAndLetLoose) {
  Character& c = spawned(kind::student);
  const struct {
    const char* name;
    // Despite its name, arm only adds the component; the arming that armed looks for must come
    // from the drop.
    void (*arm)(engine::SceneObject&);
  } table[] = {
      {"TimeBomb", [](engine::SceneObject& o) { o.addComponent<TimeBomb>(); }},
      {"BigTimeBomb", [](engine::SceneObject& o) { o.addComponent<TimeBomb>(); }},
      {"Mine", [](engine::SceneObject& o) { o.addComponent<Mime>(); }},
      {"BigMine", [](engine::SceneObject& o) { o.addComponent<Mime>(); }},
      {"FireWorks", [](engine::SceneObject& o) { o.addComponent<FireWorks>(); }},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    auto inHand = heldItem(world->scene, row.name, *c.playerRightHand);
    row.arm(*inHand);
    c.holdItem = inHand;
    // Any number other than -1 would do, so that the reset to -1 can be seen.
    c.isItemHave = 117;
    c.ItemDrop();
    EXPECT_TRUE(armed(*inHand));
    expectLoose(*inHand);
    EXPECT_FALSE(c.holdItem);
    EXPECT_EQ(c.isItemHave, -1);

    // The torso has its own slot, number and drop method, so the same item goes through the second
    // set.
    auto onTorso = heldItem(world->scene, row.name, *c.playerTorso);
    row.arm(*onTorso);
    c.holdItem2 = onTorso;
    c.isItemHave2 = 117;
    c.ItemDrop2();
    EXPECT_TRUE(armed(*onTorso));
    expectLoose(*onTorso);
    EXPECT_FALSE(c.holdItem2);
    EXPECT_EQ(c.isItemHave2, -1);
  }
}

TEST_F(ItemDrop, EmptyHandsDropNothing) {
  Character& c = spawned(kind::student);
  // Numbers are set but no object is held. The drop goes by the object and leaves the numbers as
  // they were.
  c.isItemHave = c.isItemHave2 = 5;
  c.ItemDrop();
  c.ItemDrop2();
  EXPECT_EQ(c.isItemHave, 5);
  EXPECT_EQ(c.isItemHave2, 5);
}

TEST_F(ItemDrop, TheDeadLetGoOfBothHands) {
  for (bool isPlayer : {false, true}) {
    SCOPED_TRACE(isPlayer ? "the player, whose game is over" : "a student");
    freshWorld();
    // Fetched after freshWorld, because a person from the previous pass belongs to a world that is
    // gone.
    Character& c = isPlayer ? *player() : spawned(kind::student);
    auto bat = heldItem(world->scene, "Bat", *c.playerRightHand);
    auto bag = heldItem(world->scene, "bag", *c.playerTorso);
    c.holdItem = bat;
    c.holdItem2 = bag;
    c.noBloodkill(c.transform().forward(), 10);
    world->step();
    expectLoose(*bat);
    expectLoose(*bag);
    EXPECT_FALSE(c.holdItem || c.holdItem2);
  }
}

}  // namespace
