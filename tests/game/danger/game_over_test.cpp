// The end of the game for the player: onlookers, the player giving up, and the screens of a caught and
// of a dead player until A starts afresh.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/ui/adverts.h"
#include "tests/game/danger/crime_world.h"
#include "tests/support/new_game.h"

namespace test {
namespace {

using st = Character::st;
using GameOver = CrimeWorld;

// The count is a running total in a singleton, so a test has to take the difference around the
// steps it measures.
int losingAdverts() { return OpenAD::Instance().requestCount("OpenLose"); }

TEST_F(GameOver, OnlookersInSightComeToLookAndThePlayerGivesUp) {
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "alive");
    // GameOver0 changes states, balloons and animator flags, so the second pass needs people who
    // have not yet reacted.
    freshWorld();
    place(*me, 0, 0);
    Character& student = at(kind::student, 0, -5);  // facing the player
    Character& teacher = at(kind::classTeacher, 2, -5);
    Character& chaser = at(kind::classTeacher, -2, -5);
    Character& far = at(kind::student, 0, -20);
    // At 3 across and 4 along, the zombie is exactly 5 from the player, as near as the student.
    // Its unchanged state therefore comes from its kind, not from distance.
    Character& zombie = at(kind::zombieMan, 3, -4);
    // The chaser mirrors the other teacher's place, so only its state sets it apart: someone
    // already on the way to a capture is not turned into an onlooker.
    chaser.state = st::gotoCapture;
    const int zombieState = zombie.state;
    me->isDead = dead;
    Main::isGameOver = true;
    me->GameOver0();
    for (Character* c : {&student, &teacher}) {
      EXPECT_EQ(c->state, st::Call) << c->no;
      EXPECT_EQ(c->reportNo, people::player) << c->no;
      // No frame has run since GameOver0, so nobody has walked yet. What is checked is the goal,
      // within 2 of the player, while both onlookers still stand 5 or more away.
      EXPECT_LT(engine::distance(c->goalPos, me->transform().position()), 2) << c->no << ": comes over";
    }
    EXPECT_EQ(balloon(student), dead ? "大丈夫？" : "好过分哦");
    EXPECT_EQ(chaser.state, st::gotoCapture);
    EXPECT_EQ(far.state, st::freetime);
    EXPECT_EQ(zombie.state, zombieState);
    EXPECT_EQ(balloon(*me), dead ? "" : "对不起");
    EXPECT_EQ(me->anim->getBool("APPREHENDED"), !dead);
    EXPECT_EQ(me->isCrouch, !dead);
  }
}

TEST_F(GameOver, ASeatedPlayerKeepsTheSeat) {
  me->anim->setBool("SitDown", true);
  // Setting the bool only asks the animator for the pose. GameOver0 must find it really playing,
  // so the test waits for it first.
  ASSERT_TRUE(stepUntil([&] { return me->isAnime("SitDown"); }, 30));
  me->GameOver0();
  EXPECT_FALSE(me->anim->getBool("APPREHENDED"));
  EXPECT_FALSE(me->isCrouch);
  // Only the kneeling is left out for a seated player; the apology is still spoken.
  EXPECT_EQ(balloon(*me), "对不起");
}

TEST_F(GameOver, TheArrestScreenNamesTheReasonInChinese) {
  const struct {
    int reason;
    const char* text;
  } table[] = {{0, "违反"}, {1, "接吻"},       {2, "侵入厕所"}, {3, "武器使用"},
               {4, "窃盗"}, {5, "更衣室入侵"}, {6, "不明"},     {-1, "不明"}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.reason);
    freshWorld();
    Main::isGameOver = true;
    me->captureReason = row.reason;
    world->step();
    // Reason 1, for example, gives three lines: 游戏结束, then 你被抓住了(接吻), then (A)开始. The numbers 6
    // and -1, on either side of the named reasons, both read 不明.
    EXPECT_EQ(screen(), std::string("游戏结束\n你被抓住了(") + row.text + ")\n(A)开始");
  }
}

TEST_F(GameOver, OnlyTheChineseScreensAskForTheLosingAdvertAndOnlyOnce) {
  const struct {
    bool english, dead;
    const char* text;
    int adverts;
  } table[] = {{false, false, "游戏结束\n你被抓住了(不明)\n(A)开始", 1},
               {true, false, "GAME OVER\nYou were Arrested\n(A)Try Again", 0},
               {false, true, "游戏结束\n你死了\n(A)重新开始", 1},
               {true, true, "Game over\nYou died\n(A)Try Again", 0}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.text);
    freshWorld();
    Main::English = row.english;
    Main::isGameOver = true;
    me->isDead = row.dead;
    // Taken after the new world and before the first game-over frame, so requests from earlier
    // rows do not count.
    const int before = losingAdverts();
    // Sixty frames would turn a request made in each frame into a count far above 1.
    world->step(60);
    EXPECT_EQ(screen(), row.text);
    EXPECT_EQ(losingAdverts() - before, row.adverts);
  }
}

// The screens' line is what a player must read: large in the middle of the screen on a backing of its
// own, not the small prompt line at the edge that it is during play.
TEST_F(GameOver, BothScreensShowTheirLineLargeInTheMiddleOnItsOwnBacking) {
  for (const bool dead : {false, true}) {
    SCOPED_TRACE(dead ? "dead" : "caught");
    freshWorld();
    ASSERT_TRUE(me->ActionText1);
    const engine::ui::Text& line = *me->ActionText1;
    // Copied by value, because line refers to the live text, whose size changes once the screen
    // comes up.
    const float playSize = line.fontSize;
    Main::isGameOver = true;
    me->isDead = dead;
    world->step(3);
    EXPECT_GE(line.fontSize, 2 * playSize);
    EXPECT_EQ(line.hAlign, engine::ui::HAlign::Center);
    EXPECT_GT(line.backingColor.a, 0.5f);
    const auto* rect = line.object().getComponent<engine::ui::UiRect>();
    ASSERT_TRUE(rect);
    const engine::Vec2 centre = rect->screenRect().center(), screen = engine::Input::screenSize();
    EXPECT_NEAR(centre.x, screen.x / 2, 1);
    EXPECT_NEAR(centre.y, screen.y / 2, 1);
  }
}

TEST_F(GameOver, TheDeadPlayersScreenEndsEveryChaseOfThePlayer) {
  Character& teacher = at(kind::classTeacher, 0, 10);
  // Target, goal and state are written before newGoal, so that it finds the whole chase in place.
  teacher.murderNo = teacher.goalNo = people::player;
  teacher.state = st::gotoCapture;
  teacher.newGoal();
  me->isDead = true;
  Main::isGameOver = true;
  world->step(2);
  EXPECT_EQ(teacher.murderNo, -1);
  EXPECT_NE(teacher.state, st::gotoCapture);
}

TEST_F(GameOver, APlayerCaughtInFlightDropsAtOnce) {
  place(*me, 0, 0);
  me->transform().setPosition(me->transform().position() + engine::Vec3(0, 6, 0));
  me->isJump = true;
  ASSERT_TRUE(me->cc && me->cc->enabled());
  const float y = me->transform().position().y;
  Main::isGameOver = true;
  world->step();
  EXPECT_FALSE(me->isJump);
  // The fall is 2 units in a single frame. Gravity from rest would cover only about a centimetre
  // in a thirtieth of a second, so this is a deliberate drop; the 6 units of height leave room for
  // it.
  EXPECT_NEAR(me->transform().position().y, y - 2, 0.05f);
}

TEST_F(GameOver, ButtonAStartsTheSceneAfresh) {
  Main::isGameOver = true;
  // The screen has to be up before the button is tapped.
  world->step();
  engine::ScriptedInput::tap("joystick button 0");
  world->step(3);
  EXPECT_FALSE(Main::isGameOver) << "a new director starts a new game";
  // The director is looked up again, because the restart replaces the one this test began with.
  EXPECT_TRUE(test::director()->isTopMenu);
}

}  // namespace
}  // namespace test
