/*
 * Drives the play screen's sticks, touch area and pads with scripted fingers and pointers, and
 * checks what they report after a frame. A touch set through ScriptedInput takes effect at the
 * next step(): a TouchEventHandler notices the press, its Joystick places base, knob and cursor,
 * and Main reads the stick's position. Pads are driven by pointer events of the UI instead, and
 * Main polls their clicks. So a test sets the input first, steps, and only then looks.
 */
#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scripted.h"
#include "game/player/fixed_touch_field.h"
#include "game/player/joypad.h"
#include "game/player/joystick.h"
#include "game/player/touch_event_handler.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;
using engine::Vec2;

class OnScreenControls : public PlayerWorld {
 protected:
  // The world has to exist before its play screen can be shown, so the base class goes first and a
  // failure there ends the set-up.
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    showPlayScreen();
  }
  // The sticks are hidden by a scale of 0 instead of being disabled, so one axis of the scale
  // tells whether a part shows.
  float scaleOf(engine::SceneObject* o) { return o->transform().localScale().x; }
};

TEST_F(OnScreenControls, LeftStickFollowsTheDragClampedToItsRadius) {
  Joystick& stick = *main->_joystickL;
  ScriptedInput::touchBegin(0, Vec2(200, 200));
  step();
  EXPECT_EQ(scaleOf(&stick.object()), 1);
  EXPECT_EQ(scaleOf(stick._cursor.get()), 0.5f);
  EXPECT_LT(engine::distance(engine::Vec3(screenCentre(&stick.object()), 0), engine::Vec3(200, 200, 0)), 0.5f)
      << "the base jumps under the finger";
  // The finger is now 250 to the right of where it went down. The knob stops at its radius of 100,
  // which gives a position of 100 / 100 = 1, while the cursor goes the whole 250.
  ScriptedInput::touchMove(0, Vec2(450, 200));
  step();
  EXPECT_NEAR(stick.Position().x, 1, 1e-4);
  EXPECT_NEAR(stick.Position().y, 0, 1e-4);
  EXPECT_NEAR(stick._stick->getComponent<engine::ui::UiRect>()->anchoredPosition.x, 100, 1e-3);
  EXPECT_NEAR(stick._cursor->getComponent<engine::ui::UiRect>()->anchoredPosition.x, 250, 1e-3)
      << "the cursor is not clamped";
  EXPECT_NEAR(main->joystickLx(), 1, 1e-4);

  ScriptedInput::touchEnd(0);
  step();
  EXPECT_EQ(stick.Position(), Vec2(0));
  EXPECT_EQ(scaleOf(&stick.object()), 0);
  EXPECT_EQ(scaleOf(stick._cursor.get()), 0);
}

TEST_F(OnScreenControls, TouchOnTheSplitLineTakesTheRightReceiverButNotTheRightStick) {
  // Exactly on the border, two fifths across the screen: the right receiver counts the line as its
  // own, but the right stick wants a press beyond it.
  const float line = 0.4f * engine::Input::screenSize().x;
  Joystick& right = *main->_joystickR;
  TouchEventHandler& receiver = *right.touchEventHandler;
  ScriptedInput::touchBegin(0, Vec2(line, 300));
  step();
  EXPECT_TRUE(receiver.IsPressing());
  EXPECT_EQ(scaleOf(right._cursor.get()), 0) << "the right stick refused the press";
  EXPECT_FALSE(main->_joystickL->touchEventHandler->IsPressing());
}

TEST_F(OnScreenControls, WithTwoFingersOnTheLeftTheStickFollowsTouchOne) {
  Joystick& stick = *main->_joystickL;
  ScriptedInput::touchBegin(0, Vec2(100, 150));
  step();
  ScriptedInput::touchBegin(1, Vec2(300, 400));
  step();
  const Vec2 base = screenCentre(&stick.object());
  EXPECT_NEAR(base.x, 300, 0.5f);
  EXPECT_NEAR(base.y, 400, 0.5f);
  // A drag of either finger updates the stick, but the place is read from touch 1. That one still
  // rests on the base, so the offset stays 0.
  ScriptedInput::touchMove(0, Vec2(160, 150));
  step();
  EXPECT_EQ(stick.Position(), Vec2(0)) << "finger 0's drag moves the knob to finger 1, which stayed";
  // 50 up from the base, over the radius of 100, gives 0.5.
  ScriptedInput::touchMove(1, Vec2(300, 450));
  step();
  EXPECT_NEAR(stick.Position().x, 0, 1e-4);
  EXPECT_NEAR(stick.Position().y, 0.5f, 1e-4);
}

// An event begins with one empty handler, so raising it without subscribers is harmless. Adding
// and then removing by id leads back to that count of 1.
TEST_F(OnScreenControls, RaisingUnsubscribedReceiverEventsDoesNothing) {
  TouchEventHandler& receiver = *main->_joystickL->touchEventHandler;
  EXPECT_EQ(receiver.onDragIn3D.count(), 1) << "only the empty default handler";
  receiver.onDragIn3D.raise(engine::Vec3(1));
  receiver.onBeginDrag.raise();
  receiver.onPress.raise(true);
  EXPECT_EQ(main->_joystickL->Position(), Vec2(0));
  const int id = receiver.onBeginDrag.add([] {});
  receiver.onBeginDrag.remove(id);
  EXPECT_EQ(receiver.onBeginDrag.count(), 1);
}

TEST_F(OnScreenControls, TouchAreaMeasuresTheFingersMovementPerFrame) {
  step(2);
  EXPECT_EQ(FixedTouchField::TouchDist, Vec2(0)) << "not pressed";
  ScriptedInput::touchBegin(0, Vec2(900, 300));
  step();
  // From (900, 300) to (930, 290) is (30, -10). The distance is counted from the frame before, not
  // from the press, so a finger at rest gives 0 in the next frame.
  ScriptedInput::touchMove(0, Vec2(930, 290));
  step();
  EXPECT_EQ(FixedTouchField::TouchDist, Vec2(30, -10));
  step();
  EXPECT_EQ(FixedTouchField::TouchDist, Vec2(0)) << "a still finger";
  ScriptedInput::touchEnd(0);
  step();
  EXPECT_EQ(FixedTouchField::TouchDist, Vec2(0));
}

// Records what the button poll reads in each frame's update phase.
struct TapProbe : engine::Behaviour {
  // Has to be set before the first step, as onFrame() uses it without a check.
  Main* main = nullptr;
  // One entry a frame since the probe was added, so an index is a frame number.
  std::vector<bool> seen;
  void onFrame() override { seen.push_back(main->buttonA()); }
};

TEST_F(OnScreenControls, PadClickIsSeenForOneFrameAndHoldingGivesNoClick) {
  Joypad& a = *main->_joypadA;
  auto* probe = world->find("/Main")->addComponent<TapProbe>();
  probe->main = main;
  const Vec2 on = screenCentre(&a.object());

  engine::ui::pointerDown(on, 5);
  step(3);
  EXPECT_TRUE(a.onDown);
  EXPECT_FALSE(a.onClicked);
  EXPECT_EQ(probe->seen, std::vector<bool>(3, false));
  // Frames 0 to 2 were the hold. The release makes the click, seen in frame 3 and gone in frame 4.
  engine::ui::pointerUp(on, 5);
  step(2);
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_FALSE(a.onDown);
  EXPECT_TRUE(a.onUp);

  engine::ui::pointerDown(on, 5);
  // The pointer leaves the pad before it is released, so frames 5 and 6 must show no click.
  engine::ui::pointerMove(Vec2(10, 10), 5);
  engine::ui::pointerUp(Vec2(10, 10), 5);
  step(2);
  EXPECT_FALSE(probe->seen[5] || probe->seen[6]) << "released off the pad";
}

TEST_F(OnScreenControls, PadReturnsToRestAfterItsClickEffect) {
  Joypad& a = *main->_joypadA;
  const engine::Vec4 colour = a.im->color;
  const engine::Vec3 scale = a.transform().localScale();
  ASSERT_TRUE(engine::ui::click("/Canvas/Game/Joypad/PadA"));
  step();
  EXPECT_NE(a.transform().localScale(), scale);
  // With the step above, 23 frames since the click. Colour and scale are compared exactly, so the
  // effect has to end on the resting values themselves and not merely near them.
  step(22);
  EXPECT_EQ(a.im->color, colour);
  EXPECT_EQ(a.transform().localScale(), scale);
}

}  // namespace
}  // namespace test
