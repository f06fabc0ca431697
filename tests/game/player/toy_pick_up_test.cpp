// Toys and throwables in reach: dribbling, picking up balls, rackets, wands, dynamite, knife bundles and
// the bow, pouring more knives or arrows into the held bundle, and riding or carrying the ski board.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/danger/ball2.h"
#include "game/director/object_names.h"
#include "game/items/item_name.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The code that touch() hands over with every object. A normal pick-up copies it into isItemHave,
// so finding 120 there shows that the copy was made.
constexpr int kCode = 120;
const Vec3 kAhead(-92, 0, -44.5f);

// Runs Character::toyPickUpLine on a toy that is set as touched by hand. Most tests call touch()
// first without a button to read the prompt, then with one to see what is taken; the grip itself
// needs further frames.
class ToyPickUp : public PlayerWorld {
 protected:
  // The returned pointer does not own the toy, which lives on after the local handle is gone.
  engine::SceneObject* toy(const std::string& name) {
    auto made = engine::Templates::create(name, kAhead);
    EXPECT_TRUE(made) << "no template " << name;
    removeCloneSuffix(made.get());
    return made.get();
  }
  // The player touches `ob`; the line runs once with those pads clicked.
  bool touch(engine::SceneObject* ob, std::initializer_list<Pad> pads = {}, bool heldByOther = false) {
    Character& p = *player();
    p.pickupItemObj = ob;
    // With no object the code is -1, the same value the line leaves after a bundle has been used
    // up.
    p.pickupItem = ob ? kCode : -1;
    p.preAction1.clear();
    ActionFrame f;
    f.pickupHeldByOther = heldByOther;
    // An empty pad list means the prompt alone is tested; the line's own result is passed through.
    return withClicks(*main, pads, [&] { return p.toyPickUpLine(f); });
  }
  static int count(engine::SceneObject* ob) { return ob->getComponent<ball2>()->zansu; }
  // Equipping happens some frames after the tap, so checks on the toy's parent wait 40 steps.
  void waitForTheGrip() { step(40); }
};

TEST_F(ToyPickUp, DribblingPutsTheBallAtTheFeetWithoutAnyPickUp) {
  Character& p = playerInTheOpen();
  engine::SceneObject* ball = toy("sball");
  EXPECT_TRUE(touch(ball));
  EXPECT_EQ(p.preAction1, "(A)运球");
  EXPECT_FALSE(p.holdItem) << "no button, nothing taken";

  EXPECT_TRUE(touch(ball, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem.get(), ball);
  EXPECT_EQ(p.isItemHave, kCode);
  // A kinematic body is not moved by forces or gravity, so the ball can stay at its place by the
  // player.
  EXPECT_TRUE(ball->getComponent<engine::RigidBody>()->isKinematic());
  EXPECT_EQ(p.gunfire.get(), Character::FindDeep(ball, "gunFire"));
  if (p.crosshair) {
    EXPECT_TRUE(p.crosshair->enabled());
  }
  waitForTheGrip();
  // Tested after the wait, because a late equip would move the ball from the player's root to the
  // hand.
  EXPECT_EQ(ball->transform().parent(), &p.transform()) << "not equipped later into the hand";
  EXPECT_NEAR(engine::distance(ball->transform().localPosition(), Vec3(0, 0.15f, 0)), 0, 1e-5f);
}

TEST_F(ToyPickUp, BallsRacketsWandsBowsAndKnivesGoIntoTheEmptyHand) {
  Main::English = true;
  Character& p = playerInTheOpen();
  const struct {
    const char* name;
    const char* prompt;
    bool bundle;
  } cases[] = {{"bball", "(A)Pick up ball", false},    {"vball", "(A)Pick up ball", false},
               {"Racket", "(A)Pick up Racket", false}, {"Wand", "(A)Pick up Wand", false},
               {"bow", "(A)Pick up bow", true},        {"ThrowingKnife", "(A)Pick up ThrowingKnife", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Empties the hand after the previous case; a full one would refuse the next toy.
    p.holdItem = nullptr;
    p.isItemHave = -1;
    engine::SceneObject* ob = toy(k.name);
    // Set to 7 so that the shown count must have come from this bundle and not from a default.
    // Toys without a counter skip this.
    if (auto* bundle = ob->getComponent<ball2>()) bundle->zansu = 7;
    EXPECT_TRUE(touch(ob));
    EXPECT_EQ(p.preAction1, k.prompt);
    EXPECT_TRUE(touch(ob, {&Main::_joypadA}));
    EXPECT_EQ(p.holdItem.get(), ob);
    EXPECT_EQ(p.isItemHave, kCode);
    ASSERT_TRUE(p.gunfire) << "thrown, served or cast from its own point";
    EXPECT_EQ(p.gunfire.get(), Character::FindDeep(ob, "gunFire"));
    if (k.bundle) {
      EXPECT_EQ(main->zanKnife, 7) << "the bundle's count is shown";
    }
    waitForTheGrip();
    EXPECT_NE(ob->transform().parent(), nullptr) << "equipped in the hand after the bend";
    engine::destroy(ob);
  }
  // Back to the other language, where the item's name in the prompt comes from the ItemName table.
  Main::English = false;
  engine::SceneObject* wand = toy("Wand");
  p.holdItem = nullptr;
  EXPECT_TRUE(touch(wand));
  EXPECT_EQ(p.preAction1, "(A)捡" + ItemName::Instance().GetName("Wand"));
}

TEST_F(ToyPickUp, NoToyIsOfferedToAFullHandNorWhenSomebodyElseHoldsIt) {
  Character& p = playerInTheOpen();
  engine::SceneObject* cola = toy("Cola");
  for (const char* name : {"sball", "bball", "vball", "Racket", "Wand", "bow", "ThrowingKnife", "Dynamite"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* ob = toy(name);
    p.holdItem = cola;
    EXPECT_FALSE(touch(ob, {&Main::_joypadA})) << "a full hand";
    EXPECT_EQ(p.holdItem.get(), cola);
    // The hand is emptied first, so the other holder is the only reason left for the refusal.
    p.holdItem = nullptr;
    EXPECT_FALSE(touch(ob, {&Main::_joypadA}, true)) << "somebody else holds it";
    EXPECT_FALSE(p.holdItem);
    EXPECT_TRUE(p.preAction1.empty());
  }
  for (const char* name : {"sball", "bball", "Racket", "Wand"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* ob = toy(name);
    // The touched toy and the stored one are the same object here, and the hand is empty, so only
    // the storage can rule it out.
    p.holdItem2 = ob;
    EXPECT_FALSE(touch(ob)) << "the player's own stored item";
  }
  p.holdItem2 = nullptr;
}

TEST_F(ToyPickUp, MoreKnivesOrArrowsArePouredIntoTheHeldBundle) {
  Main::English = true;
  Character& p = playerInTheOpen();
  const struct {
    const char* held;
    const char* ground;
    const char* prompt;
  } cases[] = {{"ThrowingKnife", "ThrowingKnife", "(A)Restock ThrowingKnife"}, {"bow", "arrow", "(A)Restock arrow"}};
  // Knives go into knives, but a bow is filled from arrows, so the held and the touched toy may
  // differ in name. In both cases 3 and 2 make 5.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.ground);
    engine::SceneObject* held = toy(k.held);
    engine::SceneObject* more = toy(k.ground);
    held->getComponent<ball2>()->zansu = 3;
    more->getComponent<ball2>()->zansu = 2;
    p.holdItem = held;
    // This reference turns empty when its object is destroyed, which a raw pointer could not show.
    const engine::Ref<engine::SceneObject> poured = more;
    EXPECT_FALSE(touch(more, {}, true)) << "nobody else's bundle is poured out";
    EXPECT_TRUE(touch(more));
    EXPECT_EQ(p.preAction1, k.prompt);
    EXPECT_TRUE(touch(more, {&Main::_joypadA}));
    EXPECT_EQ(count(held), 5);
    EXPECT_EQ(main->zanKnife, 5);
    EXPECT_EQ(p.holdItem.get(), held);
    // The touched object and its code are both dropped, so the player does not go on pointing at a
    // bundle about to vanish.
    EXPECT_FALSE(p.pickupItemObj);
    EXPECT_EQ(p.pickupItem, -1);
    // The emptied bundle is only checked for after a frame has passed, when its removal has taken
    // effect.
    step();
    EXPECT_FALSE(poured) << "the emptied bundle is gone";
  }
}

TEST_F(ToyPickUp, TheBundleOnTheTorsoIsNeverPouredIntoTheHand) {
  Character& p = playerInTheOpen();
  engine::SceneObject* held = toy("ThrowingKnife");
  engine::SceneObject* stored = toy("ThrowingKnife");
  p.holdItem = held;
  p.holdItem2 = stored;
  p.isItemHave2 = 9;
  EXPECT_FALSE(touch(stored, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem2.get(), stored);
  // The held bundle keeps its starting count of 1; pouring in the stored one would have raised it.
  EXPECT_EQ(count(held), 1);
  p.holdItem2 = nullptr;
}

TEST_F(ToyPickUp, ADynamiteStickGoesLiveAndKeepsTheCodeAsItWas) {
  Character& p = playerInTheOpen();
  engine::SceneObject* stick = toy("Dynamite");
  p.isItemHave = -1;
  main->useDynamite = false;
  EXPECT_TRUE(touch(stick));
  EXPECT_EQ(p.preAction1, "(A)捡炸药");
  EXPECT_TRUE(touch(stick, {&Main::_joypadA}));
  EXPECT_TRUE(main->useDynamite);
  EXPECT_EQ(p.holdItem.get(), stick);
  // Unlike the other toys, the stick does not bring its code: touch() offered 120, yet the value
  // stays at -1.
  EXPECT_EQ(p.isItemHave, -1);
  main->useDynamite = false;
}

TEST_F(ToyPickUp, TheSkiBoardIsRiddenWithAOrCarriedWithB) {
  Character& p = playerInTheOpen();
  engine::SceneObject* board = toy("Ski");
  ASSERT_TRUE(board->getComponent<engine::RigidBody>());
  EXPECT_TRUE(touch(board));
  EXPECT_EQ(p.preAction1, "滑板\n(A)骑 (B)捡");

  EXPECT_TRUE(touch(board, {&Main::_joypadA}));
  EXPECT_TRUE(p.isSki);
  EXPECT_EQ(p.skiRb.get(), board->getComponent<engine::RigidBody>());
  // The player becomes a child of the board, at its origin, so the board's movement carries the
  // player along.
  EXPECT_EQ(p.transform().parent(), &board->transform());
  EXPECT_NEAR(engine::distance(p.transform().localPosition(), Vec3(0)), 0, 1e-5f);
  ASSERT_TRUE(p.skiTrail);
  EXPECT_TRUE(p.skiTrail->enabled());
  EXPECT_FALSE(p.holdItem) << "ridden, not held";
  EXPECT_FALSE(touch(board)) << "no second board while riding";
  // Ends the ride by hand, keeping the player's place in the world. While isSki is set the line
  // offers no board, so the carrying half below could not run.
  p.transform().setParent(nullptr, true);
  p.isSki = false;
  p.skiRb = nullptr;

  EXPECT_TRUE(touch(board, {&Main::_joypadB}));
  EXPECT_EQ(p.holdItem.get(), board);
  EXPECT_EQ(p.isItemHave, kCode);
  // The ride left this trail on, so finding it off shows that carrying the board switched it off.
  EXPECT_FALSE(p.skiTrail->enabled());
  EXPECT_FALSE(p.isSki);
}

TEST_F(ToyPickUp, NoBoardIsOfferedWhileOneIsHeldOrStored) {
  Character& p = playerInTheOpen();
  engine::SceneObject* board = toy("Ski");
  engine::SceneObject* mine = toy("Ski");
  p.holdItem = mine;
  // No button is pressed, so this shows that not even the prompt appears; a second board in the
  // hand is enough, and so is one in storage below.
  EXPECT_FALSE(touch(board));
  p.holdItem = nullptr;
  p.holdItem2 = mine;
  EXPECT_FALSE(touch(board));
  p.holdItem2 = nullptr;
}

TEST_F(ToyPickUp, AFullHandCanRideTheBoardButNotCarryIt) {
  Character& p = playerInTheOpen();
  engine::SceneObject* board = toy("Ski");
  engine::SceneObject* cola = toy("Cola");
  p.holdItem = cola;
  p.isItemHave = 4;
  // The line still returns true, because riding stays on offer with a full hand. B changes
  // nothing: the cola stays, and its code remains 4 instead of becoming 120.
  EXPECT_TRUE(touch(board, {&Main::_joypadB}));
  EXPECT_EQ(p.holdItem.get(), cola) << "the held item is not left hanging";
  EXPECT_EQ(p.isItemHave, 4);
}

}  // namespace
}  // namespace test
