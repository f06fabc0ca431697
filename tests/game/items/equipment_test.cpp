// The special cases of holding and carrying: the tray and the cart before the body, picking up what
// the person stands in, which colliders turn to triggers, the scale rules, masks and the name tag, the
// scarf and a body without a torso; the aimed weapons, the aiming line and the hand's joints.
#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/world_text.h"
#include "game/vocab/vehicles.h"
#include "game/world/tray.h"
#include "tests/game/items/equipment_world.h"

namespace {

using engine::Vec3;
using Equipment = test::EquipmentWorld;

// Positions pass through parent transforms in float arithmetic, so they are compared within 1e-5
// and not for equality.
void expectNear(const Vec3& got, const Vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

void expectTurn(const engine::Quat& got, const Vec3& angles) {
  // A quaternion and its negative are the same turn, and their dot product is -1. Taking the
  // absolute value accepts both, and only equal turns come close to 1.
  EXPECT_NEAR(std::abs(glm::dot(got, engine::euler(angles))), 1.0f, 1e-5f);
}

// A carried thing with a solid box collider, a body and two hand grips.
engine::SceneObject* withGrips(Equipment& w, const char* name) {
  engine::SceneObject* ob = w.item(name);
  ob->addComponent<engine::RigidBody>();
  ob->addComponent<engine::BoxCollider>();
  engine::SceneObject* handle = w.item("handle");
  // The grips sit two levels below the thing, so whoever looks for them has to search deeper than
  // its direct children. Passing false keeps each local transform as it is under the new parent.
  handle->transform().setParent(&ob->transform(), false);
  w.item("cartRightGrip")->transform().setParent(&handle->transform(), false);
  w.item("cartLeftGrip")->transform().setParent(&handle->transform(), false);
  return ob;
}

TEST_F(Equipment, TrayIsCarriedBeforeTheBodyAndSetsTheHandItem) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  engine::SceneObject* ob = withGrips(*this, "tray");
  tray* t = ob->addComponent<tray>();
  c->itemEquipRightHand(ob);
  // The tray hangs on the person's root and not on the hand bone, so it does not follow the swing
  // of the arm. The hands are brought to it through the two grips.
  EXPECT_EQ(ob->transform().parent(), &c->object().transform());
  expectNear(ob->transform().localPosition(), Vec3(0, 1.21f, 0.36f));
  expectTurn(ob->transform().localRotation(), Vec3(-90, 90, 0));
  // Nothing in this test sets holdItem beforehand, so the equip call must have done it. The cart
  // below is the opposite case.
  EXPECT_EQ(c->holdItem.get(), ob);
  EXPECT_EQ(c->fastFoodTray.get(), ob);
  EXPECT_EQ(c->myTray.get(), t);
  EXPECT_TRUE(ob->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_FALSE(ob->getComponent<engine::BoxCollider>()->isTrigger()) << "the tray still bears its food";
  ASSERT_TRUE(c->BikeRightGrip && c->BikeLeftGrip);
  EXPECT_EQ(c->BikeRightGrip->name(), "cartRightGrip");
  // The grips are placed by the equip call too: withGrips() gives them no position of their own.
  expectNear(c->BikeRightGrip->transform().localPosition(), Vec3(0.023f, -0.176f, -0.086f));
  expectTurn(c->BikeRightGrip->transform().localRotation(), Vec3(0.227f, -86.6f, 85.26f));
  expectNear(c->BikeLeftGrip->transform().localPosition(), Vec3(0.016f, 0.183f, -0.056f));
  expectTurn(c->BikeLeftGrip->transform().localRotation(), Vec3(-11.8f, -89.1f, 85.619f));
}

TEST_F(Equipment, CartIsPushedOnBothRigsLeavingTheHandItemToTheCaller) {
  // The standard rig and the second rig must give the same numbers, since the cart too is placed
  // relative to the root and not to a bone.
  for (const Body& body : {kFemale, kNaoko}) {
    SCOPED_TRACE(body.model);
    freshWorld();
    Character* c = bound(body);
    ASSERT_TRUE(c);
    engine::SceneObject* ob = withGrips(*this, "cart");
    const engine::Quat gripTurn = engine::euler(10, 20, 30);
    // The object is named cartRightGrip, so the search goes by part of a name. The turn of 10, 20,
    // 30 degrees is set before equipping, because with no turn at all a reset would go unnoticed.
    Character::FindDeep(ob, "RightGrip")->transform().setLocalRotation(gripTurn);
    c->itemEquipRightHand(ob);
    EXPECT_EQ(ob->transform().parent(), &c->object().transform());
    expectNear(ob->transform().localPosition(), Vec3(0, 0.037f, 0.81f));
    expectTurn(ob->transform().localRotation(), Vec3(0));
    EXPECT_FALSE(c->holdItem);
    EXPECT_TRUE(ob->getComponent<engine::BoxCollider>()->isTrigger());
    ASSERT_TRUE(c->BikeRightGrip && c->BikeLeftGrip);
    expectNear(c->BikeRightGrip->transform().localPosition(), Vec3(0.179f, 1.1f, -0.531f));
    expectNear(c->BikeLeftGrip->transform().localPosition(), Vec3(-0.183f, 1.1f, -0.537f));
    EXPECT_NEAR(std::abs(glm::dot(c->BikeRightGrip->transform().localRotation(), gripTurn)), 1.0f, 1e-5f)
        << "the grips keep their turn";
  }
}

TEST_F(Equipment, PickingUpWhatThePersonStandsInTakesItOffFirst) {
  struct Case {
    const char* deck;
    bool riding;
    bool stillRiding;
  };
  // Only the bus the person is riding ends the ride: the name must match busName, so with Boat the
  // person is taken off but isBus stays set. The last row stands in the bus without riding it and
  // is taken off all the same.
  const Case cases[] = {{"Bus", true, false}, {"Boat", true, true}, {"Bus", false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.deck);
    freshWorld();
    Character* c = bound(kFemale);
    ASSERT_TRUE(c);
    engine::SceneObject* deck = item(k.deck);
    // Away from the origin, so that a person released without keeping the world position would
    // visibly jump.
    deck->transform().setPosition(Vec3(3, 0, 4));
    c->object().transform().setParent(&deck->transform(), true);
    c->isBus = k.riding;
    c->busName = "Bus";
    const Vec3 where = c->object().transform().position();
    c->itemEquipRightHand(deck);
    // The person has to leave the deck before the deck goes into the hand. Otherwise the deck
    // would become a child of its own descendant and the hierarchy would form a loop.
    EXPECT_EQ(c->object().transform().parent(), nullptr);
    expectNear(c->object().transform().position(), where);
    EXPECT_EQ(c->isBus, k.stillRiding);
    EXPECT_EQ(deck->transform().parent(), &c->playerRightHand->transform());
  }
}

// The colliders have an order of preference: with a box and a capsule only the box changes, and
// without a box the capsule does. A sphere beside them stays solid.
TEST_F(Equipment, OnlyTheBoxOrElseTheCapsuleColliderBecomesATrigger) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  engine::SceneObject* both = item("Bat");
  auto* box = both->addComponent<engine::BoxCollider>();
  auto* capsule = both->addComponent<engine::CapsuleCollider>();
  both->addComponent<engine::RigidBody>();
  c->itemEquipRightHand(both);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_FALSE(capsule->isTrigger());
  EXPECT_TRUE(both->getComponent<engine::RigidBody>()->isKinematic());

  engine::SceneObject* rod = item("Broom");
  auto* rodCapsule = rod->addComponent<engine::CapsuleCollider>();
  auto* rodSphere = rod->addComponent<engine::SphereCollider>();
  c->itemEquipRightHand(rod);
  EXPECT_TRUE(rodCapsule->isTrigger());
  EXPECT_FALSE(rodSphere->isTrigger());

  engine::SceneObject* carried = item("Shovel");
  auto* carriedBox = carried->addComponent<engine::BoxCollider>();
  carried->addComponent<engine::RigidBody>();
  c->itemEquipTorso(carried);
  EXPECT_FALSE(carriedBox->isTrigger()) << "the second item's colliders are left alone";
  // The body is still made kinematic, so physics does not move the carried item although its
  // collider stays solid.
  EXPECT_TRUE(carried->getComponent<engine::RigidBody>()->isKinematic());
}

TEST_F(Equipment, ScaleRules) {
  Character* female = bound(kFemale);
  Character* male = bound(kMale);
  Character* naoko = bound(kNaoko);
  ASSERT_TRUE(female && male && naoko);
  struct Case {
    const char* name;
    Character* c;
    bool torso;
    float worldScale;  // 0: the local scale is set instead
  };
  // The same item follows different rules by body and by place: a rifle gets a fixed local scale
  // in the hand but keeps its world scale on the torso, and a helmet gets one on the standard rig
  // but not on the second.
  const Case cases[] = {
      {"M4_Rifle", female, false, 0}, {"M4_Rifle", naoko, false, 0}, {"M4_Rifle", female, true, 1},
      {"Helmet", female, true, 0},    {"Helmet", male, true, 0},     {"Helmet", naoko, true, 1},
      {"Earphone", male, true, 1.1f}, {"Earphone", female, true, 1}, {"Earphone", naoko, true, 1},
      {"Sword", male, false, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name) + " on " + k.c->object().name() + (k.torso ? " carried" : " held"));
    engine::SceneObject* ob = item(k.name);
    if (k.torso) k.c->itemEquipTorso(ob);
    else
      k.c->itemEquipRightHand(ob);
    // The fixed local scale is 0.9 for the rifle and 1.3 for the helmet, the only two items whose
    // rows carry a 0.
    const float local = std::string(k.name) == "M4_Rifle" ? 0.9f : 1.3f;
    if (k.worldScale == 0) {
      expectNear(ob->transform().localScale(), Vec3(local));
    } else {
      // The bones may have a scale of their own, so the check uses the scale over the whole chain
      // of parents. For the earphone on the man that is 1.1.
      expectNear(ob->transform().lossyScale(), Vec3(k.worldScale));  // the world scale is kept
    }
  }
}

TEST_F(Equipment, MasksRefreshTheNameTag) {
  Character* p = player();
  ASSERT_TRUE(p && p->StatusText);
  // The expected texts below are the English ones, so the language has to be set before the tag is
  // refreshed.
  Main::English = true;
  for (const char* mask : {"Anbumask", "Anbumask2"}) {
    SCOPED_TRACE(mask);
    // A text the game would not write itself: if it is still there after the call, the tag was not
    // refreshed.
    p->StatusText->setText("stale");
    p->itemEquipRightHand(item(mask));
    EXPECT_EQ(p->StatusText->text(), p->getName(p->no) + "\n(Class1 #3)") << "held: the name still shows";

    p->StatusText->setText("stale");
    engine::SceneObject* worn = item(mask);
    // The mask is put into holdItem2 before the equip call, so that the refresh inside it already
    // finds the mask worn and hides the name.
    p->holdItem2 = worn;
    p->itemEquipTorso(worn);
    EXPECT_EQ(p->StatusText->text(), "Unknown") << "worn as the second item the mask hides the name";
    // Taken off again, or the next mask would be tried in the hand while this one still hid the
    // name.
    p->holdItem2 = nullptr;
  }
  p->StatusText->setText("stale");
  p->itemEquipRightHand(item("Sword"));
  EXPECT_EQ(p->StatusText->text(), "stale") << "other items leave the tag alone";
}

TEST_F(Equipment, ScarfGoesToTheAccessoriesNeverTheTorso) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  engine::SceneObject* scarf = item("scarf");
  c->itemEquipTorso(scarf);
  // Both checks below would also pass for a scarf left without a parent, so having one is required
  // first.
  ASSERT_TRUE(scarf->transform().parent());
  EXPECT_NE(scarf->transform().parent(), &c->playerTorso->transform());
  EXPECT_NE(scarf->transform().parent(), &c->playerLeftHand->transform());
}

TEST_F(Equipment, WithoutATorsoTheSecondItemOnlyTurnsKinematic) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  // The bone is removed after binding, which makes this the only difference from an ordinary body.
  // The shelf and the offset of 1, 2, 3 then show that the bag has neither changed parent nor
  // moved.
  c->playerTorso = nullptr;
  engine::SceneObject* shelf = item("shelf");
  engine::SceneObject* bag = item("bag");
  bag->transform().setParent(&shelf->transform(), false);
  bag->transform().setLocalPosition(Vec3(1, 2, 3));
  bag->addComponent<engine::RigidBody>();
  c->itemEquipTorso(bag);
  EXPECT_EQ(bag->transform().parent(), &shelf->transform());
  expectNear(bag->transform().localPosition(), Vec3(1, 2, 3));
  EXPECT_TRUE(bag->getComponent<engine::RigidBody>()->isKinematic());
}

TEST_F(Equipment, AnUnboundBoneLeavesTheItemOnTheBody) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  // The two items fall back differently: the bow, without its left hand, goes to the person's
  // root, while the helmet, without a head, goes to the torso.
  c->playerLeftHand = nullptr;
  c->playerHead = nullptr;
  engine::SceneObject* bow = item("bow");
  c->itemEquipRightHand(bow);
  EXPECT_EQ(bow->transform().parent(), &c->object().transform());
  engine::SceneObject* helmet = item("Helmet");
  c->itemEquipTorso(helmet);
  EXPECT_EQ(helmet->transform().parent(), &c->playerTorso->transform());
}

TEST_F(Equipment, AimedWeapons) {
  struct Case {
    const char* hand;  // empty: nothing held
    bool mobile;
    int vehicle;
    bool aimed;
  };
  // The helicopter aims whatever is held, even with an empty hand, but only while isMobile is set.
  // In the vehicle numbered one below it the held item decides again. Names must match in full and
  // in case: neither pistol nor Pistol2 counts.
  const Case cases[] = {
      {"", true, vehicle::helicopter, true},
      {"Knife", true, vehicle::helicopter, true},
      {"", false, vehicle::helicopter, false},
      {"Pistol", true, vehicle::helicopter - 1, true},
      {"", true, vehicle::helicopter - 1, false},
      {"pistol", false, 0, false},
      {"Knife", false, 0, false},
      {"Pistol2", false, 0, false},
      {"Mk98", false, 0, true},
      {"flamegun", false, 0, true},
      {"Pistol", false, 0, true},
      {"Revolver", false, 0, true},
      {"UZI", false, 0, true},
      {"Ak-47", false, 0, true},
      {"Shotgun", false, 0, true},
      {"M4_Rifle", false, 0, true},
      {"RocketLauncher", false, 0, true},
  };
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.hand) + (k.mobile ? " riding " + std::to_string(k.vehicle) : ""));
    // The item is set directly without equipping it, since the answer depends on the name and the
    // riding state and not on where the item hangs.
    c->holdItem = *k.hand ? item(k.hand) : nullptr;
    c->isMobile = k.mobile;
    c->mobileNo = k.vehicle;
    EXPECT_EQ(c->isAimWeapon(), k.aimed);
  }
}

TEST_F(Equipment, SwingWeapons) {
  Character* c = bound(kFemale);
  ASSERT_TRUE(c);
  // Names are listed one by one and case matters: chair and Knife are swung, Chair and knife are
  // not. Bat2 counts here, whereas Pistol2 is not accepted as an aimed weapon.
  for (const char* swung : {"Flail", "Halberd", "Bat", "Bat2", "TeddyBear", "Shovel", "Knife", "tacticKnife", "Sword",
                            "chair", "Axe", "katana", "Claymore", "trashbox", "notepc"}) {
    c->holdItem = item(swung);
    EXPECT_TRUE(c->isSwingWeapon()) << swung;
  }
  for (const char* other : {"Chair", "Pistol", "Broom", "knife"}) {
    c->holdItem = item(other);
    EXPECT_FALSE(c->isSwingWeapon()) << other;
  }
  c->holdItem = nullptr;
  EXPECT_FALSE(c->isSwingWeapon());
}

TEST_F(Equipment, AimingLineRunsBetweenItsTwoPoints) {
  Character* p = player();
  ASSERT_TRUE(p && p->LR);
  p->gunLine(Vec3(1, 2, 3), Vec3(4, 5, 6));
  ASSERT_EQ(p->LR->positionCount(), 2);
  EXPECT_EQ(p->LR->positions()[0], Vec3(1, 2, 3));
  EXPECT_EQ(p->LR->positions()[1], Vec3(4, 5, 6));
  Character* other = bound(kMale);
  ASSERT_TRUE(other);
  // Other people have nothing to draw the line with, so the call below passes by simply returning.
  EXPECT_FALSE(other->LR);
  other->gunLine(Vec3(1), Vec3(2));  // nobody but the player draws one
}

TEST_F(Equipment, PlayersRightHandHasLooseJoints) {
  Character* p = player();
  ASSERT_TRUE(p && p->playerRightHand);
  engine::SceneObject& hand = *p->playerRightHand;
  auto* body = hand.getComponent<engine::RigidBody>();
  ASSERT_TRUE(body);
  // Kinematic, so the hand keeps following the animation and is not pulled along by what hangs on
  // its joints.
  EXPECT_TRUE(body->isKinematic());
  auto* fixed = hand.getComponent<engine::FixedJoint>();
  auto* joint = hand.getComponent<engine::CharacterJoint>();
  ASSERT_TRUE(fixed && joint);
  // Both joints exist from the start but hold nothing yet: a body is connected only when there is
  // one to drag.
  EXPECT_FALSE(fixed->connectedBody());
  EXPECT_FALSE(joint->connectedBody());
  EXPECT_EQ(joint->axis(), Vec3(1, 0, 0));
  EXPECT_EQ(joint->swingAxis(), Vec3(0, 0, 1));
  EXPECT_FALSE(joint->enableCollision());
  EXPECT_TRUE(joint->enableProjection());
  // An ordinary person with its bones bound is the counterexample: binding the right hand alone
  // must not add the joint.
  Character* other = bound(kFemale);
  ASSERT_TRUE(other && other->playerRightHand);
  EXPECT_FALSE(other->playerRightHand->getComponent<engine::CharacterJoint>()) << "only the player drags bodies";
}

}  // namespace
