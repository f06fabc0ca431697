/*
 * Checks how the polls of Main turn pad keys, pad axes and the on-screen stick into taps, holds
 * and stick values. Input is scripted, a step lets the game read it, and the polls are then
 * compared, with the buttons gathered into a string of letters. The layout in env1.axis decides
 * which key or axis a poll reads. A tap lasts for one frame only, so the number of steps between
 * input and check matters.
 */
#include "engine/input/scripted.h"
#include "game/player/joypad.h"
#include "game/player/joystick.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;

class InputPolls : public PlayerWorld {
 protected:
  // Which taps and holds read true now.
  std::string taps() {
    std::string s;
    const std::pair<char, bool> all[] = {{'A', main->buttonA()}, {'B', main->buttonB()}, {'X', main->buttonX()},
                                         {'Y', main->buttonY()}, {'L', main->buttonL()}, {'R', main->buttonR()}};
    for (auto [name, on] : all)
      if (on) s += name;
    return s;
  }
  // B and Y have no hold poll in this list, so their rows below expect an empty string.
  std::string holds() {
    std::string s;
    const std::pair<char, bool> all[] = {
        {'A', main->buttonAdown()}, {'X', main->buttonXdown()}, {'L', main->buttonLdown()}, {'R', main->buttonRdown()}};
    for (auto [name, on] : all)
      if (on) s += name;
    return s;
  }
};

// Layout 1 differs only in the first three keys, which give X, A, B instead of A, B, X.
TEST_F(InputPolls, PadKeysByLayoutTapOnReleaseAndHoldWhileDown) {
  const struct {
    int layout;
    const char* key;
    const char* tap;
    const char* hold;
  } cases[] = {
      {0, "joystick button 0", "A", "A"}, {0, "joystick button 1", "B", ""},  {0, "joystick button 2", "X", "X"},
      {0, "joystick button 3", "Y", ""},  {0, "joystick button 4", "L", "L"}, {0, "joystick button 5", "R", "R"},
      {1, "joystick button 0", "X", "X"}, {1, "joystick button 1", "A", "A"}, {1, "joystick button 2", "B", ""},
      {1, "joystick button 3", "Y", ""},  {1, "joystick button 4", "L", "L"}, {1, "joystick button 5", "R", "R"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.layout) + " " + c.key);
    main->env1.axis = c.layout;
    ScriptedInput::press(c.key);
    step(3);
    EXPECT_EQ(taps(), "") << "a held key is no tap";
    EXPECT_EQ(holds(), c.hold);
    ScriptedInput::release(c.key);
    step();
    EXPECT_EQ(taps(), c.tap);
    EXPECT_EQ(holds(), "");
    step();
    EXPECT_EQ(taps(), "") << "one tap, in the frame of the release";
  }
}

// Layout 2 must give A for key 0, as layout 0 does; layout 1 would give X.
TEST_F(InputPolls, AnyLayoutButOneReadsTheFirstColumn) {
  main->env1.axis = 2;
  ScriptedInput::tap("joystick button 0");
  step(2);
  EXPECT_EQ(taps(), "A");
}

TEST_F(InputPolls, LeftStickPollsPreferTheScreenStickOverThePad) {
  ASSERT_TRUE(main->_joystickL);
  ScriptedInput::setAxis("Horizontal", -0.5f);
  ScriptedInput::setAxis("Vertical", 0.25f);
  step();
  EXPECT_FLOAT_EQ(main->joystickLx(), -0.5f);
  EXPECT_FLOAT_EQ(main->joystickLy(), 0.25f);
  // Full deflection to the right reads as 1 and hides the pad's -0.5. The vertical axis is 0, and
  // the choice is made per axis, so the pad's 0.25 still counts there.
  main->_joystickL->_stickPosition(engine::Vec2(100, 0));
  EXPECT_FLOAT_EQ(main->joystickLx(), 1);
  EXPECT_FLOAT_EQ(main->joystickLy(), 0.25f) << "a centred axis of the stick falls back to the pad";
}

// Four distinct values show which axis was read. The horizontal poll reads Horizontal3 only in
// layout 1, while the vertical poll reads Vertical2 only in layout 0, so layout 2 mixes the
// columns and gives 0.1 and 0.4.
TEST_F(InputPolls, RightStickAxesByLayout) {
  ScriptedInput::setAxis("Horizontal2", 0.1f);
  ScriptedInput::setAxis("Vertical2", 0.2f);
  ScriptedInput::setAxis("Horizontal3", 0.3f);
  ScriptedInput::setAxis("Vertical4", 0.4f);
  step();
  const struct {
    int layout;
    float rx, ry;
  } cases[] = {{0, 0.1f, 0.2f}, {1, 0.3f, 0.4f}, {2, 0.1f, 0.4f}};
  for (const auto& c : cases) {
    main->env1.axis = c.layout;
    EXPECT_FLOAT_EQ(main->joystickRx(), c.rx) << c.layout;
    EXPECT_FLOAT_EQ(main->joystickRy(), c.ry) << c.layout;
    EXPECT_FLOAT_EQ(main->joystickAxis3(), 0.3f);
  }
}

}  // namespace
}  // namespace test
