// The locker window: the look each button steps to, by sex and body, and the door of the player's locker.
#include "game/player/locker_window.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/joypad.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

constexpr int kFemale = 0, kMale = 1;

// The tests either call lockerWindowLine() directly, with a pad's onClicked set by hand, or let
// step() reach it. Its result is true when the line acted in that call and false when it only
// showed the legend.
class LockerWindow : public PlayerWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    p = &playerInTheOpen();
    Main::English = true;
  }
  // Main::English is static and outlives the world, so it is put back here or the next test would
  // start in English.
  void dropWorld() override {
    Main::English = false;
    PlayerWorld::dropWorld();
  }

  // The player `away` metres in front of the own locker, its door open and the window over its panel.
  void openAt(float away = 0.5f) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(p->myLocker);
    const engine::Transform& locker = p->myLocker->transform();
    p->transform().setPosition(locker.position() + locker.forward() * away);
    // Any pose but zero offset and identity turn counts as open for doorShut(), so these two lines
    // make a later shut door provable.
    door()->transform().setLocalRotation(engine::euler(0, 90, 0));
    door()->transform().setLocalPosition(engine::Vec3(0.015f, 0, 0.523f));
    p->lockerWindow = true;
    if (p->PanelImage) p->PanelImage->setEnabled(true);
    p->distCamera = 0;  // its sounds are heard
    // Sounds of the set-up are dropped, so clicked() and the check for silence see only what the
    // test itself causes.
    engine::Audio::clearPlays();
  }
  engine::SceneObject* door() const { return locker_window::door(*p).get(); }
  // The comparison is exact: a door still on its way, or shut only nearly, does not pass.
  bool doorShut() const {
    return door()->transform().localPosition() == engine::Vec3(0) &&
           door()->transform().localRotation() == engine::kIdentity;
  }
  bool closed() const { return !p->lockerWindow && p->PanelImage && !p->PanelImage->enabled(); }
  bool clicked() const { return !engine::Audio::plays().empty() && engine::Audio::plays().back().clip == main->se22; }
  std::string legend() const { return p->ActionText1 ? p->ActionText1->text() : ""; }

  Character* p = nullptr;
};

TEST(LockerLooks, HairEyesAndGlassesCycleBySex) {
  // Each row is one press. The girls' hairstyles have a gap and a late return: 16 goes to 32, and
  // 33 goes to 1, not 0. A girl's hair colour runs to 12 where a boy's ends at 4. Glasses ignore
  // the sex, which there only labels the trace.
  const struct {
    const char* field;
    int sex, from, to;
  } cases[] = {
      {"hair colour", kMale, 3, 4},    {"hair colour", kMale, 4, 0},   {"hair colour", kFemale, 4, 5},
      {"hair colour", kFemale, 12, 0}, {"eye colour", kMale, 7, 0},    {"eye colour", kFemale, 7, 8},
      {"eye colour", kFemale, 12, 0},  {"hairstyle", kMale, 2, 3},     {"hairstyle", kMale, 3, 0},
      {"hairstyle", kFemale, 0, 1},    {"hairstyle", kFemale, 15, 16}, {"hairstyle", kFemale, 16, 32},
      {"hairstyle", kFemale, 32, 33},  {"hairstyle", kFemale, 33, 1},  {"glasses", kMale, 4, 0},
      {"glasses", kFemale, 0, 1},      {"glasses", kFemale, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + (c.sex == kMale ? " of a boy from " : " of a girl from ") +
                 std::to_string(c.from));
    const std::string field = c.field;
    const int next = field == "hair colour"  ? locker_window::nextHairColor(c.sex, c.from)
                     : field == "eye colour" ? locker_window::nextEyeColor(c.sex, c.from)
                     : field == "hairstyle"  ? locker_window::nextHairStyle(c.sex, c.from)
                                             : locker_window::nextGlasses(c.from);
    EXPECT_EQ(next, c.to);
  }
}

TEST_F(LockerWindow, CostumesWrapAtTheLastOfTheBody) {
  // The limits are set by hand so the rows do not depend on the world's own costumes. Model 0
  // wraps after 48 and model 1 after 50; model 2 wraps after 2, the last index of three materials;
  // model 3 simply counts on, 60 to 61. Girls of models 0 and 1 jump from 12 to 30.
  main->cosNoMax = 48;
  main->cosNoMax1 = 50;
  main->naokoMaterials.assign(3, nullptr);
  const struct {
    int sex, model, from, to;
  } cases[] = {
      {kMale, 0, 9, 10},   {kMale, 0, 10, 0},    {kFemale, 0, 11, 12}, {kFemale, 0, 12, 30}, {kFemale, 0, 47, 48},
      {kFemale, 0, 48, 0}, {kFemale, 1, 12, 30}, {kFemale, 1, 48, 49}, {kFemale, 1, 49, 50}, {kFemale, 1, 50, 0},
      {kFemale, 2, 1, 2},  {kFemale, 2, 2, 0},   {kFemale, 3, 60, 61},
  };
  Character& p = *player();
  for (const auto& c : cases) {
    SCOPED_TRACE((c.sex == kMale ? "a boy of model " : "a girl of model ") + std::to_string(c.model) + " from " +
                 std::to_string(c.from));
    p.sex = c.sex;
    p.model = c.model;
    p.cosNo = c.from;
    EXPECT_EQ(locker_window::nextCostume(p, *main), c.to);
  }
}

// The door is looked up from the sex at the time of the call, so changing p.sex is enough to get
// the other one.
TEST_F(LockerWindow, TheDoorIsTheMensFirstForBoysAndTheGirlsOwn) {
  Character& p = *player();
  p.sex = kMale;
  EXPECT_EQ(locker_window::door(p).get(), world->find("/SCHOOL_ALL/Menslockers/locker1/door"));
  p.sex = kFemale;
  EXPECT_EQ(locker_window::door(p).get(), world->find("/SCHOOL_ALL/lockers/locker3/door"));
  EXPECT_TRUE(locker_window::door(p));
}

TEST_F(LockerWindow, WithoutAButtonTheLegendShowsAndTheWindowStays) {
  for (bool english : {true, false}) {
    Main::English = english;
    openAt();
    EXPECT_FALSE(p->lockerWindowLine());
    EXPECT_EQ(legend(), english ? "(A)Cancel (B)Costume (X)HairColor\n (Y)EyeColor (R)HairStyle (L)EyeGlasses"
                                : "(A)取消 (B)服装 (X)发色 \n(Y)瞳色 (R)发型 (L)眼镜");
    EXPECT_TRUE(p->lockerWindow);
    EXPECT_FALSE(doorShut());
  }
}

TEST_F(LockerWindow, XYLAndRStepTheirLookAndPutItOnAtOnce) {
  using Pad = engine::Ref<Joypad> Main::*;
  // Member pointers pair a pad with the look it steps, so one loop can press all four.
  const struct {
    Pad pad;
    int Character::*field;
  } cases[] = {{&Main::_joypadX, &Character::hairColor},
               {&Main::_joypadY, &Character::eyeColor},
               {&Main::_joypadL, &Character::megane},
               {&Main::_joypadR, &Character::hairNo}};
  openAt();
  // Start values short of every wrap, so that one press is a plain +1.
  p->hairColor = p->eyeColor = p->megane = 0;
  p->hairNo = 1;
  for (const auto& c : cases) {
    const int before = p->*c.field;
    ((*main).*c.pad)->onClicked = true;
    EXPECT_TRUE(p->lockerWindowLine());
    ((*main).*c.pad)->onClicked = false;
    EXPECT_EQ(p->*c.field, before + 1);
    EXPECT_TRUE(clicked());
    EXPECT_TRUE(p->lockerWindow);
  }
  EXPECT_FALSE(p->myMegane) << "the new look is put on by the delayed call";
  step();
  EXPECT_TRUE(p->myMegane) << "glasses 1 are on";
}

TEST_F(LockerWindow, BTurnsOnTheSpotAndPutsTheCostumeOnAfterTheTurn) {
  openAt();
  // Taken before the press, because nextCostume() counts from the current cosNo, which the press
  // changes.
  const int first = locker_window::nextCostume(*p, *main);
  main->_joypadB->onClicked = true;
  EXPECT_TRUE(p->lockerWindowLine());
  EXPECT_EQ(p->cosNo, first);
  EXPECT_TRUE(clicked());
  EXPECT_TRUE(p->anim->applyRootMotion);
  // Setting the field alone dresses nobody, so myMegane serves as the sign that the delayed
  // re-dress has run.
  p->megane = 1;  // shows when the re-dress comes
  world->step(2);
  EXPECT_TRUE(p->anim->stateIs("Roll") || p->anim->nextStateName() == "Roll");
  // The number moves on at the press and not at the re-dress, so the second press counts from the
  // first costume although it is not yet worn.
  const int second = locker_window::nextCostume(*p, *main);
  main->_joypadB->onClicked = true;
  EXPECT_TRUE(p->lockerWindowLine()) << "a second press in the turn";
  main->_joypadB->onClicked = false;
  EXPECT_EQ(p->cosNo, second);
  // This makes 40 frames since the first press, and the 4 below make 44; the wait ends between the
  // two.
  world->step(38);
  EXPECT_FALSE(p->myMegane) << "1.4 s not yet over";
  world->step(4);
  EXPECT_TRUE(p->myMegane);
  EXPECT_TRUE(p->lockerWindow);
}

TEST_F(LockerWindow, ACancelsAndShutsTheDoor) {
  openAt();
  // Root motion is on as after a press of B, to show that cancelling in the middle of a turn takes
  // it off again.
  p->anim->applyRootMotion = true;
  main->_joypadA->onClicked = true;
  EXPECT_TRUE(p->lockerWindowLine());
  EXPECT_TRUE(clicked());
  EXPECT_TRUE(doorShut());
  EXPECT_TRUE(closed());
  EXPECT_FALSE(p->anim->applyRootMotion);
}

TEST_F(LockerWindow, WalkingAwayShutsTheDoorWithoutASound) {
  // 1.4 m and 1.6 m bracket the distance at which the window gives up. No pad is clicked, so the
  // closing comes from the distance alone.
  openAt(1.4f);
  EXPECT_FALSE(p->lockerWindowLine()) << "still at the locker";
  openAt(1.6f);
  EXPECT_TRUE(p->lockerWindowLine());
  EXPECT_TRUE(doorShut());
  EXPECT_TRUE(closed());
  EXPECT_TRUE(engine::Audio::plays().empty());
}

TEST_F(LockerWindow, ThePadsReachTheWindowThroughTheActionStep) {
  openAt();
  p->hairColor = 0;
  // Set once and never taken back by the test: the second step below shows that the click does not
  // carry over into the next frame.
  main->_joypadX->onClicked = true;
  step();
  EXPECT_EQ(p->hairColor, 1);
  EXPECT_TRUE(p->lockerWindow);
  step();
  EXPECT_EQ(legend(), "(A)Cancel (B)Costume (X)HairColor\n (Y)EyeColor (R)HairStyle (L)EyeGlasses");
  EXPECT_EQ(p->hairColor, 1) << "a click counts in its own frame only";

  const engine::Transform& locker = p->myLocker->transform();
  p->transform().setPosition(locker.position() + locker.forward() * 2.0f);
  step();
  EXPECT_TRUE(closed());
  EXPECT_TRUE(doorShut());
}

}  // namespace
}  // namespace test
