/*
 * Feeds engine::Input from two sides and checks what a game would read on the frames that follow.
 * Most tests queue events through ScriptedInput and call world.step(), after which the queued
 * events show in Input's static getters; the last test hands SDL_Event values straight to
 * Input::handleSdlEvent and opens its frames itself with Input::beginFrame. Edge readings such as
 * pressed and released last one frame, while held lasts until the release, so the order of
 * queueing, stepping and reading decides what a check means.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/scripted.h"
#include "engine/input/sdl_source.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Input;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vec2;

// Input is reached through static calls, so what one test leaves there could show in the next. The
// constructor can use world.app because the member is built before the body runs, and the reset
// happens while world still exists because members go after the destructor's body.
struct InputTest : ::testing::Test {
  test::EngineWorld world;
  InputTest() { ScriptedInput::install(world.app); }
  ~InputTest() override { Input::reset(); }

  // The three readings are compared as one value, so a check also covers the flags that must be
  // false.
  struct Edges {
    bool pressed, held, released;
    bool operator==(const Edges&) const = default;
  };
  static Edges edges(const char* key) { return {Input::pressed(key), Input::held(key), Input::released(key)}; }
};

TEST_F(InputTest, KeyIsPressedAndReleasedOnExactlyOneFrame) {
  ScriptedInput::press("space");
  world.step();
  // On the frame of the press both pressed and held are true.
  EXPECT_EQ(edges("space"), (Edges{true, true, false}));
  world.step(3);
  EXPECT_EQ(edges("space"), (Edges{false, true, false}));
  ScriptedInput::press("space");  // pressing a held key again is no new press
  world.step();
  EXPECT_EQ(edges("space"), (Edges{false, true, false}));
  ScriptedInput::release("space");
  world.step();
  // On the frame of the release held is already false, so released is the one flag that marks it.
  EXPECT_EQ(edges("space"), (Edges{false, false, true}));
  world.step();
  EXPECT_EQ(edges("space"), (Edges{false, false, false}));

  // A tap queues press and release together, yet they show on two frames: down on the first,
  // released on the second. Code that polls once a frame therefore can't miss it.
  ScriptedInput::tap("escape");
  world.step();
  EXPECT_EQ(edges("escape"), (Edges{true, true, false}));
  world.step();
  EXPECT_EQ(edges("escape"), (Edges{false, false, true}));
}

TEST_F(InputTest, KeyboardStandsInForPadButtons) {
  const std::pair<const char*, const char*> standIns[] = {{"j", "joystick button 0"}, {"k", "joystick button 1"},
                                                          {"l", "joystick button 2"}, {"i", "joystick button 3"},
                                                          {"u", "joystick button 4"}, {"o", "joystick button 5"}};
  // Two steps per pair bring the key back up before the next tap. Reading the button for the press
  // and the key for the hold shows that both names answer to one tap.
  for (auto [key, button] : standIns) {
    ScriptedInput::tap(key);
    world.step();
    EXPECT_TRUE(Input::pressed(button)) << key;
    EXPECT_TRUE(Input::held(key)) << key;
    world.step();
    EXPECT_TRUE(Input::released(button)) << key;
  }

  // The pad's button and its stand-in hold one name: it lets go only when both have.
  ScriptedInput::press("j");
  ScriptedInput::press("joystick button 0");
  world.step();
  ScriptedInput::release("j");
  world.step();
  EXPECT_EQ(edges("joystick button 0"), (Edges{false, true, false}));
  ScriptedInput::release("joystick button 0");
  world.step();
  EXPECT_EQ(edges("joystick button 0"), (Edges{false, false, true}));
}

TEST_F(InputTest, PadAxesReadZeroWithoutPadAndFollowTheirKeys) {
  const char* padAxes[] = {"Horizontal", "Vertical", "Horizontal2", "Vertical2", "Horizontal3", "Vertical4"};
  world.step();
  // Without a pad the axes must read exactly zero, so that a key's value below is the key's alone.
  EXPECT_FALSE(Input::padConnected());
  for (const char* name : padAxes) EXPECT_EQ(Input::axis(name), 0.0f) << name;

  struct Case {
    const char* key;
    const char* axis;
    float value;
  };
  const Case cases[] = {{"d", "Horizontal", 1}, {"a", "Horizontal", -1},     {"w", "Vertical", 1},
                        {"s", "Vertical", -1},  {"right", "Horizontal2", 1}, {"left", "Horizontal3", -1},
                        {"up", "Vertical2", 1}, {"down", "Vertical4", -1}};
  // The key is let go before the next row because rows share axes: with "d" still down, "a" would
  // read 1 - 1 = 0 instead of -1.
  for (const auto& c : cases) {
    ScriptedInput::press(c.key);
    world.step();
    EXPECT_EQ(Input::axis(c.axis), c.value) << c.key;
    ScriptedInput::release(c.key);
    world.step();
    EXPECT_EQ(Input::axis(c.axis), 0.0f) << c.key;
  }

  // A pad's value and a key add up, held within -1..1; opposite keys cancel.
  ScriptedInput::setAxis("Horizontal", 0.75f);
  // Horizontal gets 0.75 + 1 = 1.75, cut to 1; Vertical gets 1 - 1 = 0.
  ScriptedInput::press("d");
  ScriptedInput::press("w");
  ScriptedInput::press("s");
  world.step();
  EXPECT_EQ(Input::axis("Horizontal"), 1.0f);
  EXPECT_EQ(Input::axis("Vertical"), 0.0f);
}

TEST_F(InputTest, UnknownNamesLogOnceAndReadEmpty) {
  world.step();
  EXPECT_FALSE(Input::held("hyperspace"));
  EXPECT_FALSE(Input::pressed("hyperspace"));
  EXPECT_EQ(Input::axis("Sideways"), 0.0f);
  EXPECT_FALSE(Input::mouseButton(7));
  // An id of -1 marks the empty touch returned for an index past the end.
  EXPECT_EQ(Input::touch(0).id, -1);
  ScriptedInput::press("hyperspace");
  world.step();

  // The name is read twice and pressed once above, and still only one entry may mention it.
  int lines = 0;
  for (const auto& e : engine::log::entries()) lines += e.text.find("'hyperspace'") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(engine::log::contains("'Sideways'"));
  EXPECT_TRUE(engine::log::contains("mouse button 7"));
  EXPECT_TRUE(engine::log::contains("touch 0 of 0"));
}

TEST_F(InputTest, TouchGoesBeganMovedStationaryEndedAcrossFrames) {
  ScriptedInput::touchBegin(3, {100, 200});
  world.step();
  // Stops the test here if there is no touch, since the reads of touch(0) below would say nothing.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).id, 3);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 200));  // the pointer follows the first finger

  // Two moves within one frame add up to one delta, measured from where the last frame left the
  // finger: (130, 180) - (100, 200) = (30, -20), not the last hop of (20, -10).
  ScriptedInput::touchMove(3, {110, 190});
  ScriptedInput::touchMove(3, {130, 180});
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::touch(0).delta, Vec2(30, -20));
  EXPECT_EQ(Input::touch(0).position, Vec2(130, 180));

  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::touch(0).delta, Vec2(0));

  // An ended touch stays in the list for one frame so that its end can be read, and is dropped on
  // the next.
  ScriptedInput::touchEnd(3);
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  world.step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchBeganAndEndedInOnePollIsSeenOnTwoFrames) {
  // Both events wait before the first step. The end is held back a frame, otherwise the finger
  // would come and go without Began being seen.
  ScriptedInput::touchBegin(0, {5, 5});
  ScriptedInput::touchEnd(0);
  world.step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  world.step();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  world.step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseLeftButtonIsTouchZeroAndMovesTheMouseAxes) {
  // The pointer is placed a frame before the press, so the move to this point is over when the
  // touch begins.
  ScriptedInput::setMouse({50, 60});
  world.step();
  ScriptedInput::pressMouse(0);
  world.step();
  EXPECT_TRUE(Input::mouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touch(0).position, Vec2(50, 60));

  // From (50, 60) to (70, 50) is 20 right and 10 down, with y counting upwards. The expected axis
  // values use Input's own scale constants, so retuning those doesn't break the test.
  ScriptedInput::setMouse({70, 50});
  ScriptedInput::scroll(2);
  world.step();
  EXPECT_TRUE(Input::mouseButton(0));
  EXPECT_FALSE(Input::mouseButtonDown(0));
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 20 * Input::kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), -10 * Input::kMouseAxisPerPixel);
  EXPECT_FLOAT_EQ(Input::axis("Mouse ScrollWheel"), 2 * Input::kScrollAxisPerStep);
  EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2);

  ScriptedInput::releaseMouse(0);
  world.step();
  EXPECT_TRUE(Input::mouseButtonUp(0));
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  // Mouse axes and scroll are per-frame amounts: with no new motion they fall back to zero, even
  // though the pointer stays where it is.
  EXPECT_EQ(Input::axis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::mouseScrollDelta(), 0.0f);
}

TEST_F(InputTest, TextAndGyroscope) {
  // The accented letter takes more than one byte in UTF-8, so the text has to come through as a
  // whole string. It belongs to one frame and is empty on the next.
  ScriptedInput::typeText("héllo");
  world.step();
  EXPECT_EQ(Input::textInput(), "héllo");
  world.step();
  EXPECT_EQ(Input::textInput(), "");

  const engine::Quat turned = engine::euler(0, 90, 0);
  Input::gyroEnabled = true;
  EXPECT_EQ(Input::gyroAttitude(), engine::kIdentity);  // none present
  ScriptedInput::setGyro(turned);
  world.step();
  EXPECT_EQ(Input::gyroAttitude(), turned);
  // Turning the gyroscope off acts at once, without a step, and hides the attitude that was set.
  Input::gyroEnabled = false;
  EXPECT_EQ(Input::gyroAttitude(), engine::kIdentity);
}

TEST_F(InputTest, SdlEventsFeedKeysTouchesAndFocusLoss) {
  // The event starts zeroed, so fields not set here are 0. It goes straight into Input, which is
  // why the checks can follow without a world.step().
  auto key = [](Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    Input::handleSdlEvent(e);
  };
  Input::beginFrame();
  key(SDL_KEYDOWN, SDLK_j);
  key(SDL_KEYDOWN, SDLK_LSHIFT);
  EXPECT_TRUE(Input::pressed("joystick button 0"));
  EXPECT_TRUE(Input::held("left shift"));

  // A new frame drops the pressed edges but keeps the keys held, so "j" is still down when its
  // repeat arrives.
  Input::beginFrame();
  key(SDL_KEYDOWN, SDLK_j, 1);  // key repeat is no press
  EXPECT_FALSE(Input::pressed("j"));
  key(SDL_KEYDOWN, SDLK_AC_BACK);  // a phone's back key
  EXPECT_TRUE(Input::pressed("escape"));
  key(SDL_KEYDOWN, SDLK_ESCAPE);  // a desktop's Escape key is not the phone's back key
  EXPECT_TRUE(Input::pressed(Input::kDesktopEscape));
  // The back key is let go first, so a held "escape" afterwards could only come from the desktop
  // key.
  key(SDL_KEYUP, SDLK_AC_BACK);
  Input::beginFrame();
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_FALSE(Input::held("escape"));
  key(SDL_KEYUP, SDLK_ESCAPE);

  // While a text field has the keyboard, typing a letter walks nobody and presses no pad key; the
  // keys that are not text still press, and a key held from before lets go as usual.
  Input::beginFrame();
  key(SDL_KEYDOWN, SDLK_d);
  Input::typing = true;
  Input::beginFrame();
  key(SDL_KEYDOWN, SDLK_w);
  key(SDL_KEYDOWN, SDLK_j);
  key(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(Input::held("w"));
  EXPECT_FALSE(Input::pressed("joystick button 0"));
  EXPECT_TRUE(Input::pressed("return"));
  EXPECT_TRUE(Input::held("d"));
  // Releases still get through while typing. "w" goes up without its press having counted, and
  // that must leave it simply not held.
  key(SDL_KEYUP, SDLK_d);
  key(SDL_KEYUP, SDLK_w);
  EXPECT_TRUE(Input::released("d"));
  EXPECT_FALSE(Input::held("w"));
  Input::typing = false;
  key(SDL_KEYUP, SDLK_j);
  key(SDL_KEYUP, SDLK_RETURN);

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 10;
  click.button.y = 20;
  Input::handleSdlEvent(click);
  ASSERT_EQ(Input::touchCount(), 1);
  // SDL counts y down from the top of the window, Input counts it up from the bottom, so 20
  // becomes the screen height less 20.
  EXPECT_EQ(Input::touch(0).position, Vec2(10, Input::screenSize().y - 20));

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Input::handleSdlEvent(focus);
  EXPECT_TRUE(Input::released("joystick button 0"));
  // Left shift has been down since the first frame with no key-up sent, so only the loss of focus
  // can have let it go.
  EXPECT_FALSE(Input::held("left shift"));
  // The open touch is canceled rather than ended, so a game can tell it from a finger lifted on
  // purpose.
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Canceled);
  Input::beginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
