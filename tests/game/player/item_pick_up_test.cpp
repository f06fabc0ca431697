// The general pick-up: taking an ordinary object, stealing it from its holder, sitting on a loose chair,
// drawing a medicine into the syringe, and taking an object while the held one goes into the bag or
// onto the torso.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/director/object_names.h"
#include "game/items/item_name.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/world/desk.h"
#include "game/world/medicine.h"
#include "game/world/syringe.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// A code that counts as food: stealing an object with it completes a mission.
constexpr int kFood = 12;
// A code that does not count as food, so a theft leaves that mission alone.
constexpr int kThing = 150;
const Vec3 kAhead(-92, 0, -44.5f);

// The tests call itemPickUpLine directly, with the object, its code and the held-by-other flag
// supplied by hand in place of the lines that come before it.
class ItemPickUp : public PlayerWorld {
 protected:
  // Makes the object from its template and strips the clone suffix, because prompts and rules go
  // by the plain name. A template path such as "hats/Hat" gives an object called "Hat".
  engine::SceneObject* item(const std::string& name, const Vec3& at = kAhead) {
    auto made = engine::Templates::create(name, at);
    EXPECT_TRUE(made) << "no template " << name;
    removeCloneSuffix(made.get());
    return made.get();
  }
  bool touch(engine::SceneObject* ob, int code, std::initializer_list<Pad> pads = {}, bool heldByOther = false) {
    Character& p = *player();
    p.pickupItemObj = ob;
    p.pickupItem = code;
    // The old prompt is cleared, so whatever is there after the call was written by this call.
    p.preAction1.clear();
    ActionFrame f;
    f.pickupHeldByOther = heldByOther;
    // The pads are clicked around this one call, so each touch is a separate press and an empty
    // list shows the prompt alone.
    return withClicks(*main, pads, [&] { return p.itemPickUpLine(f); });
  }
  // The character gets its first frame before the object is put in its hand. The code is kFood
  // unless the test overwrites it, as the theft test does.
  Character& holding(int kind, engine::SceneObject* ob) {
    Character& c = *spawn(kind);
    step();
    c.holdItem = ob;
    c.isItemHave = kFood;
    return c;
  }
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }
  static std::string message(const Character& c) { return c.gameMessage ? c.gameMessage->text() : ""; }
  // The pick-up records the object in the hand at once but attaches it later, so a test waits
  // before it checks the attachment or starts another exchange.
  void waitForTheGrip() { step(40); }
};

// Spanish and English prompts use the object's own name; with both flags off the Chinese prompt
// uses the display name from ItemName.
TEST_F(ItemPickUp, AnOrdinaryObjectIsTakenWithAHintAndAGunIsRaised) {
  Character& p = playerInTheOpen();
  engine::SceneObject* gun = item("Pistol");
  struct {
    bool spanish, english;
    std::string prompt;
  } const languages[] = {{true, false, "(A)Recoger Pistol"},
                         {false, true, "(A)Pick up Pistol"},
                         {false, false, "(A)捡" + ItemName::Instance().GetName("Pistol")}};
  for (const auto& l : languages) {
    Main::Spanish = l.spanish;
    Main::English = l.english;
    EXPECT_TRUE(touch(gun, kThing));
    EXPECT_EQ(p.preAction1, l.prompt);
  }
  Main::Spanish = false;
  Main::English = true;
  p.kasa = item("Umbrella");
  // A second reference of the test's own, which still tells whether the umbrella was destroyed
  // even if the player's field is cleared.
  const engine::Ref<engine::SceneObject> umbrella = p.kasa;
  EXPECT_TRUE(touch(gun, kThing, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem.get(), gun);
  EXPECT_EQ(p.isItemHave, kThing);
  EXPECT_EQ(message(p), "The classmates attack zombies if you give a pistol");
  EXPECT_TRUE(main->isGunUse) << "an aimed weapon is raised at once";
  step();
  EXPECT_FALSE(umbrella) << "a weapon puts the umbrella away";
  waitForTheGrip();
  EXPECT_NE(gun->transform().parent(), nullptr);
  // The language flags are static, so they are set back; the chair and bag tests expect Chinese
  // text.
  Main::English = false;
}

// The frame's flag says that nobody holds the object, so the line has to look for a holder itself.
// It still returns true, but A must not take the object out of the other hand.
TEST_F(ItemPickUp, AnObjectSomebodyHoldsIsNotTakenWithA) {
  Character& p = playerInTheOpen();
  engine::SceneObject* cola = item("Cola");
  Character& other = holding(kind::student, cola);
  EXPECT_TRUE(touch(cola, kFood, {&Main::_joypadA}));
  EXPECT_FALSE(p.holdItem) << "held by another though the frame did not know it";
  EXPECT_EQ(other.holdItem.get(), cola);
}

// An object in a desk is linked twice, as a child of the desk and in the desk's item field. Taking
// it must clear the field too, or the desk would count as full and refuse the next thing.
TEST_F(ItemPickUp, TakingAnObjectOutOfADeskEmptiesTheDesk) {
  Character& p = playerInTheOpen();
  auto deskObject = engine::Templates::create("desk02", Vec3(-90, 0, -45));
  ASSERT_TRUE(deskObject);
  removeCloneSuffix(deskObject.get());
  desk* d = deskObject->getComponent<desk>();
  ASSERT_TRUE(d);
  engine::SceneObject* cola = item("Cola");
  cola->transform().setParent(&deskObject->transform(), false);
  d->item = cola;
  EXPECT_TRUE(touch(cola, kFood, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem.get(), cola);
  EXPECT_FALSE(d->item);
}

// A capture follows when the holder is a teacher, a lecturer or the police kind, or when the
// player is one of the two bad kinds, whoever the holder is. A plain student robbing a student or
// someone of the crowd only loses opinion.
TEST_F(ItemPickUp, ATheftCostsOpinionAndStaffOrPoliceGoAfterTheThief) {
  Main::English = true;
  Character& p = playerInTheOpen();
  const struct {
    int holderKind;
    int playerKind;
    bool captured;
  } cases[] = {{kind::student, kind::student, false}, {kind::classTeacher, kind::student, true},
               {kind::lecturer, kind::student, true}, {kind::vuruzu, kind::student, true},
               {kind::crowd, kind::student, false},   {kind::student, kind::badGirl, true},
               {kind::student, kind::badBoy, true}};
  // The loop overwrites the player's kind, so the original is kept and restored after it.
  const int playerKind = p.type;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "holder " << k.holderKind << ", player " << k.playerKind);
    p.type = k.playerKind;
    // The hand is emptied before each case; with the last book still in it, the line would have to
    // move that away first instead of simply taking the new one.
    p.holdItem = nullptr;
    p.isItemHave = -1;
    engine::SceneObject* book = item("notepc");
    Character& holder = holding(k.holderKind, book);
    // Replaces the food code set by holding, so that no case here completes the food mission
    // checked after the loop.
    holder.isItemHave = kThing;
    // Each case touches the book three times: with no click for the prompt, with A to show that it
    // takes nothing, and with B for the theft itself.
    EXPECT_TRUE(touch(book, kThing, {}, true));
    EXPECT_EQ(p.preAction1, "(B)Steal notepc");
    EXPECT_TRUE(touch(book, kThing, {&Main::_joypadA}, true));
    EXPECT_EQ(holder.holdItem.get(), book) << "A steals nothing";
    EXPECT_TRUE(touch(book, kThing, {&Main::_joypadB}, true));
    EXPECT_EQ(p.holdItem.get(), book);
    EXPECT_EQ(p.isItemHave, kThing);
    EXPECT_FALSE(holder.holdItem);
    EXPECT_EQ(holder.isItemHave, -1);
    if (!k.captured) {
      EXPECT_EQ(balloon(holder), "I'll never forgive you") << "a capture speaks its own line after it";
    }
    // Each case has a newly spawned holder, so the value is the cost of one theft and does not add
    // up over the loop.
    EXPECT_FLOAT_EQ(holder.reputation.at(people::player), -30);
    EXPECT_EQ(holder.state == Character::st::gotoCapture, k.captured);
    EXPECT_EQ(holder.captureReason == 4, k.captured);
    if (k.captured) {
      EXPECT_EQ(holder.murderNo, people::player);
    }
  }
  p.type = playerKind;
  EXPECT_EQ(main->mis1.locked[5], 0) << "nothing eaten was stolen";
  Main::English = false;
}

// A theft must clear the slot the object was really in. The cola comes from the hand; the hat
// comes from the second slot, where the code must return to -1 and hatNo to 0, or the wearer would
// still count as wearing it.
TEST_F(ItemPickUp, StealingFoodOrATornOffHatCompletesOrUndressesAsItShould) {
  Character& p = playerInTheOpen();
  engine::SceneObject* cola = item("Cola");
  Character& eater = holding(kind::student, cola);
  ASSERT_EQ(main->mis1.locked[5], 0);
  EXPECT_TRUE(touch(cola, kFood, {&Main::_joypadB}, true));
  EXPECT_EQ(p.holdItem.get(), cola);
  EXPECT_EQ(main->mis1.locked[5], 1) << "a stolen food completes the mission";
  EXPECT_EQ(eater.state == Character::st::gotoCapture, false);

  p.holdItem = nullptr;
  engine::SceneObject* hat = item("hats/Hat");
  ASSERT_TRUE(main->isHat("Hat"));
  // The hand stays empty, so the only thing this character has is the hat in the second slot.
  Character& wearer = holding(kind::student, nullptr);
  wearer.holdItem2 = hat;
  wearer.isItemHave2 = kThing;
  wearer.hatNo = 3;
  EXPECT_TRUE(touch(hat, kThing, {&Main::_joypadB}, true));
  EXPECT_EQ(p.holdItem.get(), hat);
  EXPECT_FALSE(wearer.holdItem2);
  EXPECT_EQ(wearer.isItemHave2, -1);
  EXPECT_EQ(wearer.hatNo, 0);
}

// The line returns false and writes no prompt for these names, even with the frame's flag set and
// B clicked.
TEST_F(ItemPickUp, BagsAndTicketsCanNeverBeStolen) {
  Character& p = playerInTheOpen();
  for (const char* name : {"bag", "bag2", "bag3", "HairTicket", "ClothTicket"}) {
    SCOPED_TRACE(name);
    engine::SceneObject* ob = item(name);
    Character& owner = holding(kind::student, ob);
    EXPECT_FALSE(touch(ob, kThing, {&Main::_joypadB}, true));
    EXPECT_TRUE(p.preAction1.empty());
    EXPECT_EQ(owner.holdItem.get(), ob);
    EXPECT_FALSE(p.holdItem);
  }
}

// B is tried before A, because A takes the chair into the hand and it would no longer be loose.
TEST_F(ItemPickUp, ALooseChairIsSatOnWithBAndTakenWithA) {
  Character& p = playerInTheOpen();
  engine::SceneObject* chair = item("chair", Vec3(-91, 0, -44));
  // The chair is turned by 90 degrees, so the seat 0.3 m in front of it is found only if the line
  // uses the chair's own forward axis and not a fixed direction.
  chair->transform().setRotation(engine::Quat(glm::radians(Vec3(0, 90, 0))));
  EXPECT_TRUE(touch(chair, kThing));
  EXPECT_EQ(p.preAction1, "(A)捡椅子\n(B)坐下");
  EXPECT_TRUE(touch(chair, kThing, {&Main::_joypadB}));
  EXPECT_TRUE(p.isSitdown);
  EXPECT_FALSE(p.holdItem);
  const engine::Transform& t = chair->transform();
  EXPECT_NEAR(engine::distance(p.transform().position(), t.position() + t.forward() * 0.3f), 0, 1e-4f);
  // The player is stood up by hand, so the A tap is tested on someone who is not sitting.
  p.isSitdown = false;
  EXPECT_TRUE(touch(chair, kThing, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem.get(), chair);
}

// With a syringe in the hand a medicine is not picked up but drawn in. The syringe starts with
// Med2, and both its name and its number must be replaced by those of Med7.
TEST_F(ItemPickUp, TheSyringeDrawsUpAMedicineWhateverItHeldBefore) {
  Main::English = true;
  Character& p = playerInTheOpen();
  engine::SceneObject* syringe = item("syringe");
  p.holdItem = syringe;
  p.isItemHave = kThing;
  // A frame passes before the component's fields are written, so its start-up cannot overwrite
  // them. The bottle below gets the same.
  step();
  Syringe* s = syringe->getComponent<Syringe>();
  s->mname = "Med2";
  s->no = 2;
  s->empty = false;
  engine::SceneObject* bottle = item("medicine");
  step();
  Medicine* med = bottle->getComponent<Medicine>();
  med->name = "Med7";
  med->no = 7;
  // The line needs the medicine's record as well as the object in reach, so the test sets
  // pickupMed itself.
  p.pickupMed = med;
  const engine::Ref<engine::SceneObject> bottleRef = bottle;
  EXPECT_TRUE(touch(bottle, kThing));
  EXPECT_EQ(p.preAction1, "(A)Suck Med7");
  EXPECT_TRUE(touch(bottle, kThing, {&Main::_joypadA}));
  EXPECT_EQ(s->mname, "Med7");
  EXPECT_EQ(s->no, 7);
  EXPECT_FALSE(s->empty);
  EXPECT_EQ(balloon(p), "I sucked Med7\nwith my syringe");
  // The bottle is destroyed by the next frame, so everything that points to it is cleared at once:
  // the object in reach, its record and its code.
  EXPECT_FALSE(p.pickupItemObj);
  EXPECT_FALSE(p.pickupMed);
  EXPECT_EQ(p.pickupItem, -1);
  step();
  EXPECT_FALSE(bottleRef);
  Main::English = false;
}

// A bag in the second slot is what sends the held item to the inventory. When every place is taken
// the swap is refused before anything moves, so the cola is neither dropped nor lost.
TEST_F(ItemPickUp, TheHeldItemGoesIntoTheBagUnlessTheBagIsFull) {
  Character& p = playerInTheOpen();
  engine::SceneObject* bag = item("bag");
  engine::SceneObject* cola = item("Cola");
  engine::SceneObject* book = item("notepc");
  p.holdItem2 = bag;
  p.isItemHave2 = kThing;
  p.holdItem = cola;
  p.isItemHave = kFood;
  ASSERT_FALSE(main->inventory.empty());
  std::vector<engine::Ref<engine::SceneObject>> fillers;
  for (auto& slot : main->inventory) slot = fillers.emplace_back(item("Cake"));
  EXPECT_TRUE(touch(book, kThing));
  EXPECT_EQ(p.preAction1, "(A)捡" + ItemName::Instance().GetName("notepc"));
  EXPECT_TRUE(touch(book, kThing, {&Main::_joypadA}));
  EXPECT_EQ(balloon(p), "包满了");
  EXPECT_EQ(p.holdItem.get(), cola) << "a full bag moves nothing";

  // Only the last place is freed, so the search for room has to go through the whole inventory to
  // find it.
  main->inventory.back() = nullptr;
  EXPECT_TRUE(touch(book, kThing, {&Main::_joypadA}));
  waitForTheGrip();
  EXPECT_EQ(main->inventory.back().get(), cola);
  EXPECT_EQ(p.holdItem.get(), book);
  // The places are emptied again, so neither the cakes nor the cola stay in the bag.
  for (auto& slot : main->inventory) slot = nullptr;
  p.holdItem2 = nullptr;
}

// The held item and its code move together: the cola with 12 goes to the second slot, then the
// book with 150 takes the hand.
TEST_F(ItemPickUp, WithNoBagTheHeldItemMovesToTheTorso) {
  Character& p = playerInTheOpen();
  engine::SceneObject* cola = item("Cola");
  engine::SceneObject* book = item("notepc");
  p.holdItem = cola;
  p.isItemHave = kFood;
  EXPECT_TRUE(touch(book, kThing, {&Main::_joypadA}));
  EXPECT_EQ(p.holdItem2.get(), cola);
  EXPECT_EQ(p.isItemHave2, kFood);
  EXPECT_EQ(p.holdItem.get(), book);
  EXPECT_EQ(p.isItemHave, kThing);

  engine::SceneObject* more = item("Cake");
  // The second slot now holds the cola, which is no bag, so the hand cannot be cleared and the
  // line declines.
  EXPECT_FALSE(touch(more, kThing, {&Main::_joypadA})) << "hand and torso full, no bag: nothing is offered";
  EXPECT_EQ(p.holdItem.get(), book);
}

// Two separate reasons to decline: the cola has the code -1, while the bench has a valid code and
// is left alone because of what it is.
TEST_F(ItemPickUp, FixturesAndObjectsWithoutACodeAreLeftToOtherLines) {
  Character& p = playerInTheOpen();
  EXPECT_FALSE(touch(item("Cola"), -1, {&Main::_joypadA}));
  EXPECT_FALSE(touch(item("Bench"), kThing, {&Main::_joypadA}));
  EXPECT_FALSE(p.holdItem);
}

// The tests above write to these components, so the templates must carry them. The desk must also
// be called exactly "desk02" once its clone suffix is gone.
TEST_F(ItemPickUp, TheDeskAndTheMedicineInTheSceneCarryTheirRecords) {
  auto deskObject = engine::Templates::create("desk02");
  ASSERT_TRUE(deskObject);
  removeCloneSuffix(deskObject.get());
  EXPECT_EQ(deskObject->name(), "desk02");
  EXPECT_TRUE(deskObject->getComponent<desk>());
  auto bottle = engine::Templates::create("medicine");
  ASSERT_TRUE(bottle);
  EXPECT_TRUE(bottle->getComponent<Medicine>());
  auto syringe = engine::Templates::create("syringe");
  ASSERT_TRUE(syringe);
  EXPECT_TRUE(syringe->getComponent<Syringe>());
}

}  // namespace
}  // namespace test
