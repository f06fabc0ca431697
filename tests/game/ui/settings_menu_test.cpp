// The settings menu's buttons: each setting steps within its cycle, shows its value and is stored
// where the game keeps it; the look steps, the play switches, the quality's screen and shadows, and
// reviving everybody.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_resolution.h"
#include "engine/ui/input_field.h"
#include "game/director/save_data.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

using engine::render::LightShadows;
using engine::render::ResolutionRequest;

// Starts each test with the game paused in the settings menu. The tests press buttons by number,
// then compare three places: the live values in Main, the caption in the scene and the saved
// record.
class SettingsMenu : public test::PlayScreenTest {
 protected:
  void makeWorld() override {
    // The last request outlives a world, so it is cleared here; otherwise a screen size asked for
    // by an earlier test could be taken for this one's.
    engine::render::forgetResolutionRequest();
    test::PlayScreenTest::makeWorld();
    press(window::game, 1);  // the play screen's settings button opens the menu, paused
    ASSERT_TRUE(windowShown("SetupMenu"));
  }

  std::string caption(const std::string& path) const {
    auto* o = world->find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  // Button 14, for example, is read from /Canvas/SetupMenu/Button14/Text.
  std::string buttonCaption(int b) const { return caption("/Canvas/SetupMenu/Button" + std::to_string(b) + "/Text"); }
  // Reads the saved record at each call, so a test can tell what has been stored from what is only
  // changed in main->env1.
  static Main::envData stored() { return SaveData::GetClass("env1", Main::envData{}); }
};

// One press of a setting's button: where it starts, where it goes, what its caption then reads, and
// what the stored record holds (nothing for the settings that are not stored).
struct Cycle {
  const char* name;
  int button;
  // Values pass through the table as floats whatever the field's type is, so switches, counts and
  // volumes fit in the same rows.
  std::function<void(Main&, float)> set;
  std::function<float(const Main&)> get;
  float from, to;
  std::string captionPath;  // empty: the button's own caption
  std::string caption;
  // Left null for a setting that its own button does not store; the loop then skips the check of
  // the record.
  std::function<float(const Main::envData&)> stored;
};

// Builds a function that writes a float into the field the accessor returns. The accessor yields a
// reference, so the reference is stripped to get the type to cast to: 1 becomes true for a bool
// and 1 for an int, while 0.7 stays 0.7 for a float.
template <class F>
std::function<void(Main&, float)> setter(F field) {
  return [field](Main& m, float v) { field(m) = static_cast<std::remove_reference_t<decltype(field(m))>>(v); };
}

// The accessors take a Main that can be changed, so the const is cast away; the field is only read
// here.
std::function<float(const Main&)> getter(auto field) {
  return [field](const Main& m) { return static_cast<float>(field(const_cast<Main&>(m))); };
}

// The accessors return auto&, a reference to the field itself, so one accessor serves both setter
// and getter. Returning a plain auto would hand back a copy and the setter would have nothing to
// write to.
#define ENV(f) \
  [](Main & m) -> auto& { return m.env1.f; }
// The argument is unused because the field belongs to the class. Its value is therefore not
// renewed with a new Main object and can carry over from one test to the next.
#define STATIC(f) \
  [](Main&) -> auto& { return Main::f; }
#define FIELD(f) \
  [](Main & m) -> auto& { return m.f; }
// Takes the name used in the record, which can differ from the live one: Main::BloodOk is stored
// as BloodOK.
#define STORED(f) [](const Main::envData& e) { return static_cast<float>(e.f); }

TEST_F(SettingsMenu, EachSettingStepsWithinItsCycleShowsItAndIsStoredWhereItIsKept) {
  // Together the rows follow whole cycles or their ends. The cars go 0, 3, 5, 7, 10, 15 and back
  // to 0, and the music goes from 1 to 0.7 and from 0.3 through 0 back to 1. The speed does not
  // wrap: it stays at 7 going up and at 0.5 going down. A quality of -1 steps to 1, as 0 does.
  const Cycle cases[] = {
      {"speed up from the slowest", 14, setter(STATIC(speed4)), getter(STATIC(speed4)), 0.5f, 1,
       "/Canvas/SetupMenu/Speed", "系统速度:1", nullptr},
      {"speed up", 14, setter(STATIC(speed4)), getter(STATIC(speed4)), 1, 2, "/Canvas/SetupMenu/Speed", "系统速度:2",
       nullptr},
      {"speed at the top", 14, setter(STATIC(speed4)), getter(STATIC(speed4)), 7, 7, "/Canvas/SetupMenu/Speed",
       "系统速度:7", nullptr},
      {"speed down to the slowest", 15, setter(STATIC(speed4)), getter(STATIC(speed4)), 1, 0.5f,
       "/Canvas/SetupMenu/Speed", "系统速度:0.5", nullptr},
      {"speed down at the bottom", 15, setter(STATIC(speed4)), getter(STATIC(speed4)), 0.5f, 0.5f,
       "/Canvas/SetupMenu/Speed", "系统速度:0.5", nullptr},
      {"music 100 to 70", 17, setter(ENV(vol1)), getter(ENV(vol1)), 1, 0.7f, "", "BGM:70%", nullptr},
      {"music 30 to mute", 17, setter(ENV(vol1)), getter(ENV(vol1)), 0.3f, 0, "", "BGM:Mute", nullptr},
      {"music mute to 100", 17, setter(ENV(vol1)), getter(ENV(vol1)), 0, 1, "", "BGM:100%", nullptr},
      {"effects 70 to 30", 52, setter(ENV(vol2)), getter(ENV(vol2)), 0.7f, 0.3f, "", "Sound:30%", nullptr},
      {"camera speed wraps", 36, setter(ENV(cameraSpeed)), getter(ENV(cameraSpeed)), 1.5f, 0.2f, "",
       "摄像机旋转\n速度 = 0.2", STORED(cameraSpeed)},
      {"camera speed up", 36, setter(ENV(cameraSpeed)), getter(ENV(cameraSpeed)), 0.2f, 0.3f, "",
       "摄像机旋转\n速度 = 0.3", STORED(cameraSpeed)},
      {"camera distance wraps", 37, setter(FIELD(cameraDistance)), getter(FIELD(cameraDistance)), 0, 7, "",
       "摄像机\n距离 7", nullptr},
      {"camera distance nearer", 37, setter(FIELD(cameraDistance)), getter(FIELD(cameraDistance)), 4, 3, "",
       "摄像机\n距离 3", nullptr},
      {"ghosts wrap", 50, setter(ENV(ghostMax)), getter(ENV(ghostMax)), 10, 3, "", "幽灵 3人", STORED(ghostMax)},
      {"ghosts up", 50, setter(ENV(ghostMax)), getter(ENV(ghostMax)), 3, 4, "", "幽灵 4人", STORED(ghostMax)},
      {"police wrap", 49, setter(ENV(polMax)), getter(ENV(polMax)), 5, 0, "", "警察 0人", STORED(polMax)},
      {"police up", 49, setter(ENV(polMax)), getter(ENV(polMax)), 2, 3, "", "警察 3人", STORED(polMax)},
      {"cars 5 to 7", 56, setter(ENV(cars)), getter(ENV(cars)), 5, 7, "", "车辆 7", STORED(cars)},
      {"cars 7 to 10", 56, setter(ENV(cars)), getter(ENV(cars)), 7, 10, "", "车辆 10", STORED(cars)},
      {"cars 10 to 15", 56, setter(ENV(cars)), getter(ENV(cars)), 10, 15, "", "车辆 15", STORED(cars)},
      {"cars 15 to 0", 56, setter(ENV(cars)), getter(ENV(cars)), 15, 0, "", "车辆 0", STORED(cars)},
      {"cars 0 to 3", 56, setter(ENV(cars)), getter(ENV(cars)), 0, 3, "", "车辆 3", STORED(cars)},
      {"cars 3 to 5", 56, setter(ENV(cars)), getter(ENV(cars)), 3, 5, "", "车辆 5", STORED(cars)},
      {"zombies per hour wrap", 21, setter(STATIC(ZombieSpawn)), getter(STATIC(ZombieSpawn)), 4, 0, "", "僵尸 0/h",
       STORED(ZombieSpawn)},
      {"pad layout wraps", 25, setter(FIELD(axis)), getter(FIELD(axis)), 1, 0, "", "Xbox 控制器", STORED(axis)},
      {"quality high to low", 43, setter(ENV(quality)), getter(ENV(quality)), 2, 0, "", "低画质", STORED(quality)},
      {"quality low to middle", 43, setter(ENV(quality)), getter(ENV(quality)), 0, 1, "", "中画质", STORED(quality)},
      {"quality below the range", 43, setter(ENV(quality)), getter(ENV(quality)), -1, 1, "", "中画质", STORED(quality)},
      {"girls' uniform wraps", 54, setter(ENV(uniform)), getter(ENV(uniform)), 10, 0, "", "女子\n夏制服",
       STORED(uniform)},
      {"girls' uniform up", 54, setter(ENV(uniform)), getter(ENV(uniform)), 3, 4, "", "女子\n夏冬混合",
       STORED(uniform)},
      {"boys' uniform wraps", 55, setter(ENV(uniform2)), getter(ENV(uniform2)), 7, 0, "", "男子\n夏制服",
       STORED(uniform2)},
      {"screen layout wraps", 59, setter(FIELD(UImode)), getter(FIELD(UImode)), 2, 0, "", "UI 开启", nullptr},
      {"screen layout up", 59, setter(FIELD(UImode)), getter(FIELD(UImode)), 0, 1, "", "UI:1", nullptr},
      {"R button jumps to flies", 60, setter(ENV(flyMode)), getter(ENV(flyMode)), 1, 0, "", "飞行", STORED(flyMode)},
      {"frame rate shown", 61, setter(ENV(fpsMode)), getter(ENV(fpsMode)), 0, 1, "", "FPS 开启", STORED(fpsMode)},
      {"blood", 13, setter(STATIC(BloodOk)), getter(STATIC(BloodOk)), 1, 0, "", "血液效果\n不允许", STORED(BloodOK)},
      {"first person", 38, setter(ENV(Fps)), getter(ENV(Fps)), 0, 1, "", "第一人称视角\n开启", STORED(Fps)},
      {"auto talk", 42, setter(ENV(autoTalk)), getter(ENV(autoTalk)), 0, 1, "", "自动聊天 开启", STORED(autoTalk)},
      {"auto camera", 45, setter(ENV(autoCam)), getter(ENV(autoCam)), 1, 0, "", "自动摄像机 关闭", STORED(autoCam)},
      {"zombies off", 57, setter(STATIC(noZombie)), getter(STATIC(noZombie)), 0, 1, "", "僵尸模式\n已关闭",
       STORED(noZombie)},
      {"hair physics", 58, setter(ENV(hairPsysics)), getter(ENV(hairPsysics)), 1, 0, "", "头发物理\n关闭",
       STORED(hairPsysics)},
      {"chat on", 51, setter(ENV(chatOnOff)), getter(ENV(chatOnOff)), 0, 1, "", "聊天 开启", STORED(chatOnOff)},
  };
  // The rows run in one world without a reset, so whatever a row changes is still there for the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets the start directly, without touching the caption or the record, so what is checked
    // afterwards comes from the press.
    c.set(*main, c.from);
    press(window::setupMenu, c.button);
    EXPECT_FLOAT_EQ(c.get(*main), c.to);
    // The two speed buttons, 14 and 15, share one separate label, so their rows give its path; an
    // empty path means the button's own text.
    EXPECT_EQ(c.captionPath.empty() ? buttonCaption(c.button) : caption(c.captionPath), c.caption);
    if (c.stored) {
      // The inner call is the fixture's, which loads the record; the outer one is the row's, which
      // picks the field out of it.
      EXPECT_FLOAT_EQ(c.stored(stored()), c.to);
    }
  }
}

// A value that is no step of its cycle has no next one, so the press leaves it alone. 0.5 lies
// between the volume steps 0.7 and 0.3.
TEST_F(SettingsMenu, ValuesOutsideACycleStayAndKeepTheirCaption) {
  struct Case {
    const char* name;
    int button;
    // Returns a reference so that the loop can assign through it. The lambdas below have to spell
    // out float&, because a lambda without a return type would give a copy.
    std::function<float&(Main&)> field;
    float value;
  } cases[] = {
      {"an older record's music volume", 17, [](Main& m) -> float& { return m.env1.vol1; }, 0.5f},
      {"an older record's effects volume", 52, [](Main& m) -> float& { return m.env1.vol2; }, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.field(*main) = c.value;
    // Read after the value is set and before the press, so the comparison shows that the press
    // itself leaves the text alone.
    const std::string before = buttonCaption(c.button);
    press(window::setupMenu, c.button);
    EXPECT_FLOAT_EQ(c.field(*main), c.value);
    EXPECT_EQ(buttonCaption(c.button), before);
  }
  struct IntCase {
    const char* name;
    int button;
    // A pointer to a member names the field without an object; the loop applies it to main->env1.
    // The values miss their cycles in different ways: 4 falls between the car counts 3 and 5, -1
    // is below the first uniform, and 9 is past the boys' last, 7.
    int Main::envData::*field;
    int value;
  } intCases[] = {{"cars not offered", 56, &Main::envData::cars, 4},
                  {"no girls' uniform", 54, &Main::envData::uniform, -1},
                  {"boys' uniform past the list", 55, &Main::envData::uniform2, 9}};
  for (const auto& c : intCases) {
    SCOPED_TRACE(c.name);
    main->env1.*c.field = c.value;
    const std::string before = buttonCaption(c.button);
    press(window::setupMenu, c.button);
    EXPECT_EQ(main->env1.*c.field, c.value);
    EXPECT_EQ(buttonCaption(c.button), before);
  }
}

TEST_F(SettingsMenu, TheUnstoredSettingsStayOutOfTheRecord) {
  const auto before = stored();
  // The speed is static and may hold what an earlier test left, so it gets a known start; one
  // press then takes it from 1 to 2.
  Main::speed4 = 1;
  press(window::setupMenu, 14);
  press(window::setupMenu, 37);
  press(window::setupMenu, 17);
  EXPECT_FLOAT_EQ(stored().vol1, before.vol1);  // the next store writes the volume along
  // Storing writes the whole of env1 and not just the setting pressed. Auto talk is stored at
  // once, and so it takes along the 0.7 that the music button had only set live.
  press(window::setupMenu, 42);
  EXPECT_FLOAT_EQ(stored().vol1, 0.7f);
  EXPECT_FLOAT_EQ(Main::speed4, 2);
  EXPECT_FLOAT_EQ(main->cameraDistance, 3);
}

TEST_F(SettingsMenu, TheVolumesSetTheMusicAndThePlayersSound) {
  // One press takes the music from 100 to 70 percent, and the source that plays it must follow at
  // once, not only the number in env1.
  press(window::setupMenu, 17);
  ASSERT_TRUE(main->audioSource);
  EXPECT_FLOAT_EQ(main->audioSource->volume(), 0.7f);
  ASSERT_TRUE(player()->audioSource);
  press(window::setupMenu, 52);
  // The second press is the step from 70 to 30 percent, so the player's own source ends at 0.3.
  press(window::setupMenu, 52);
  EXPECT_FLOAT_EQ(player()->audioSource->volume(), 0.3f);
}

// Two flags hold three languages: both set is Spanish, English alone is English, and neither is
// Japanese. Button 23 goes through them in that order, so code that tests only the English flag
// also takes Spanish for English.
TEST_F(SettingsMenu, TheCaptionsFollowTheLanguage) {
  main->env1.polMax = 2;
  main->env1.quality = 1;
  // Takes the police from 2 to 3. The quality button is not pressed, so its caption is checked
  // without a press of its own.
  press(window::setupMenu, 49);
  EXPECT_EQ(buttonCaption(49), "警察 3人");
  EXPECT_EQ(buttonCaption(43), "中画质");
  press(window::setupMenu, 23);  // Spanish: the English captions through the table
  EXPECT_TRUE(Main::English && Main::Spanish);
  EXPECT_EQ(buttonCaption(23), "Spanish");
  EXPECT_EQ(buttonCaption(49), "警察 3");
  EXPECT_EQ(buttonCaption(43), "中等质量");
  press(window::setupMenu, 23);
  EXPECT_EQ(buttonCaption(23), "English");
  EXPECT_TRUE(Main::English && !Main::Spanish);
  EXPECT_EQ(buttonCaption(18), "Return to Game");
  // The third press closes the round: both flags are down and the captions are back to those of
  // the start.
  press(window::setupMenu, 23);
  EXPECT_EQ(buttonCaption(23), "Japanese");
  EXPECT_FALSE(Main::English || Main::Spanish);
  EXPECT_EQ(buttonCaption(18), "回到游戏");
  EXPECT_EQ(buttonCaption(49), "警察 3人");
}

TEST_F(SettingsMenu, LowQualityDrawsAtMost1024AcrossWithoutShadowsOrOutlines) {
  // High quality with shadows and outlines on is the start, so that each of the three has
  // something to lose when the quality drops.
  main->env1.quality = 2;
  main->env1.shadow = true;
  main->env1.outline = true;
  ASSERT_TRUE(main->shadow);
  ASSERT_TRUE(main->sun);
  // The flat shadow's renderer and the sun's shadows take turns: in each state checked below, one
  // is on exactly when the other is off.
  auto* flat = main->shadow->getComponent<engine::render::MeshRenderer>();
  ASSERT_TRUE(flat);
  // One press changes the quality, both effects and the screen. The width goes from 1280 to 1024,
  // a factor of 0.8, and the height follows: 720 x 0.8 = 576.
  press(window::setupMenu, 43);
  EXPECT_EQ(main->env1.quality, 0);
  EXPECT_FALSE(main->env1.shadow);
  EXPECT_FALSE(main->env1.outline);
  EXPECT_EQ(buttonCaption(46), "影子 关闭");
  EXPECT_EQ(buttonCaption(53), "描边 关闭");
  EXPECT_TRUE(flat->enabled());
  EXPECT_EQ(main->sun->shadows(), LightShadows::None);
  // The headless screen is 1280 x 720; the request keeps its shape and the window's mode.
  EXPECT_EQ(engine::render::lastResolutionRequest(), (ResolutionRequest{1024, 576, true}));

  press(window::setupMenu, 46);  // shadows on lift the quality to middle
  EXPECT_EQ(main->env1.quality, 1);
  EXPECT_TRUE(main->env1.shadow);
  EXPECT_EQ(buttonCaption(46), "影子 开启");
  EXPECT_FALSE(flat->enabled());
  EXPECT_EQ(main->sun->shadows(), LightShadows::Hard);
  // Leaving low quality asks for the full size again; without a new request the screen would stay
  // at 1024 x 576.
  EXPECT_EQ(engine::render::lastResolutionRequest(), (ResolutionRequest{1280, 720, true}));
  EXPECT_TRUE(stored().shadow);

  // The lift goes one way: switching the shadows off again leaves the quality at middle and does
  // not return it to low.
  press(window::setupMenu, 46);
  EXPECT_EQ(main->env1.quality, 1);
  EXPECT_TRUE(flat->enabled());
  EXPECT_EQ(main->sun->shadows(), LightShadows::None);
}

TEST_F(SettingsMenu, OutlinesOnLiftLowQualityAndAreNotStoredAtOnce) {
  // Low quality is the start because only from there can the lift to middle be seen.
  main->env1.quality = 0;
  main->env1.outline = false;
  press(window::setupMenu, 53);
  EXPECT_TRUE(main->env1.outline);
  EXPECT_EQ(main->env1.quality, 1);
  EXPECT_EQ(buttonCaption(53), "描边 开启");
  // Unlike the shadow button, which stores at once, this one changes only the live value; the
  // record still has its outline off.
  EXPECT_FALSE(stored().outline);
}

TEST_F(SettingsMenu, TurningTheChatOffHidesThePlayScreensChatButton) {
  main->env1.chatOnOff = true;
  // The button is made visible first, so that finding it hidden afterwards is the work of the
  // press.
  if (auto* chat = main->canvas->child("Game/Button8")) chat->setActive(true);
  press(window::setupMenu, 51);
  EXPECT_FALSE(main->env1.chatOnOff);
  EXPECT_FALSE(shown("/Canvas/Game/Button8"));
  EXPECT_EQ(buttonCaption(51), "聊天 关闭");
}

TEST_F(SettingsMenu, SavingIntoASlotClosesTheMenuAndPlaysOn) {
  // Button 1 saves under the key p1 and button 40 under p2.
  for (int b : {1, 40}) {
    SCOPED_TRACE(b);
    press(window::setupMenu, b);
    EXPECT_FALSE(Main::pause);
    EXPECT_FALSE(windowShown("SetupMenu"));
    EXPECT_TRUE(SaveData::ContainsKey(b == 1 ? "p1" : "p2"));
    // Saving has closed the menu and ended the pause, so it is opened again for the next slot.
    press(window::game, 1);
  }
}

TEST_F(SettingsMenu, ClosingTakesTheTypedNamesAndStoresThem) {
  // The text goes into the fields only. The names reach the record and getName when button 18
  // closes the menu, so both are checked after that press.
  main->PlayerNameField->setText("Aoi");
  main->LoverNameField->setText("Kai");
  press(window::setupMenu, 18);
  EXPECT_FALSE(Main::pause);
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_EQ(stored().userName, "Aoi");
  EXPECT_EQ(stored().loverName, "Kai");
  EXPECT_EQ(main->getName(people::player), "Aoi");
}

TEST_F(SettingsMenu, TheTalkBoostButtonHidesTheMenuOnlyWithTenMinutesLeftAndKeepsThePause) {
  // The timer counts in seconds: 601 is one past ten minutes and leaves the menu open, while
  // exactly 600 already hides it. The limit itself is included.
  main->env1.greenTimer = 601;
  press(window::setupMenu, 39);
  EXPECT_TRUE(windowShown("SetupMenu"));
  main->env1.greenTimer = 600;
  press(window::setupMenu, 39);
  EXPECT_FALSE(windowShown("SetupMenu"));
  EXPECT_TRUE(Main::pause);
  // In the setup this same button paused the game. Pressed while the game is still paused, it ends
  // the pause, which is the way back after the menu has hidden itself.
  press(window::game, 1);
  EXPECT_FALSE(Main::pause);
}

TEST_F(SettingsMenu, SplitScreenHidesThePadAndTheButtonsAPhoneViewerCannotReach) {
  // Each press flips Main::vr between 0 and 1. The second press must bring back the same four
  // controls that the first one hid.
  press(window::setupMenu, 26);
  EXPECT_EQ(Main::vr, 1);
  EXPECT_EQ(buttonCaption(26), "VR 开启");
  for (const char* c : {"Joypad", "Button4", "Button6", "Button2"})
    EXPECT_FALSE(main->canvas->child(std::string("Game/") + c)->activeSelf()) << c;
  press(window::setupMenu, 26);
  EXPECT_EQ(Main::vr, 0);
  for (const char* c : {"Joypad", "Button4", "Button6", "Button2"})
    EXPECT_TRUE(main->canvas->child(std::string("Game/") + c)->activeSelf()) << c;
}

// The rows stand in the order in which the presses reach the modes: from 0 to 1, then 2, then back
// to 0. Reordering them would break the check of the mode.
TEST_F(SettingsMenu, ScreenLayoutsShowTheirControls) {
  struct Case {
    int mode;
    // Mode 1 keeps the pads and the move menu, mode 2 hides everything listed, and mode 0 shows it
    // all.
    bool pads, buttons, chatAndGhosts, moveMenu, sticks;
  } cases[] = {
      {1, true, false, false, true, false}, {2, false, false, false, false, false}, {0, true, true, true, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    press(window::setupMenu, 59);
    // Stops the test if the mode is wrong, because the rows after it build on the same sequence of
    // presses.
    ASSERT_EQ(main->UImode, c.mode);
    auto shownAt = [&](const char* p) { return main->canvas->child(std::string("Game/") + p)->activeSelf(); };
    EXPECT_EQ(shownAt("Joypad/PadA"), c.pads);
    EXPECT_EQ(shownAt("Joypad/PadR"), c.pads);
    EXPECT_EQ(shownAt("Button2"), c.buttons);
    EXPECT_EQ(shownAt("Button7"), c.buttons);
    EXPECT_EQ(shownAt("Button9"), c.chatAndGhosts);
    EXPECT_EQ(shownAt("Button10"), c.moveMenu);
    EXPECT_EQ(shownAt("JoystickL/Base"), c.sticks);
    EXPECT_EQ(shownAt("JoystickR/TouchCursor"), c.sticks);
  }
}

TEST_F(SettingsMenu, AutoPlayHandsThePlayerToItsRoutinesAndBack) {
  Character& p = *player();
  ASSERT_EQ(p.type, kind::student);
  ASSERT_TRUE(p.cc);
  ASSERT_TRUE(p.agent);
  // The state and the agent start out opposite to what auto play needs, so the press has to change
  // both.
  p.state = Character::st::talking;
  p.agent->setEnabled(false);
  press(window::setupMenu, 12);
  EXPECT_TRUE(Main::Auto);
  EXPECT_EQ(buttonCaption(12), "AutoMode");
  // The character controller and the navigation agent swap places: auto play disables the first
  // and enables the second, and manual play reverses it.
  EXPECT_FALSE(p.cc->enabled());
  EXPECT_TRUE(p.agent->enabled());
  EXPECT_EQ(p.state, Character::st::freetime);

  // Both flags are raised while auto play runs; going back to manual has to clear them along with
  // the swap.
  p.freeze = p.wait = true;
  press(window::setupMenu, 12);
  EXPECT_FALSE(Main::Auto);
  EXPECT_EQ(buttonCaption(12), "ManualMode");
  EXPECT_TRUE(p.cc->enabled());
  EXPECT_FALSE(p.agent->enabled());
  EXPECT_FALSE(p.freeze || p.wait);
}

TEST_F(SettingsMenu, AutoPlayForAPlayerOfAnotherKindChangesOnlyItsControl) {
  Character& p = *player();
  // With a student the same press changes talking to freetime. Here the type differs and the state
  // has to stay, while the controller is still switched off.
  p.type = kind::classTeacher;
  p.state = Character::st::talking;
  press(window::setupMenu, 12);
  EXPECT_TRUE(Main::Auto);
  EXPECT_EQ(p.state, Character::st::talking);
  EXPECT_FALSE(p.cc->enabled());
}

TEST_F(SettingsMenu, ReviveEverybodyBringsBackTheDeadAndTheDepartedButNoZombie) {
  Character& dead = add(5, kind::student);
  Character& living = add(6, kind::student);
  Character& gone = add(57, kind::crowd);
  Character& zombie = add(60, kind::zombieMan);
  world->step(2);
  // This one is dead, iced and short of air all at once, so one press has to undo everything:
  // health back to hpMax, air from 10 to 100, ice off and the state to freetime.
  dead.isDead = true;
  dead.hp = 0;
  dead.o2 = 10;
  dead.isIced = true;
  dead.state = Character::st::talking;
  // Has left without dying, so the button has to look at isExit as well as isDead.
  gone.isExit = true;
  zombie.isDead = true;
  // Neither dead nor gone; the state is set to talking to show that the button does not reset
  // everybody.
  living.state = Character::st::talking;
  press(window::setupMenu, 44);
  EXPECT_FALSE(dead.isDead);
  EXPECT_FALSE(dead.isIced);
  EXPECT_FLOAT_EQ(dead.hp, dead.hpMax);
  EXPECT_FLOAT_EQ(dead.o2, 100);
  EXPECT_EQ(dead.state, Character::st::freetime);
  EXPECT_FALSE(gone.isExit);
  EXPECT_EQ(gone.state, Character::st::freetime);
  EXPECT_TRUE(zombie.isDead);
  EXPECT_EQ(living.state, Character::st::talking);
}

}  // namespace

namespace {

TEST_F(SettingsMenu, LookStepsWrapWhereTheSettingsMenuSays) {
  struct Case {
    const char* name;
    // The rows use 0 for a girl and 1 for a boy. The model matters for a girl's costumes, whose
    // last number is 48 for body 0 and 50 for body 1.
    int sex, model, button;
    // Points at the member to step, so one loop can check costumes, hair, eyes and glasses.
    int Character::*field;
    // Button 6 steps the costume forward and 31 back. A girl's go from 12 straight to 30 and from
    // 30 back to 12, so 13 to 29 are passed over both ways. Her hair styles run from 1 to 16,
    // without a 0, while her hair colours wrap to 0 after 12.
    int from, to;
  } cases[] = {
      {"girl's costume past the menu's", 0, 0, 6, &Character::cosNo, 12, 30},
      {"girl's costume back over the uniforms", 0, 0, 31, &Character::cosNo, 30, 12},
      {"girl of body 0 past the last costume", 0, 0, 6, &Character::cosNo, 48, 0},
      {"girl of body 0 before the first", 0, 0, 31, &Character::cosNo, 0, 48},
      {"girl of body 1 past the last costume", 0, 1, 6, &Character::cosNo, 50, 0},
      {"girl of body 1 before the first", 0, 1, 31, &Character::cosNo, 0, 50},
      {"boy past the last costume", 1, 0, 6, &Character::cosNo, 10, 0},
      {"boy before the first costume", 1, 0, 31, &Character::cosNo, 0, 9},
      {"girl's hair colour wraps", 0, 0, 7, &Character::hairColor, 12, 0},
      {"boy's hair colour wraps", 1, 0, 7, &Character::hairColor, 4, 0},
      {"girl's hair style before the first", 0, 0, 8, &Character::hairNo, 1, 16},
      {"girl's hair style past the last", 0, 0, 9, &Character::hairNo, 16, 1},
      {"boy's hair style before the first", 1, 0, 8, &Character::hairNo, 0, 2},
      {"boy's hair style past the last", 1, 0, 9, &Character::hairNo, 4, 0},
      {"girl's eyes wrap", 0, 0, 10, &Character::eyeColor, 12, 0},
      {"boy's eyes wrap", 1, 0, 10, &Character::eyeColor, 7, 0},
      {"boy's eyes step", 1, 0, 10, &Character::eyeColor, 6, 7},
      {"glasses wrap", 0, 0, 11, &Character::megane, 5, 0},
  };
  Character& p = *player();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The sex and the model decide where a cycle ends, so both are set before the press; the same
    // player serves for each row.
    p.sex = c.sex;
    p.model = c.model;
    p.*c.field = c.from;
    press(window::setupMenu, c.button);
    EXPECT_EQ(p.*c.field, c.to);
  }
}

}  // namespace
