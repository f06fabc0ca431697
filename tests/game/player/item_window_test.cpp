// The item window: the legend by the item in the hand, each item's own use, and the common buttons that
// drop, throw, cancel, swap and store.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/director/object_names.h"
#include "game/items/item_name.h"
#include "game/player/joypad.h"
#include "game/world/trump.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

// Checks what one call of itemWindowLine() does with the item in the player's hand. A test equips
// an item with open(), raises a pad's onClicked flag, makes the call, then reads the two item
// slots, the panel, the legend and the last sound. The result matters too: true ends the player's
// step there, false lets it go on. Tables of cases share one world, so emptyHands() runs between
// them. The last test goes through step() instead, to show that the pads reach the same code in a
// running frame.
class ItemWindow : public PlayerWorld {
 protected:
  void makeWorld() override {
    // The lines below use main, so a fatal failure in the base setup has to leave this function
    // here.
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    main->trumpGame = main->object().getComponent<trump>();
    main->ScopeFrame = playScreen("Scope")->getComponent<engine::ui::Image>();
    // English is the starting language; a test that wants the Chinese texts switches it off
    // itself.
    Main::English = true;
  }
  void dropWorld() override {
    // Both flags are static and outlive the world, so they are put back here even when a test
    // stopped early.
    Main::English = false;
    Main::iOS = false;
    PlayerWorld::dropWorld();
  }

  // An item of that template, made and named as the game names it.
  engine::SceneObject* make(const std::string& path) {
    auto o = engine::Templates::create(path);
    // A missing template is recorded with its path and gives null, without ending the calling
    // test.
    EXPECT_TRUE(o) << path;
    if (!o) return nullptr;
    removeCloneSuffix(o.get());
    return o.get();
  }
  // The player holds the item and has the window open over its panel.
  engine::SceneObject* open(const std::string& path, int code = 0) {
    engine::SceneObject* item = make(path);
    p->holdItem = item;
    // The code defaults to 0 because -1 is what marks an empty hand.
    p->isItemHave = code;
    p->itemEquipRightHand(item);
    p->itemWindow = true;
    // closed() wants the panel hidden, so it has to start visible for that to prove anything.
    if (p->PanelImage) p->PanelImage->setEnabled(true);
    p->distCamera = 0;  // its sounds are heard
    return item;
  }
  // Fills the second slot only and leaves the window as it is, so it can follow open(). The item
  // goes on the torso whatever it is.
  engine::SceneObject* store(const std::string& path, int code = 1) {
    engine::SceneObject* item = make(path);
    p->holdItem2 = item;
    p->isItemHave2 = code;
    p->itemEquipTorso(item);
    return item;
  }
  // Does not close the window: itemWindow keeps its value until open() or the code under test sets
  // it.
  void emptyHands() {
    // Goes through pointers to the slots, so that clearing reaches the player's own members and
    // neither keeps a destroyed item.
    for (auto* slot : {&p->holdItem, &p->holdItem2}) {
      if (*slot) engine::destroy(slot->get());
      *slot = {};
    }
    p->isItemHave = p->isItemHave2 = -1;
    step();
  }
  // Both halves are needed: in the scope view the panel is hidden while itemWindow stays true. A
  // missing panel counts as not closed.
  bool closed() const { return !p->itemWindow && p->PanelImage && !p->PanelImage->enabled(); }
  std::string legend() const { return p->ActionText1 ? p->ActionText1->text() : ""; }
  std::string balloon() const { return p->fukidasi ? p->fukidasi->text() : ""; }
  // Looks at the last sound of the whole log, so a test that expects no click has to clear the log
  // first.
  bool clicked() const { return !engine::Audio::plays().empty() && engine::Audio::plays().back().clip == main->se22; }

  Character* p = nullptr;
};

TEST_F(ItemWindow, TheLegendFollowsTheItemInTheHand) {
  // The Chinese legends and both rifle legends show the looked-up name, while the English food
  // legends show the template's own name, such as Cola.
  const std::string rifle = ItemName::Instance().GetName("Mk98"), cola = ItemName::Instance().GetName("Cola"),
                    tray = ItemName::Instance().GetName("tray");
  // The stored flag turns Storage into Change for the syringe and the bat, but food keeps Eat and
  // a chair has no R at all. Cards offer Change even with nothing stored. The closed gate turns
  // the syringe's SelfInject into Throw.
  const struct {
    const char* item;
    bool english, stored, gateClosed;
    // Decides only the tray's legend: 150 offers the meal, shown as $1.5 or 150元, and 149 falls
    // back to the plain Throw and Storage legend.
    int money;
    std::string legend;
  } cases[] = {
      {"Cards", true, false, false, 0, "Item (B)Cancel (A)Drop\n(L)Play CardGame (R)Change"},
      {"Cards", false, false, false, 0, "道具 (B)取消 (A)丢弃\n(L)大富豪 (R)交换"},
      {"syringe", true, false, false, 0, "Item (B)Cancel (A)Drop\n(L)SelfInject (R)Storage"},
      {"syringe", false, true, false, 0, "道具 (B)取消 (A)丢弃\n(L)自我注射 (R)交换"},
      {"syringe", true, false, true, 0, "Item (B)Cancel (A)Drop\n(L)Throw (R)Storage"},
      {"Mk98", true, false, false, 0, "物品 " + rifle + "\n(B)取消 (A)丢弃 (L)打开瞄准镜 (R)存储"},
      {"Mk98", true, true, false, 0, "物品 " + rifle + "\n(B)取消 (A)丢弃 (L)打开瞄准镜 (R)切换"},
      {"Mk98", false, true, false, 0, "道具 " + rifle + "\n(B)取消 (A)丢弃 (L)使用瞄准镜 (R)交换"},
      {"Cola", true, false, false, 0, "Item Cola\n(B)Cancel (A)Drop (L)Throw (R)Drink"},
      {"Cola", false, false, false, 0, "道具 " + cola + "\n(B)取消 (A)丢弃 (L)投掷 (R)喝"},
      {"Cake", true, true, false, 0, "Item Cake\n(B)Cancel (A)Drop (L)Throw (R)Eat"},
      {"Cake", false, false, false, 0,
       "道具 " + ItemName::Instance().GetName("Cake") + "\n(B)取消 (A)丢弃 (L)投掷 (R)吃"},
      {"fastFood/tray", true, false, false, 150, "Item tray\n(B)Cancel (A)Drop (L)Throw (R)Eat($1.5)"},
      {"fastFood/tray", false, false, false, 150, "道具 " + tray + "\n(B)取消 (A)丢弃 (L)投掷 (R)吃 (150元)"},
      {"fastFood/tray", true, false, false, 149, "Item (B)Cancel (A)Drop\n(L)Throw (R)Storage"},
      {"chair", true, true, false, 0, "Item (B)Cancel (A)Drop (L)Throw"},
      {"chair", false, false, false, 0, "道具 (B)取消 (A)丢弃 (L)投掷"},
      {"Bat", true, true, false, 0, "Item (B)Cancel (A)Drop\n(L)Throw (R)Change"},
      {"Bat", false, false, false, 0, "道具 (B)取消 (A)丢弃\n(L)投掷 (R)存储"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.english ? " in English" : " in Chinese") + (c.stored ? ", stored" : "") +
                 (c.gateClosed ? ", gate closed" : "") + ", money " + std::to_string(c.money));
    emptyHands();
    Main::English = c.english;
    Main::iOS = c.gateClosed;
    p->money = c.money;
    open(c.item);
    if (c.stored) store("Knife");
    EXPECT_FALSE(p->itemWindowLine()) << "no button: the step goes on";
    EXPECT_EQ(legend(), c.legend);
    EXPECT_TRUE(p->itemWindow);
  }
}

TEST_F(ItemWindow, ATrayOfOneFiftyIsPaidForAndEaten) {
  // Exactly the price is enough: 150 - 150 leaves 0.
  p->money = 150;
  open("fastFood/tray");
  main->_joypadR->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->money, 0);
  EXPECT_TRUE(p->isStateEat);
  EXPECT_TRUE(closed());
}

TEST_F(ItemWindow, RDrinksADrinkAndEatsOtherFood) {
  for (const char* food : {"Cola", "Cake"}) {
    SCOPED_TRACE(food);
    emptyHands();
    p->urine = 0;
    open(food);
    main->_joypadR->onClicked = true;
    EXPECT_TRUE(p->itemWindowLine());
    EXPECT_TRUE(p->isStateEat);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(p->holdItem) << "the meal takes its time";
    // R is let go before time runs on, so the 200 frames show the meal alone and not a second
    // press.
    main->_joypadR->onClicked = false;
    world->step(200);
    EXPECT_FALSE(p->holdItem) << "eaten up";
    EXPECT_FALSE(p->isStateEat);
  }
}

TEST_F(ItemWindow, ADropsLThrowsAndBCancels) {
  using Pad = engine::Ref<Joypad> Main::*;
  // The pad is a pointer to a member of Main, so the table can name a button and the loop looks it
  // up in the current main.
  const struct {
    const char* item;
    Pad pad;
    bool keeps;
  } cases[] = {{"Bat", &Main::_joypadA, false},
               {"Bat", &Main::_joypadL, false},
               {"lowball", &Main::_joypadL, false},
               {"Bat", &Main::_joypadB, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.pad == &Main::_joypadA ? " A" : c.pad == &Main::_joypadL ? " L" : " B"));
    emptyHands();
    // Kept for comparing only; after a drop or a throw the pointer is not followed, so it does not
    // matter what became of the item.
    engine::SceneObject* item = open(c.item);
    ((*main).*c.pad)->onClicked = true;
    EXPECT_TRUE(p->itemWindowLine());
    EXPECT_TRUE(closed());
    EXPECT_TRUE(clicked());
    ((*main).*c.pad)->onClicked = false;
    // The hand is read after 60 frames, not at once, which leaves time for a release that is not
    // immediate. B must still hold the item then.
    world->step(60);
    EXPECT_EQ(p->holdItem.get() == item, c.keeps);
  }
}

TEST_F(ItemWindow, AMidSwingDropsNothingButTheOtherButtonsWork) {
  engine::SceneObject* bat = open("Bat");
  // The swing is faked by its state name alone; no attack is running.
  p->_stateInfo = "Swing3";
  main->_joypadA->onClicked = true;
  EXPECT_FALSE(p->itemWindowLine());
  EXPECT_EQ(p->holdItem.get(), bat);
  EXPECT_TRUE(p->itemWindow);
  // A is still raised here, so this also shows that a refused A does not block the buttons after
  // it.
  main->_joypadB->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->holdItem.get(), bat);
  EXPECT_TRUE(closed());
}

TEST_F(ItemWindow, RSwapsTheHeldAndTheStoredItemAndAMaskTakenOffForgives) {
  Character& witness = *spawn(kind::crowd);
  step();
  engine::SceneObject* bat = open("Bat", 104);
  engine::SceneObject* mask = store("Anbumask", 22);
  // Set after the mask is stored and just before the press, so it can only be the swap that clears
  // it.
  witness.murderNo = people::player;
  main->_joypadR->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->holdItem.get(), mask);
  // Each code travels with its item: 22 comes to the hand with the mask and 104 goes to the second
  // slot with the bat.
  EXPECT_EQ(p->isItemHave, 22);
  EXPECT_EQ(p->holdItem2.get(), bat);
  EXPECT_EQ(p->isItemHave2, 104);
  EXPECT_EQ(witness.murderNo, -1);
  EXPECT_TRUE(closed());
  EXPECT_TRUE(clicked());
}

TEST_F(ItemWindow, RStoresAHatOnTheHeadAndAnythingElseOnTheTorso) {
  const struct {
    const char* item;
    bool onHead;
  } cases[] = {{"ArmyHat", true}, {"Neko02", true}, {"Bat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    emptyHands();
    // All three items carry the same code 7, so the choice between head and torso cannot come from
    // the code.
    engine::SceneObject* item = open(c.item, 7);
    main->_joypadR->onClicked = true;
    EXPECT_TRUE(p->itemWindowLine());
    EXPECT_FALSE(p->holdItem);
    EXPECT_EQ(p->isItemHave, -1);
    EXPECT_EQ(p->holdItem2.get(), item);
    EXPECT_EQ(p->isItemHave2, 7);
    EXPECT_EQ(item->transform().parent() == &p->playerHead->transform(), c.onHead);
    EXPECT_TRUE(closed());
  }
}

TEST_F(ItemWindow, RLeavesAChairAloneAndACartWithTheWindowOpen) {
  for (const char* item : {"chair", "cart"}) {
    SCOPED_TRACE(item);
    emptyHands();
    // clicked() reads the last sound in the log, and one left from before would pass for this
    // button's click.
    engine::Audio::clearPlays();
    engine::SceneObject* held = open(item);
    main->_joypadR->onClicked = true;
    // Both items stay in the hand with the window open; only the result differs, false for the
    // chair and true for the cart.
    EXPECT_EQ(p->itemWindowLine(), std::string(item) == "cart") << "a cart ends the step";
    EXPECT_EQ(p->holdItem.get(), held);
    EXPECT_FALSE(p->holdItem2);
    EXPECT_TRUE(p->itemWindow);
    EXPECT_FALSE(clicked());
  }
}

TEST_F(ItemWindow, RWithABagOnTheBackTakesTheNextBagItemAndStaysOpen) {
  engine::SceneObject* bat = open("Bat");
  store("bag", 14);
  engine::SceneObject* knife = make("Knife");
  // The bag turns like a queue: the item in slot 0 comes to the hand and the held bat goes into
  // the last slot.
  main->inventory[0] = knife;
  main->_joypadR->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->holdItem.get(), knife);
  EXPECT_EQ(main->inventory.back().get(), bat);
  EXPECT_TRUE(p->itemWindow);
}

TEST_F(ItemWindow, LStartsTheCardGameOrInjectsOneself) {
  // No other players were gathered, so the game's complaint about too few members is the proof
  // that L reached it.
  open("Cards");
  main->_joypadL->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_TRUE(closed());
  EXPECT_EQ(balloon(), "成员们\n不够") << "the card game looked for players";

  emptyHands();
  open("syringe", 121);
  main->_joypadL->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_TRUE(closed());
  EXPECT_EQ(balloon(), "Ouch!");
}

TEST_F(ItemWindow, TheRifleScopeShootsOnlyLoadedAndCooledDownAndLTurnsItOff) {
  open("Mk98", 118);
  main->_joypadL->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_TRUE(main->isSniper);
  EXPECT_TRUE(main->ScopeFrame && main->ScopeFrame->enabled());
  EXPECT_FALSE(p->PanelImage->enabled());
  EXPECT_TRUE(p->itemWindow) << "the scope view is the window's";
  // L has to be released before X is tried, since another L press would turn the scope off.
  main->_joypadL->onClicked = false;

  main->_joypadX->onClicked = true;
  // X stays raised through all the calls below, and only reload and timer4 change. A shot sets
  // timer4 to 1, so a value left at 0 or 0.5 means none was fired.
  p->reload = 0;
  p->timer4 = 0;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->ActionText2->text(), "(L)Scope Off (X)Shoot");
  EXPECT_FLOAT_EQ(p->timer4, 0) << "nothing loaded";
  p->reload = 1;
  p->timer4 = 0.5f;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_FLOAT_EQ(p->timer4, 0.5f) << "still cooling down";
  // With one round loaded and the timer at 0 both conditions hold, so this third try fires.
  p->timer4 = 0;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_FLOAT_EQ(p->timer4, 1);
  EXPECT_EQ(engine::Audio::plays().back().clip, main->se1);
  main->_joypadX->onClicked = false;

  main->_joypadL->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_FALSE(main->isSniper);
  EXPECT_FALSE(main->ScopeFrame->enabled());
  // Leaving the scope closes the window as well; it does not go back to the item panel.
  EXPECT_FALSE(p->itemWindow);
}

TEST_F(ItemWindow, InTheScopeViewTheOtherButtonsDoNothing) {
  engine::SceneObject* rifle = open("Mk98", 118);
  // Set directly instead of through L, so no earlier call has written a legend and the empty text
  // below shows that the scope view writes none.
  main->isSniper = true;
  for (Joypad* pad : {main->_joypadA.get(), main->_joypadB.get(), main->_joypadR.get()}) pad->onClicked = true;
  EXPECT_TRUE(p->itemWindowLine());
  EXPECT_EQ(p->holdItem.get(), rifle);
  EXPECT_TRUE(main->isSniper);
  EXPECT_TRUE(p->itemWindow);
  EXPECT_EQ(legend(), "");
}

TEST_F(ItemWindow, ThePadsReachTheWindowThroughTheActionStep) {
  engine::SceneObject* chair = open("chair");
  main->_joypadR->onClicked = true;
  // Nothing here calls itemWindowLine() itself; the frame has to get there from the player's own
  // action step.
  step();
  EXPECT_EQ(legend(), "Item (B)Cancel (A)Drop (L)Throw") << "shown every frame the window is open";
  EXPECT_EQ(p->holdItem.get(), chair) << "R does not store a chair";
  EXPECT_TRUE(p->itemWindow);

  emptyHands();
  // The money is set before the window's first frame, because the legend offers the meal only to a
  // player who can pay.
  p->money = 150;
  open("fastFood/tray");
  step();
  EXPECT_EQ(legend(), "Item tray\n(B)Cancel (A)Drop (L)Throw (R)Eat($1.5)");
  main->_joypadR->onClicked = true;
  step();
  EXPECT_EQ(p->money, 0);
  EXPECT_TRUE(p->isStateEat);
  EXPECT_TRUE(closed());
}

}  // namespace
}  // namespace test
