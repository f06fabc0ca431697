// The end of the action step: the free seats and their reservations, the own locker, the B poses with
// the content gate open and closed, and the bag and item prompts.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/player/locker_window.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using st = Character::st;
// Values for Character::sex; the locker test picks the girls' or the boys' lockers by them.
constexpr int kFemale = 0, kMale = 1;

// Runs freeSeatAndPoseLine, the last part of the action step, against seats, lockers and items
// that each test arranges around the player. One call without a pad shows which prompt is offered,
// and one with A or B carries it out. Seats share one index over three tables in main: freeSeat
// for the object, FreeSeats for who reserved it and sittingSeat for who sits there, with -1 for
// nobody. The prompt texts stay on the player between calls, so a test that expects none clears
// them first.
class FreeSeatsAndPoses : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    Main::English = false;
    Main::iOS = false;
    // The seats are bound on entering play, as the free-time round finds them.
    for (size_t j = 0; j < main->freeSeat.size(); ++j) {
      // Index and name match: entry 0 is "Chair (0)". A chair that is not found leaves an empty
      // entry, so tests check a seat before using it.
      main->freeSeat[j] = world->find("/School/FreeSeat/Chair (" + std::to_string(j) + ")");
      main->FreeSeats[j] = main->sittingSeat[j] = -1;
    }
  }
  // Both switches are static and would carry over into the next world.
  void dropWorld() override {
    Main::English = false;
    Main::iOS = false;
    PlayerWorld::dropWorld();
  }

  // Each call gets a new frame, so nothing found by an earlier call is used again.
  void line() {
    ActionFrame f;
    p->freeSeatAndPoseLine(f);
  }
  void lineWith(Pad pad) {
    withClicks(*main, {pad}, [&] {
      line();
      return true;
    });
  }
  engine::SceneObject* seat(int j) const { return main->freeSeat.at(j).get(); }
  bool animBool(const char* name) const { return p->anim && p->anim->getBool(name); }
  // Counts a pose as reached when it is the current state or the one being faded to, since no
  // frame runs between the click and the check.
  bool fadingTo(const char* state) const {
    return p->anim && (p->anim->stateIs(state) || p->anim->nextStateName() == state);
  }
  engine::Ref<engine::SceneObject> thing(const std::string& name) { return world->scene.create(name); }

  Character* p = nullptr;
};

TEST_F(FreeSeatsAndPoses, TheNearestFreeSeatUnderAMetreIsTakenAndMarkedAsThePlayers) {
  ASSERT_GE(main->freeSeat.size(), 37u);
  ASSERT_TRUE(seat(0) && seat(1));
  // A plain value taken from the first world; it stays usable after freshWorld has replaced the
  // seats.
  const Vec3 spot = seat(0)->transform().position() + Vec3(0, 0, -2);
  const struct {
    float to0, to1;
    int taken;  // -1 none
  } cases[] = {{0.4f, 0.5f, 0}, {0.6f, 0.3f, 1}, {0.5f, 0.5f, 0}, {1.0f, 1.2f, -1}};
  // The two seats lie on opposite sides of the player. At 0.6 and 0.3 seat 1 is nearer and taken,
  // at 0.5 each the lower index wins, and at exactly 1.0 none is, as the limit itself is out of
  // reach.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.to0) + " / " + std::to_string(c.to1));
    freshWorld();
    p->transform().setPosition(spot);
    seat(0)->transform().setPosition(spot + Vec3(c.to0, 0, 0));
    seat(1)->transform().setPosition(spot + Vec3(-c.to1, 0, 0));
    lineWith(&Main::_joypadA);
    if (c.taken < 0) {
      EXPECT_FALSE(p->isSitdown);
      EXPECT_NE(p->preAction1, "(A)坐下");
      continue;
    }
    EXPECT_EQ(p->preAction1, "(A)坐下");
    EXPECT_TRUE(p->isSitdown);
    EXPECT_TRUE(animBool("SitDown"));
    EXPECT_LT(engine::distance(p->transform().position(), seat(c.taken)->transform().position()), 1e-3f);
    // Sitting down writes both tables: the reservation keeps others off the seat, the second entry
    // names who is on it.
    EXPECT_EQ(main->FreeSeats[c.taken], p->no);
    EXPECT_EQ(main->sittingSeat[c.taken], p->no);
    // With only seats 0 and 1 in play, 1 - taken is the other one, which must stay unreserved.
    EXPECT_EQ(main->FreeSeats[1 - c.taken], -1);
  }
}

TEST_F(FreeSeatsAndPoses, ASeatHeldFromAfarIsFreedWithoutThePlayersOwnGoalChoice) {
  Character* holder = spawn(kind::student);
  step();
  const engine::Transform& s = seat(3)->transform();
  p->transform().setPosition(s.position() + Vec3(0.3f, 0, 0));
  // Goal and number are markers: freeing the seat gives its holder a new state and must not touch
  // the player's own goal.
  const auto ownGoal = thing("the player's own goal");
  p->goal = ownGoal;
  p->goalNo = 12;
  main->FreeSeats[3] = holder->no;

  // 2.5 m from the seat, within the 3 m in which a reservation holds. The player is offered the
  // seat all the same.
  holder->transform().setPosition(s.position() + Vec3(2.5f, 0, 0));
  line();
  EXPECT_EQ(p->preAction1, "(A)坐下");
  EXPECT_EQ(main->FreeSeats[3], holder->no) << "a holder within 3 m keeps the seat";

  holder->transform().setPosition(s.position() + Vec3(0, 0, 6));
  // A state other than free time, so that being sent back to it can be seen.
  holder->state = st::gotoShop;
  line();
  EXPECT_EQ(p->preAction1, "(A)坐下");
  EXPECT_EQ(main->FreeSeats[3], -1);
  EXPECT_EQ(holder->state, st::freetime);
  EXPECT_EQ(p->goal.get(), ownGoal.get()) << "the player's goal is left alone";
  EXPECT_EQ(p->goalNo, 12);

  // Reserved again by hand, as the call above freed the seat.
  main->FreeSeats[3] = holder->no;
  holder->transform().setPosition(s.position() + Vec3(1, 0, 0));
  lineWith(&Main::_joypadA);
  EXPECT_EQ(main->FreeSeats[3], p->no) << "taking the seat overwrites a near holder's reservation";
}

TEST_F(FreeSeatsAndPoses, TheOwnLockerOpensItsDoorAndTheWindow) {
  for (const int sex : {kFemale, kMale}) {
    SCOPED_TRACE(sex == kMale ? "a boy" : "a girl");
    freshWorld();
    p->sex = sex;
    // Boys use locker1 whatever their number; girls have one each, counted from 1, so person 0 has
    // locker1 of the other row.
    p->myLocker = sex == kMale ? world->find("/SCHOOL_ALL/Menslockers/locker1")
                               : world->find("/SCHOOL_ALL/lockers/locker" + std::to_string(p->no + 1));
    ASSERT_TRUE(p->myLocker);
    engine::SceneObject* door =
        world->find(sex == kMale ? "/SCHOOL_ALL/Menslockers/locker1/door"
                                 : "/SCHOOL_ALL/lockers/locker" + std::to_string(p->no + 1) + "/door");
    ASSERT_TRUE(door);
    // Makes sure the game moves the same door that is measured below.
    ASSERT_EQ(locker_window::door(*p).get(), door);
    const engine::Transform& locker = p->myLocker->transform();
    p->transform().setPosition(locker.position() + locker.forward() * 0.6f);
    // The girl's round runs in Chinese and the boy's in English, so one expected text covers both.
    Main::English = sex == kMale;
    line();
    EXPECT_EQ(p->preAction1, "(A)Open MyLocker") << "in every language";
    EXPECT_FALSE(p->lockerWindow);
    lineWith(&Main::_joypadA);
    EXPECT_TRUE(p->lockerWindow);
    ASSERT_TRUE(p->PanelImage);
    EXPECT_TRUE(p->PanelImage->enabled());
    EXPECT_LT(engine::distance(door->transform().localPosition(), Vec3(0.015f, 0, 0.523f)), 1e-4f);
    // A quaternion and its negative are the same rotation, hence the absolute value; 0.9999 allows
    // about 1.6 degrees off the quarter turn.
    EXPECT_GT(std::abs(glm::dot(door->transform().localRotation(), engine::euler(0, 90, 0))), 0.9999f);
    p->preAction1.clear();
    line();
    EXPECT_NE(p->preAction1, "(A)Open MyLocker") << "not offered while the window is open";
  }
}

// Each press moves sitType on by one and back to 0 after the last pose. The numbers mean different
// poses in the two lists: kneeling is 3 with the gate open and 2 with it closed, where the bath
// and both lying poses drop out.
TEST_F(FreeSeatsAndPoses, BCyclesSixPosesWithTheGateOpenAndThreeWithItClosed) {
  Character* lover = spawn(kind::student);
  step();
  // 2 m away, so being within 1 m later shows that the lover was moved.
  lover->transform().setPosition(p->transform().position() + Vec3(2, 0, 0));
  p->lover = lover->no;

  struct Pose {
    int sitType;
    bool crouch, bath, sleep;
    const char* fade;  // the state faded to, "" for none to check
  };
  const Pose open[] = {{1, true, false, false, "idle"},   {2, false, true, false, "idle"},
                       {3, false, false, false, "Seiza"}, {4, false, false, false, "Sleep2"},
                       {5, false, false, true, "idle"},   {0, false, false, false, "idle"}};
  const Pose closed[] = {
      {1, true, false, false, "idle"}, {2, false, false, false, "Seiza"}, {0, false, false, false, "idle"}};
  for (const bool gateOpen : {true, false}) {
    Main::iOS = !gateOpen;  // on iOS before enough plays the gate stays shut
    // Without this check a gate in the wrong position would only show up as a list of wrong poses.
    ASSERT_EQ(main->caniOS(), gateOpen);
    p->sitType = 0;
    // The lists differ in length, so both are copied into vectors to give the choice one type.
    for (const Pose& pose : gateOpen ? std::vector<Pose>(std::begin(open), std::end(open))
                                     : std::vector<Pose>(std::begin(closed), std::end(closed))) {
      SCOPED_TRACE(std::string(gateOpen ? "open, pose " : "closed, pose ") + std::to_string(pose.sitType));
      lineWith(&Main::_joypadB);
      EXPECT_EQ(p->sitType, pose.sitType);
      EXPECT_EQ(p->isCrouch, pose.crouch);
      EXPECT_EQ(animBool("Crouch"), pose.crouch);
      EXPECT_EQ(animBool("Bath"), pose.bath);
      EXPECT_EQ(animBool("Sleep"), pose.sleep);
      EXPECT_TRUE(fadingTo(pose.fade));
      ASSERT_TRUE(p->cc);
      // Only the crouch lowers the controller, to 0.15; the lying and bathing poses keep the
      // standing height of 1.2.
      EXPECT_FLOAT_EQ(p->cc->height(), pose.crouch ? 0.15f : 1.2f);
      if (gateOpen && pose.sitType == 3) {
        EXPECT_TRUE(lover->isPoseDanceAnime) << "the lover kneels beside";
        EXPECT_LT(engine::distance(lover->transform().position(), p->transform().position()), 1);
      }
    }
  }
}

TEST_F(FreeSeatsAndPoses, TheItemPromptsShowOnlyWithoutBAndInTheirOrder) {
  // An item in the hand: the item menu.
  p->holdItem = thing("Rock");
  p->isItemHave = 3;
  line();
  EXPECT_EQ(p->preAction2, "(A)道具菜单");
  p->preAction2.clear();
  // This press also starts the pose cycle, so the player is in pose 1 from here on, and the menu
  // must still open with A below.
  lineWith(&Main::_joypadB);
  EXPECT_EQ(p->preAction2, "") << "B poses instead";
  EXPECT_EQ(p->sitType, 1);
  p->isStateEat = true;
  p->preAction2.clear();
  line();
  EXPECT_EQ(p->preAction2, "") << "no item menu while eating";
  p->isStateEat = false;
  lineWith(&Main::_joypadA);
  EXPECT_TRUE(p->itemWindow);
  ASSERT_TRUE(p->PanelImage);
  EXPECT_TRUE(p->PanelImage->enabled());
}

TEST_F(FreeSeatsAndPoses, EquippingAStoredMaskClearsTheCrimeMarks) {
  Character* witness = spawn(kind::student);
  step();
  // The witness holds the player's number as the culprit; putting on the mask must set it back to
  // -1.
  witness->murderNo = p->no;
  witness->state = st::escape;
  const auto mask = thing("Anbumask");
  p->holdItem2 = mask;
  // The number has to travel with the item: 9 moves to isItemHave, and the emptied slot goes to
  // -1.
  p->isItemHave2 = 9;
  line();
  EXPECT_EQ(p->preAction2, "(A)道具装备");
  lineWith(&Main::_joypadA);
  EXPECT_EQ(p->holdItem.get(), mask.get());
  EXPECT_EQ(p->isItemHave, 9);
  EXPECT_FALSE(p->holdItem2);
  EXPECT_EQ(p->isItemHave2, -1);
  EXPECT_EQ(witness->murderNo, -1);
}

TEST_F(FreeSeatsAndPoses, AStoredBagGivesItsFirstItemToTheHand) {
  const auto bag = thing("bag");
  p->holdItem2 = bag;
  p->isItemHave2 = 4;
  // The inventory is still empty, so the bag is treated like any other stored item.
  line();
  EXPECT_EQ(p->preAction2, "(A)道具装备") << "an empty bag is only taken into the hand";

  const auto apple = thing("apple");
  ASSERT_FALSE(main->inventory.empty());
  // What the bag holds is read from main's inventory, so filling the first slot is enough to
  // change the prompt from equipping to taking out.
  main->inventory[0] = apple;
  p->preAction2.clear();
  line();
  EXPECT_EQ(p->preAction2, "(A)从包里拿出来");
  lineWith(&Main::_joypadA);
  EXPECT_EQ(p->holdItem.get(), apple.get());
  EXPECT_EQ(p->holdItem2.get(), bag.get()) << "the bag stays on";
}

}  // namespace
}  // namespace test
