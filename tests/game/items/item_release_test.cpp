// Putting down, throwing and rolling the hand item; moving items between the hand and the torso; what
// is eaten or drunk and how it sounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/danger/mime.h"
#include "game/danger/time_bomb.h"
#include "game/director/object_names.h"
#include "game/scene/templates/person_controller.h"
#include "game/world/fire_works.h"
#include "tests/game/person/person_world.h"

namespace {

using engine::Vec3;

// Frames of 1/30 s until a wait of that length is over.
constexpr int kThrowFrames = 12;     // 0.4 s
// At 30 frames a second 0.9 s is 27 frames, which makes 29 in all.
constexpr int kRollFrames = 2 + 27;  // two frames and 0.9 s

// Each test gets the player in p and places items directly on the hand or torso, without going
// through a pickup. The item's object and its code are separate fields (holdItem with isItemHave,
// holdItem2 with isItemHave2), so the helpers set both before attaching the object.
class ItemRelease : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p && p->anim && p->playerRightHand && p->playerTorso);
  }

  // A copy of the item's template as the game names it, in the player's hand.
  engine::SceneObject* inHand(const std::string& name, int code = 117) {
    // The object and the code are set before itemEquipRightHand, so the equip call already finds
    // the player holding the item.
    engine::SceneObject* ob = make(name);
    p->holdItem = ob;
    p->isItemHave = code;
    p->itemEquipRightHand(ob);
    return ob;
  }
  engine::SceneObject* onTorso(const std::string& name, int code = 204) {
    engine::SceneObject* ob = make(name);
    p->holdItem2 = ob;
    p->isItemHave2 = code;
    p->itemEquipTorso(ob);
    return ob;
  }
  engine::SceneObject* make(const std::string& name) {
    auto ob = engine::Templates::create(name);
    EXPECT_TRUE(ob) << name;
    removeCloneSuffix(ob.get());
    return ob.get();
  }

  // The swing counts from the moment the animator starts blending towards it, hence the look at
  // the next state as well as the current one.
  bool swung() const {
    return p->anim->stateIs("Swing3", scene::kSwingLayer) || p->anim->nextStateName(scene::kSwingLayer) == "Swing3";
  }
  bool inTheHand(const engine::SceneObject* ob) const {
    return ob->transform().isChildOf(p->playerRightHand->transform());
  }
  static engine::RigidBody& body(engine::SceneObject* ob) { return *ob->getComponent<engine::RigidBody>(); }
  // The player may have turned a little since the push, so the direction is compared loosely.
  static void expectVelocity(engine::SceneObject* ob, const Vec3& impulse) {
    // An impulse changes velocity by impulse / mass, so heavier items are expected to leave more
    // slowly. The tolerance is 0.5% of the wanted speed plus a fixed 0.001; the fixed part keeps
    // the check usable for a zero impulse. With mass 1, a throw of (10 forward, 3 up) has length
    // about 10.44 and may be off by about 0.053.
    const Vec3 v = body(ob).velocity(), want = impulse / body(ob).mass();
    EXPECT_LE(glm::length(v - want), 0.005f * glm::length(want) + 1e-3f)
        << "velocity " << v.x << ", " << v.y << ", " << v.z << " for " << want.x << ", " << want.y << ", " << want.z;
  }

  Character* p = nullptr;
};

// The checks up to the velocity run before any world step, so ItemDrop(0) has to finish the
// release inside startRoutine, without waiting for a frame.
TEST_F(ItemRelease, PuttingDownLetsTheItemFallAtOnceWithoutASwing) {
  engine::SceneObject* cola = inHand("Cola", 0);
  p->startRoutine(p->ItemDrop(0));
  EXPECT_FALSE(p->holdItem);
  EXPECT_EQ(p->isItemHave, -1);
  EXPECT_EQ(p->throwedItem.get(), cola);
  EXPECT_EQ(cola->transform().parent(), nullptr);
  EXPECT_FALSE(body(cola).isKinematic());
  EXPECT_TRUE(body(cola).useGravity());
  EXPECT_FALSE(cola->getComponent<engine::Collider>()->isTrigger());
  expectVelocity(cola, Vec3(0));
  // The animator gets one frame, in which a requested swing would have become visible.
  world->step();
  EXPECT_FALSE(swung());
}

// A throw has two phases. Arming the item and clearing isItemHave happen as soon as the routine
// starts; the object itself stays in holdItem and on the hand until the wait ends. For those 0.4 s
// the code says "empty" while the hand still holds something.
TEST_F(ItemRelease, ThrowingArmsAtOnceSwingsAndLetsGoFourTenthsLater) {
  const struct {
    const char* name;
    bool (*armed)(engine::SceneObject&);
  } table[] = {
      {"TimeBomb", [](engine::SceneObject& o) { return o.getComponent<TimeBomb>()->trigger; }},
      {"BigMine", [](engine::SceneObject& o) { return o.getComponent<Mime>()->trigger; }},
      {"FireWorks", [](engine::SceneObject& o) { return o.getComponent<FireWorks>()->timer == 5; }},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    // throwedItem and the swing state from the previous row would upset the checks below, so each
    // item starts in a new world.
    freshWorld();
    engine::SceneObject* item = inHand(row.name);
    p->startRoutine(p->ItemDrop(1));
    EXPECT_TRUE(row.armed(*item));
    EXPECT_EQ(p->isItemHave, -1);
    // After 11 of the 12 frames the item must still be in the hand; the single step that follows
    // releases it. Together they pin the release to one exact frame.
    world->step(kThrowFrames - 1);
    EXPECT_TRUE(swung());
    EXPECT_EQ(p->holdItem.get(), item);
    EXPECT_TRUE(inTheHand(item));
    EXPECT_FALSE(p->throwedItem);
    world->step();
    EXPECT_FALSE(p->holdItem);
    EXPECT_EQ(p->throwedItem.get(), item);
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_TRUE(body(item).useGravity());
    expectVelocity(item, p->transform().forward() * 10.0f + Vec3(0, 3, 0));
  }
}

TEST_F(ItemRelease, AThrowOfAnItemTakenFromTheHandMeanwhileEndsThere) {
  engine::SceneObject* bat = inHand("Bat");
  p->startRoutine(p->ItemDrop(1));
  // Emptying holdItem during the wait stands for anything else that takes the item away. The
  // routine has to look at the field again after waiting: the bat is neither detached nor given
  // physics, and throwedItem stays empty.
  p->holdItem = {};
  world->step(kThrowFrames);
  EXPECT_TRUE(inTheHand(bat));
  EXPECT_TRUE(body(bat).isKinematic());
  EXPECT_FALSE(p->throwedItem);
}

TEST_F(ItemRelease, RollingArmsNothingAndKeepsTheHandsGravity) {
  engine::SceneObject* mine = inHand("Mine");
  // Gravity is switched off first so that the later check can tell "left alone" from "switched
  // on", which is what a throw does.
  body(mine).setUseGravity(false);
  p->startRoutine(p->ItemRolling());
  EXPECT_EQ(p->isItemHave, -1);
  world->step(3);
  EXPECT_TRUE(swung());
  // 3 + 25 = 28 frames have passed here, one short of the 29 a roll needs.
  world->step(kRollFrames - 4);
  EXPECT_TRUE(inTheHand(mine));
  world->step();
  EXPECT_FALSE(p->holdItem);
  EXPECT_EQ(mine->transform().parent(), nullptr);
  EXPECT_FALSE(body(mine).isKinematic());
  EXPECT_FALSE(body(mine).useGravity());
  EXPECT_FALSE(mine->getComponent<engine::Collider>()->isTrigger());
  // A roll is faster than a throw and aims downwards: 25 forward and 4 down, against 10 forward
  // and 3 up.
  expectVelocity(mine, p->transform().forward() * 25.0f - Vec3(0, 4, 0));
  EXPECT_FALSE(mine->getComponent<Mime>()->trigger);
  EXPECT_FALSE(p->throwedItem);
}

// The drop looks for a box, then a capsule, then a sphere, and clears the trigger flag on the
// first one found. Any further collider stays a trigger, so in the first row only the box becomes
// solid.
TEST_F(ItemRelease, OnlyTheFirstOfBoxCapsuleAndSphereTurnsSolid) {
  struct Colliders {
    bool box, capsule, sphere;
  };
  const struct {
    Colliders has, solid;
  } table[] = {
      {{true, true, true}, {true, false, false}},
      {{false, true, true}, {false, true, false}},
      {{false, false, true}, {false, false, true}},
  };
  for (const auto& row : table) {
    engine::SceneObject* ob = world->scene.create("thing").get();
    if (row.has.box) ob->addComponent<engine::BoxCollider>()->setTrigger(true);
    if (row.has.capsule) ob->addComponent<engine::CapsuleCollider>()->setTrigger(true);
    if (row.has.sphere) ob->addComponent<engine::SphereCollider>()->setTrigger(true);
    // The bare object is put straight into holdItem2, because it is built here and has no template
    // for onTorso to create.
    p->holdItem2 = ob;
    p->ItemDrop2();
    if (row.has.box) {
      EXPECT_EQ(ob->getComponent<engine::BoxCollider>()->isTrigger(), !row.solid.box);
    }
    if (row.has.capsule) {
      EXPECT_EQ(ob->getComponent<engine::CapsuleCollider>()->isTrigger(), !row.solid.capsule);
    }
    if (row.has.sphere) {
      EXPECT_EQ(ob->getComponent<engine::SphereCollider>()->isTrigger(), !row.solid.sphere);
    }
  }
}

TEST_F(ItemRelease, PuttingDownAnAimedGunEndsTheAim) {
  inHand("Pistol");
  p->AimWeaponOn();
  // The aim must really be on before the drop, otherwise the checks after it would pass without
  // testing anything.
  ASSERT_TRUE(main->isGunUse && p->anim->getBool("AimP"));
  p->startRoutine(p->ItemDrop(0));
  EXPECT_FALSE(main->isGunUse);
  EXPECT_FALSE(p->anim->getBool("AimP") || p->anim->getBool("Aim"));
}

TEST_F(ItemRelease, DroppingAMaskFromTheTorsoShowsThePlayersNameAgain) {
  onTorso("Anbumask");
  ASSERT_EQ(p->StatusText->text(), Main::pickText("Unknown", "不明"));
  p->ItemDrop2();
  EXPECT_FALSE(p->holdItem2);
  EXPECT_EQ(p->isItemHave2, -1);
  // The name is searched for within the label, so other text may stand around it.
  EXPECT_NE(p->StatusText->text().find(p->getName(people::player)), std::string::npos);
}

// Moving from hand to torso is not an exchange: the bag falls to the ground and the bat takes its
// place. isItemHave stays 101 although the hand is now empty, and isItemHave2 becomes -1 although
// the torso holds the bat, so after this move the object fields tell where things are, not the
// codes. Moving the bat back makes 101 fit the hand again.
TEST_F(ItemRelease, HandAndTorsoSwapPlacesKeepingTheirCodes) {
  engine::SceneObject* bat = inHand("Bat", 101);
  engine::SceneObject* bag = onTorso("bag", 204);
  p->ItemHandToInventry();
  EXPECT_EQ(bag->transform().parent(), nullptr) << "the torso item is dropped first";
  EXPECT_EQ(p->holdItem2.get(), bat);
  EXPECT_TRUE(bat->transform().isChildOf(p->playerTorso->transform()));
  EXPECT_FALSE(p->holdItem);
  EXPECT_EQ(p->isItemHave, 101);
  EXPECT_EQ(p->isItemHave2, -1) << "set by the drop";

  p->ItemInventryToHand();
  EXPECT_EQ(p->holdItem.get(), bat);
  EXPECT_TRUE(inTheHand(bat));
  EXPECT_FALSE(p->holdItem2);
  EXPECT_EQ(p->isItemHave, 101);

  engine::SceneObject* cola = onTorso("Cola", 0);
  p->ItemInventryToHand();
  EXPECT_EQ(p->holdItem.get(), bat) << "a full hand takes nothing";
  EXPECT_EQ(p->holdItem2.get(), cola);
}

TEST_F(ItemRelease, PuttingDownBagsFromTheHandAndTheTorso) {
  engine::SceneObject* inTheHandBag = inHand("bag2", 215);
  engine::SceneObject* worn = onTorso("bag3", 216);
  p->dropBag();
  for (engine::SceneObject* bag : {inTheHandBag, worn}) {
    EXPECT_EQ(bag->transform().parent(), nullptr);
    EXPECT_FALSE(body(bag).isKinematic());
  }
  EXPECT_FALSE(p->holdItem || p->holdItem2);
  EXPECT_EQ(p->isItemHave, -1);
  EXPECT_EQ(p->isItemHave2, -1);
}

TEST_F(ItemRelease, EatingAndDrinkingSounds) {
  const struct {
    const char* held;
    const char* clip;  // empty: silent
    float urine;
  } table[] = {
      {"Cola", "drink", 20}, {"Beer", "drink", 20}, {"Cake", "eat", 0}, {"tray", "eat", 0},
      {"drink", "", 0},      {"medicine", "", 0},   {"Knife", "", 0},
  };
  p->distCamera = 1;
  for (const auto& row : table) {
    SCOPED_TRACE(row.held);
    engine::SceneObject* ob = make(row.held);
    p->holdItem = ob;
    // Resetting urine for each row makes the expected value the amount added by this one call: 20
    // for a drink with a sound, 0 for the rest.
    p->urine = 0;
    engine::Audio::clearPlays();
    p->EatOrDrinkSound();
    if (*row.clip) {
      ASSERT_EQ(engine::Audio::plays().size(), 1u);
      EXPECT_EQ(engine::Audio::plays()[0].clip, row.clip);
    } else {
      EXPECT_TRUE(engine::Audio::plays().empty());
    }
    EXPECT_EQ(p->urine, row.urine);
    engine::destroy(ob);
  }
  // The item called "drink" counts as a drink although the table expects no sound and no urine
  // from it. "medicine" has a code in the food range but is not food here.
  EXPECT_TRUE(p->isDrink(make("drink")));
  EXPECT_FALSE(p->isFoods(make("medicine")));
  EXPECT_FALSE(p->isDrink(nullptr) || p->isFoods(nullptr));
}

}  // namespace
