/*
 * Presses the buttons of the top menu and of its confirmation window, then checks what changed on
 * the player's character, in the director's live settings env1, in the stored "env1" save, in the
 * captions and in the list of played sounds. Most tests walk a table: they put a starting value on
 * the character, press one button and compare the result with the wanted value. start() has to
 * come first, since the director and the player are used right after it. Presses go through the
 * scene's button paths, while a few direct calls to the director cover a caption refresh and
 * numbers that have no entry. Sounds and log lines pile up, so tests that count or search them
 * usually clear them just before the press.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "game/director/save_data.h"
#include "game/ui/adverts.h"
#include "game/vocab/windows.h"
#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

// Counts the "click" sounds since the list was last cleared, so the figure belongs to a single
// press only if clearPlays() came right before it.
int clicks() {
  int n = 0;
  for (const auto& p : engine::Audio::plays()) n += p.clip == "click" ? 1 : 0;
  return n;
}

class TopMenu : public DirectorTest {
 protected:
  // A fatal assertion in a helper leaves only the helper. When the button can't be clicked the
  // failure is recorded, but the calling test runs on with nothing pressed.
  void press(int button) {
    ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button" + std::to_string(button))) << button;
  }
  // Looks the player up again at every call. The body switch replaces the player's object, so a
  // reference kept from before it must not be used afterwards.
  Character& me() { return *player(); }
  // A missing button gives an empty caption, so the comparison fails with readable text instead of
  // a crash.
  std::string caption(int button) const {
    auto* o = world->find("/Canvas/TopMenu/Button" + std::to_string(button) + "/Text");
    return o ? o->getComponent<engine::ui::Text>()->text() : "";
  }
  // Changes the two numbers on the live character only; the body is not rebuilt and env1 keeps its
  // own sex and model. That is enough for buttons that pick their range from the character.
  void lookAs(int sex, int model) {
    me().sex = sex;
    me().model = model;
  }
};

TEST_F(TopMenu, CostumesCycleOverWhatEachBodyOffers) {
  start();
  // Body 2 takes its costume range from the size of this list: three entries give costumes 0 to 2,
  // so forward from 2 leads to 0 and back from 0 leads to 2.
  main->naokoMaterials.assign(3, nullptr);
  struct Case {
    // Button 15 steps forward and 4 steps back. The first girl's body jumps over a gap, 12 to 30
    // and back, and ends at 48; body 1 ends at 50 and the boy at 10. The row 5 to 6 is a plain
    // step.
    int sex, model, from, button, want;
  } cases[] = {
      {0, 0, 12, 15, 30}, {0, 0, 30, 4, 12}, {0, 0, 0, 4, 48}, {0, 0, 48, 15, 0}, {0, 1, 0, 4, 50}, {0, 1, 50, 15, 0},
      {1, 0, 0, 4, 10},   {1, 0, 10, 15, 0}, {0, 2, 2, 15, 0}, {0, 2, 0, 4, 2},   {0, 3, 0, 4, -1}, {0, 0, 5, 15, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sex) + "/" + std::to_string(c.model) + " from " + std::to_string(c.from));
    lookAs(c.sex, c.model);
    me().cosNo = c.from;
    press(c.button);
    world->step();
    // Body 3 has no wrap here: dressing puts a negative costume back to 0.
    EXPECT_EQ(me().cosNo, c.want < 0 ? 0 : c.want);
    if (c.want >= 0) {
      EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).cosNo, c.want);
    }
  }
}

TEST_F(TopMenu, HairStylesCycleWithTheGirlsSkippingTheLaterStyles) {
  start();
  struct Case {
    // Button 7 steps forward and 6 back. A girl's styles start at 1 and go from 16 straight to 32,
    // with 33 as the last before 1 again. A boy's forward steps reach 4 and then 0, while a step
    // back from 0 lands on 3.
    int sex, from, button, want;
  } cases[] = {{0, 16, 7, 32}, {0, 1, 6, 33}, {0, 32, 6, 16}, {0, 33, 7, 1},
               {0, 5, 7, 6},   {1, 0, 6, 3},  {1, 4, 7, 0},   {1, 3, 7, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sex) + " from " + std::to_string(c.from));
    lookAs(c.sex, 0);
    me().hairNo = c.from;
    press(c.button);
    EXPECT_EQ(me().hairNo, c.want);
    EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).hairNo, c.want);
  }
}

TEST_F(TopMenu, ColoursAndGlassesWrapByBody) {
  start();
  struct Case {
    int sex, button;
    // Names the number that the row presets and reads back, so one loop serves hair colour, eye
    // colour and glasses.
    int Character::*field;
    // The last value must wrap to 0, and where a row starts one below it, that step must still
    // reach it: a girl's hair colour goes 11 to 12, then 12 to 0. A boy's ranges end sooner, at 4
    // for hair and 7 for eyes.
    int from, want;
  } cases[] = {{0, 5, &Character::hairColor, 12, 0}, {0, 5, &Character::hairColor, 11, 12},
               {1, 5, &Character::hairColor, 4, 0},  {0, 8, &Character::eyeColor, 12, 0},
               {1, 8, &Character::eyeColor, 7, 0},   {1, 8, &Character::eyeColor, 6, 7},
               {0, 9, &Character::megane, 5, 0},     {0, 9, &Character::megane, 4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " from " + std::to_string(c.from));
    lookAs(c.sex, 0);
    me().*c.field = c.from;
    press(c.button);
    EXPECT_EQ(me().*c.field, c.want);
  }
}

TEST_F(TopMenu, ANewHairColourDropsTheCustomOne) {
  start();
  // Any values other than -1 will do here, because -1 is what marks the custom colour as unset.
  // One hairR and one ShairB value stand for the two groups.
  main->env1.hairR = main->env1.ShairB = 0.5f;
  press(5);
  EXPECT_EQ(main->env1.hairR, -1);
  EXPECT_EQ(main->env1.ShairB, -1);
  EXPECT_EQ(main->mat1, nullptr);
}

TEST_F(TopMenu, HatsCycleThroughEveryHatAndNoneWithTwoClicksEach) {
  start();
  me().hatNo = 0;
  // Fifteen hats and the bare head make a cycle of sixteen. Press 15 gives hat 15, and press 16
  // gives 16 % 16 = 0, no hat.
  for (int press19 = 1; press19 <= 16; ++press19) {
    engine::Audio::clearPlays();
    press(19);
    world->step();
    const int want = press19 % 16;
    SCOPED_TRACE(want);
    EXPECT_EQ(me().hatNo, want);
    EXPECT_EQ(clicks(), 2);
    // Counts every hat name found below the player, not just the wanted one, so a hat left on from
    // the press before shows up as a second.
    int worn = 0;
    for (const auto& name : main->hats) worn += engine::findDeepByName(&object(people::player), name) ? 1 : 0;
    EXPECT_EQ(worn, want == 0 ? 0 : 1);
    if (want > 0) {
      // hatNo 0 means no hat, so hat n is entry n - 1 of the list.
      EXPECT_TRUE(engine::findDeepByName(&object(people::player), main->hats[want - 1]));
    }
  }
}

TEST_F(TopMenu, HeightStepsInSinglePrecisionAndWrapsFromJustUnderTheTallest) {
  start();
  lookAs(0, 0);
  me().height = 1;
  // The fourth press adds 0.05 to 1.15 and gets 1.1999999 in single precision, just under 1.2f, so
  // it doesn't wrap yet. Only the fifth press goes over the limit and falls back to 0.8.
  const float want[] = {1.05f, 1.1f, 1.15f, 1.1999999f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f, 1.05f};
  float expected = 1;
  for (float w : want) {
    press(24);
    expected += 0.05f;
    if (expected >= 1.2f) expected = 0.8f;
    EXPECT_FLOAT_EQ(me().height, w);
    // The float comparison above allows a few units in the last place and can't tell 1.1999999f
    // from 1.2f. This one wants the exact bits, which holds only if the height is added up step by
    // step as a float, as expected is here.
    EXPECT_EQ(me().height, expected);
    EXPECT_EQ(object(people::player).transform().localScale(), engine::Vec3(expected));
  }
  EXPECT_LT(me().height, 1.2f);
}

TEST_F(TopMenu, HeightShowsInCentimetresAndScalesTheHead) {
  start();
  struct Case {
    int sex, model;
    // The height before the press. Caption and head belong to the height one step of 0.05 further
    // on, so 0.85 is judged as 0.9.
    float before;
    // Centimetres with the fraction cut off, not rounded. The first girl's body measures 158 at
    // height 1, so 1.1 gives 173.8 and shows "173"; the boy measures 170, so 1.15 gives 195.5 and
    // shows "195".
    const char* shown;
    // The head shrinks as the body grows: 173.8 / 170 is 1.022, and 2 minus that is about 0.978.
    // The short girl at 142.2 is divided by 147 instead, which gives about 1.033. Body 1 keeps a
    // head of 1.
    float head;
  } cases[] = {{0, 0, 0.85f, "142", 142.2f / -147 + 2},
               {0, 0, 1.05f, "173", 173.8f / -170 + 2},
               {0, 1, 1.05f, "165", 1},
               {1, 0, 1.1f, "195", 195.5f / -170 + 2},
               {1, 0, 0.95f, "170", 170.0f / -170 + 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    lookAs(c.sex, c.model);
    me().height = c.before;
    press(24);
    EXPECT_EQ(caption(24), c.shown);
    ASSERT_TRUE(me().playerHead);
    EXPECT_NEAR(me().playerHead->transform().localScale().x, c.head, 1e-3);
  }
  // The settings' caption refresh reads the same figure.
  main->setButton();
  // The last row left a boy at height 1, so the refresh has to arrive at his 170 again.
  EXPECT_EQ(caption(24), "170");
}

TEST_F(TopMenu, TheNaokoAndVuruzuBodiesKeepTheirHeight) {
  start();
  for (int model : {2, 3}) {
    lookAs(0, model);
    me().height = 1;
    press(24);
    EXPECT_EQ(me().height, 1);
  }
  // Set by hand, because the button leaves these bodies' height alone. The loop ended on body 3,
  // so the caption below is that body's.
  me().height = 1.1f;
  main->setButton();
  EXPECT_EQ(caption(24), "156");
}

TEST_F(TopMenu, TheBodySwitchMakesTheNextBodyWhereTheOldOneStood) {
  start();
  // Moves the player and then turns it with button 13, so that a new body left at its default
  // place and angle would fail the checks below.
  object(people::player).transform().setPosition(engine::Vec3(3, 0, 4));
  press(13);
  const engine::Vec3 at = object(people::player).transform().position();
  const float facing = object(people::player).transform().eulerAngles().y;
  // Unusual values put on the old body, so that finding them on each later one shows they were
  // carried over.
  me().money = 777;
  me().hungry = 12;
  struct Step {
    int sex, model;
    const char* caption;
  } steps[] = {{1, 0, "男孩"}, {0, 1, "女生2"}, {0, 2, "女生3"}, {0, 3, "女生4"}, {0, 0, "女生1"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.caption);
    // Kept for its address alone and never read through, since the switch puts another object in
    // its place.
    const engine::SceneObject* old = &object(people::player);
    press(18);
    world->step();
    // me() dereferences the player, so a switch that left no player has to end the test here.
    ASSERT_TRUE(Main::ch[people::player]);
    EXPECT_NE(&object(people::player), old);
    const Character& c = me();
    EXPECT_EQ(c.sex, s.sex);
    EXPECT_EQ(c.model, s.model);
    EXPECT_EQ(main->env1.sex, s.sex);
    EXPECT_EQ(main->env1.model, s.model);
    EXPECT_EQ(c.no, people::player);
    EXPECT_EQ(c.fname, 23);
    EXPECT_EQ(c.lname, 103);
    EXPECT_EQ(c.money, 777);
    EXPECT_EQ(c.hungry, 12);
    // The exact hp is left open; it has to lie between 50 and 100, with hpMax equal to it.
    EXPECT_GE(c.hp, 50);
    EXPECT_LE(c.hp, 100);
    EXPECT_EQ(c.hpMax, c.hp);
    EXPECT_EQ(c.cosNo, 0);
    EXPECT_EQ(c.height, 1);
    // Instances made from a prefab carry a "(Clone)" ending, and the player's new body must not
    // keep it.
    EXPECT_EQ(object(people::player).name().find("(Clone)"), std::string::npos);
    const engine::Vec3 now = object(people::player).transform().position();
    EXPECT_NEAR(now.x, at.x, 1e-3);
    EXPECT_NEAR(now.z, at.z, 1e-3);
    EXPECT_NEAR(object(people::player).transform().eulerAngles().y, facing, 0.5);
    EXPECT_EQ(caption(18), s.caption);
  }
  // Nothing of the switch is stored.
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).model, 0);
}

TEST_F(TopMenu, ABoyWithAnotherBodyNumberSwitchesToTheFirstGirl) {
  start();
  // The switch goes by env1, not by the character. The character is still the first girl here, and
  // starting from her the press would have led to the boy.
  main->env1.sex = 1;
  main->env1.model = 2;
  press(18);
  EXPECT_EQ(me().sex, 0);
  EXPECT_EQ(me().model, 0);
}

TEST_F(TopMenu, TurningTheModelGoesAboutItsOwnUpAxisWithoutASound) {
  start();
  const float y = object(people::player).transform().eulerAngles().y;
  engine::Audio::clearPlays();
  press(13);
  // The remainder brings the difference into -180 to 180, so a turn past 360 degrees still
  // compares well: from 350 to 15 the sum is 15 - 350 - 25 = -360, which becomes 0.
  EXPECT_NEAR(std::remainder(object(people::player).transform().eulerAngles().y - y - 25, 360.0f), 0, 0.01);
  press(14);
  press(14);
  // Two turns of 25 degrees the other way undo the first and end 25 degrees on the far side of the
  // start.
  EXPECT_NEAR(std::remainder(object(people::player).transform().eulerAngles().y - y + 25, 360.0f), 0, 0.01);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(TopMenu, ThePageButtonsOpenTheGamesOwnAddresses) {
  start();
  // The host's list may already hold pages opened earlier, so only the entries after this count
  // belong to the three presses.
  const size_t before = engine::host::openedUrls().size();
  for (int b : {10, 11, 17}) press(b);
  const auto& opened = engine::host::openedUrls();
  ASSERT_EQ(opened.size(), before + 3);
  // Finding the prefix with rfind at position 0 is a test for "starts with".
  for (size_t i = before; i < opened.size(); ++i) EXPECT_EQ(opened[i].rfind("https://", 0), 0u) << opened[i];
  EXPECT_NE(opened[before], opened[before + 1]);
  EXPECT_NE(opened[before + 1], opened[before + 2]);
}

TEST_F(TopMenu, WorldSettingsStepAndShowTheirNewValue) {
  start();
  // Starting from 10, the setting goes up to 40, then to -1, and then to 10 again.
  const int counts[] = {20, 30, 40, -1, 10, 20};
  main->env1.studentMax = 10;
  for (int want : counts) {
    press(20);
    EXPECT_EQ(main->env1.studentMax, want);
  }
  // The setting is 20 here, while the caption shows a figure 4 higher.
  EXPECT_EQ(caption(20), "学生人数\n24");
  // 25 is not one of the steps, and the button leaves such a value as it is.
  main->env1.studentMax = 25;
  press(20);
  EXPECT_EQ(main->env1.studentMax, 25);

  // A static flag that may hold either value at this point, so the test compares with what it
  // found instead of a fixed state.
  const bool zombiesOff = Main::noZombie;
  press(22);
  EXPECT_EQ(Main::noZombie, !zombiesOff);
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).noZombie, !zombiesOff);
}

TEST_F(TopMenu, TheScreenSideFlipsWithASecondClickAndOnlyALogLineOnADesktop) {
  start();
  main->env1.landScape = true;
  engine::Audio::clearPlays();
  // Clears older lines, so that the orientation found below must come from this press. The second
  // press needs no clearing, as it logs a different side.
  engine::log::clear();
  press(21);
  EXPECT_FALSE(main->env1.landScape);
  EXPECT_EQ(clicks(), 2);
  EXPECT_TRUE(engine::log::contains("screen orientation landscape-right"));
  EXPECT_EQ(caption(21), "画面\n右侧");
  press(21);
  EXPECT_TRUE(engine::log::contains("screen orientation landscape-left"));
}

TEST_F(TopMenu, TheCustomHairColourButtonOpensItsEditor) {
  start();
  press(23);
  EXPECT_FALSE(shown("/Canvas/TopMenu"));
  EXPECT_TRUE(shown("/Canvas/HairColor"));
}

// The confirmation window serves several questions, and KakuninMode says which one is open: 1 for
// going back, 2 for an item's advert, 0 for none. For an advert KakuninVAR holds the item's
// number. Both answers to the advert must set the mode back to 0.
class ConfirmWindow : public DirectorTest {
 protected:
  std::string text() const { return world->find("/Canvas/Kakunin/Text")->getComponent<engine::ui::Text>()->text(); }
  bool clickItem(const char* item) {
    return engine::ui::click(std::string("/Canvas/TopMenu/ScrollView/Content/") + item + "/Button");
  }
};

TEST_F(ConfirmWindow, ALockedItemOffersItsAdvertAndYesAsksForIt) {
  start();
  engine::Audio::clearPlays();
  ASSERT_TRUE(clickItem("Ponny"));
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(shown("/Canvas/Kakunin"));
  EXPECT_EQ(text(), "观看视频可以获得奖励。\n你要观看吗？");
  EXPECT_EQ(main->KakuninMode, 2);
  EXPECT_EQ(main->KakuninVAR, 44);
  EXPECT_TRUE(engine::log::contains("unlock:b=44 lockItem=0"));

  // Set by hand so that the answer's effect on it can be seen: Yes leaves the pause standing,
  // while No clears it.
  Main::pause = true;
  // The count is read first because the advert object is a shared instance, so only the increase
  // by one can be tied to this click.
  const int asked = OpenAD::Instance().requestCount("WatchVideoSkinCallBack");
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button1"));
  EXPECT_EQ(OpenAD::Instance().requestCount("WatchVideoSkinCallBack"), asked + 1);
  EXPECT_TRUE(main->pendingSkinRequest);
  EXPECT_FALSE(shown("/Canvas/Kakunin"));
  EXPECT_EQ(main->KakuninMode, 0);
  EXPECT_TRUE(Main::pause);  // the reward clears it
}

TEST_F(ConfirmWindow, NoToTheItemAdvertClearsThePauseItNeverSet) {
  start();
  ASSERT_TRUE(clickItem("Mask"));
  Main::pause = true;
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button2"));
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(main->pendingSkinRequest);
  EXPECT_EQ(main->KakuninMode, 0);
}

TEST_F(ConfirmWindow, UnlockedItemsApplyAtOnceAndOtherEntriesStaySilent) {
  start();
  // The lock list is indexed by item number minus 2, so Ponny, number 44, has entry 42 and Mask,
  // number 46, has entry 44. A 1 means unlocked.
  main->env1.lockItem[44 - 2] = 1;
  // 7 is neither locked nor unlocked, and such an entry makes the item do nothing at all: no
  // click, no window.
  main->env1.lockItem[46 - 2] = 7;
  engine::Audio::clearPlays();
  ASSERT_TRUE(clickItem("Ponny"));
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(shown("/Canvas/Kakunin"));
  engine::Audio::clearPlays();
  ASSERT_TRUE(clickItem("Mask"));
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(shown("/Canvas/Kakunin"));
  // Numbers without an entry only click.
  for (int b : {1, 102}) {
    engine::Audio::clearPlays();
    main->onButtonClick(window::lookItems, b);
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(shown("/Canvas/Kakunin"));
  }
}

TEST_F(ConfirmWindow, YesToGoingBackStoresTheSettingsAndMakesTheSceneAfresh) {
  start();
  // Held by a reference that reads empty once the director is gone: a new one may take the same address.
  const engine::Ref<Main> before(main);
  Main::pause = true;
  // Opens the window directly and sets its mode to 1, so that Yes takes the way back instead of
  // asking for an advert.
  main->SetActive(main->canvas.get(), "Kakunin", true);
  main->KakuninMode = 1;
  // Both the settings and the character get the 9, so the check of the save holds whichever of the
  // two it is filled from.
  main->env1.hairNo = 9;
  person(people::player).hairNo = 9;
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button1"));
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).hairNo, 9);
  world->step(2);
  // The director is fetched from the world again, because main still points to the one that going
  // back has replaced.
  ASSERT_TRUE(world->director());
  EXPECT_FALSE(before) << "the scene was not made afresh";
  EXPECT_TRUE(world->find("/Canvas/TopMenu"));
  EXPECT_EQ(world->director()->KakuninMode, 0);
}

}  // namespace
