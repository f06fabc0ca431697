// The move menu: warps, the clock and the day, the weather.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "game/director/main2.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

// The tests open the menu from the game window, press one of its buttons and check the effect on
// the world. Most buttons also close the menu and end the pause, which expectClosed() checks; the
// hour buttons are the exception.
class MoveMenu : public test::PlayScreenTest {
 protected:
  // A fatal check inside a helper ends just the helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void open() {
    press(window::game, 10);
    ASSERT_TRUE(windowShown("Move"));
  }
  engine::Vec3 playerAt() { return object(people::player).transform().position(); }
  // Height is left out and a small distance allowed, because the check is about the place on the
  // ground and not the exact point.
  void expectNear(const engine::Vec3& at) {
    EXPECT_NEAR(playerAt().x, at.x, 0.6f);
    EXPECT_NEAR(playerAt().z, at.z, 0.6f);
  }
  void expectClosed() {
    EXPECT_FALSE(Main::pause);
    EXPECT_FALSE(windowShown("Move"));
  }
};

TEST_F(MoveMenu, WarpsTakeThePlayerToEachPlaceAndResumePlay) {
  const struct {
    int button;
    const char* path;
  } places[] = {{3, "/WayPoint/way"},       {4, "/WayPoint/way2"},    {5, "/WayPoint/pool"},
                {22, "/School/shop2"},      {24, "/WayPoint/SpawnP"}, {27, "/WayPoint/home"},
                {32, "/WayPoint/game"},     {33, "/WayPoint/karate"}, {34, "/WayPoint/dress"},
                {35, "/WayPoint/teachers"}, {41, "/WayPoint/Gym1"},   {47, "/WayPoint/Cafe"},
                {48, "/WayPoint/nurse4"},   {51, "liftStart"},        {56, "WayPoint/Playground"}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.button);
    ASSERT_NO_FATAL_FAILURE(open());
    // The player is made to sit before the warp, so the check below shows that the warp ends the
    // sitting pose. A player without an animator skips both.
    if (player()->anim) player()->anim->setBool("SitDown", true);
    press(window::move, p.button);
    expectNear(world->find(p.path)->transform().position());
    if (player()->anim) {
      EXPECT_FALSE(player()->anim->getBool("SitDown"));
    }
    expectClosed();
  }
  // These buttons have their target in the main2->wayPoints list, by index, instead of at a path:
  // button 50, for example, leads to entry 3.
  const struct { int button, entry; } spots[] = {{58, 0}, {50, 3}, {60, 4}, {61, 13}, {62, 14}};
  for (const auto& s : spots) {
    SCOPED_TRACE(s.button);
    ASSERT_NO_FATAL_FAILURE(open());
    press(window::move, s.button);
    expectNear(main->main2->wayPoints.at(s.entry)->transform().position());
    expectClosed();
  }
}

TEST_F(MoveMenu, TheSeatButtonStandsThePlayerOneStepInFrontOfItsSeat) {
  // Registering a chair for the index equal to the list's size extends the list, so the loop ends
  // once the player's own index exists.
  while (static_cast<int>(Main::studentChair.size()) <= people::player)
    main->registerStudentChair(static_cast<int>(Main::studentChair.size()));
  const auto seat = main->getMyDesk(people::player);
  ASSERT_TRUE(seat);
  ASSERT_NO_FATAL_FAILURE(open());
  press(window::move, 2);
  // Forward has length one, so a seat at z 5 facing +z puts the player at z 4.
  expectNear(seat->transform().position() - seat->transform().forward());
  expectClosed();
}

TEST_F(MoveMenu, AMissingPlaceIsLoggedAndThePlayerStays) {
  engine::SceneObject* pool = world->find("/WayPoint/pool");
  // An inactive object is not found by its path, which stands for a place missing from the scene.
  pool->setActive(false);
  const engine::Vec3 before = playerAt();
  ASSERT_NO_FATAL_FAILURE(open());
  // Cleared after the menu has opened, so that a message found below comes from the press.
  engine::log::clear();
  press(window::move, 5);
  EXPECT_EQ(playerAt(), before);
  bool logged = false;
  for (const auto& e : engine::log::entries()) logged |= e.text.find("button 5 has no place") != std::string::npos;
  EXPECT_TRUE(logged);
  expectClosed();
}

TEST_F(MoveMenu, TheHourButtonsMoveTheClockAndLeaveTheMenuOpen) {
  const struct {
    int button;
    // The clock may run past midnight, 23:30 becoming 24:30 and not 0:30, but it stops at 0 going
    // back: 0:30 less an hour gives 0.
    float from, want;
  } cases[] = {{16, at(23, 30), at(24, 30)}, {49, at(0, 30), 0}, {49, at(10), at(9)}, {16, at(7), at(8)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NO_FATAL_FAILURE(open());
    main->datetime = c.from;
    press(window::move, c.button);
    EXPECT_FLOAT_EQ(main->datetime, c.want);
    EXPECT_TRUE(Main::pause);
    EXPECT_TRUE(windowShown("Move"));
    // The hour buttons do not close the menu, so it is closed by hand before the next round opens
    // it again.
    press(window::move, 18);
    expectClosed();
  }
}

TEST_F(MoveMenu, DayButtonsMoveTheDayAndTheTimetable) {
  // Starting from 9 makes the change to day 5 visible.
  main->day = 9;
  ASSERT_NO_FATAL_FAILURE(open());
  press(window::move, 59);
  EXPECT_EQ(main->day, 5);
  expectClosed();

  add(5, kind::student);
  world->step();
  // The pursuit is set up before the day changes, because moving to the next day must drop it and
  // reset the number to -1.
  person(5).murderNo = people::player;  // after the player for a crime
  ASSERT_NO_FATAL_FAILURE(open());
  press(window::move, 19);
  EXPECT_EQ(main->day, 6);
  // The next day starts at 7:00, whatever the clock showed before.
  EXPECT_FLOAT_EQ(main->datetime, at(7));
  EXPECT_EQ(person(5).murderNo, -1);
  expectClosed();

  const struct {
    // These two buttons set a fixed time of day and do not add to the current one.
    int button;
    float clock;
  } periods[] = {{28, at(11, 30)}, {30, at(18)}};
  for (const auto& p : periods) {
    SCOPED_TRACE(p.button);
    ASSERT_NO_FATAL_FAILURE(open());
    press(window::move, p.button);
    EXPECT_FLOAT_EQ(main->datetime, p.clock);
    expectClosed();
  }
}

TEST_F(MoveMenu, WeatherButtonsSetTheWeatherAndItsEffectOverThePlayer) {
  // The weather number and the visible effect are separate: button 55 shows rain while whether is
  // 0, and button 53 adds a second effect to the player. That is why both are listed for each
  // button.
  const struct {
    int button;
    int whether;
    const char* effect;  // null: none
    const char* layer;
    int effects = 1;  // the thunderstorm's lightning is the second
  } cases[] = {{54, 1, "Rain Storm Parent Mobile(Clone)", "RainInner"},
               {52, 0, nullptr, nullptr},
               {53, 1, "Rain Storm Parent Mobile(Clone)", "RainOuter", 2},
               {55, 0, "Rain Storm Parent Mobile(Clone)", "RainInner"},
               {57, 1, "Snow Blizzard Parent Mobile(Clone)", "SnowOuter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NO_FATAL_FAILURE(open());
    press(window::move, c.button);
    world->step();
    EXPECT_EQ(main->whether, c.whether);
    expectClosed();
    if (!c.effect) {
      // Clear weather has to remove the effect of the round before; the checks that follow need an
      // effect object and are skipped.
      EXPECT_FALSE(main->whether1);
      continue;
    }
    ASSERT_TRUE(main->whether1);
    EXPECT_EQ(main->whether1->name(), c.effect);
    // The effect hangs on the player, so it moves along with them.
    EXPECT_EQ(main->whether1->parent(), &object(people::player));
    ASSERT_TRUE(main->RainInner);
    ASSERT_TRUE(main->RainOuter);
    EXPECT_TRUE(main->RainInner->emitting());
    EXPECT_TRUE(main->RainOuter->emitting());
    EXPECT_NE(Main::FindDeep2(main->whether1.get(), c.layer), nullptr);
    int effects = 0;
    // Counting the player's children catches effects left over from earlier rounds: after the two
    // of button 53, button 55 must bring the count back to one.
    for (auto* child : object(people::player).children())
      effects += child->name().find("Parent Mobile") != std::string::npos;
    EXPECT_EQ(effects, c.effects);
  }
}

}  // namespace
