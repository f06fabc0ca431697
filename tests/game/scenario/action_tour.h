#pragma once
// The player's tour of the action step: entered from the top menu as a player enters play, it sets the
// player down at one situation after another and works each with the keys alone (J K L I U O are the
// pad's A B X Y L R). Each stop is a file in tests/game/scenario/tour/ that registers itself with
// TOUR_STOP; the tour runs the stops in their order, on one world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tests/game/director/director_fixture.h"
#include "tests/support/game_world.h"

namespace test {

class ActionTour : public DirectorTest {
 public:
  // The start button and the confirm window's yes, then frames until the player's own frame runs.
  void enterPlay();

  Character& me() const { return *player(); }
  Main& director() const { return *main; }
  GameWorld& game() const { return *world; }

  // A key held for one frame, then `after` more frames.
  void tap(const char* key, int after = 2) {
    engine::ScriptedInput::tap(key);
    world->step(1 + after);
  }
  void frames(int n = 1) { world->step(n); }

  std::string prompt1() const { return me().ActionText1 ? me().ActionText1->text() : "(no line 1)"; }
  std::string prompt2() const { return me().ActionText2 ? me().ActionText2->text() : "(no line 2)"; }

  // The player set down there, idle, empty-handed and free to move, and one frame stepped.
  void standAt(engine::Vec3 at, float yawDegrees = 0);
  // A person of that kind spawned, started, and put down there.
  Character& personAt(int kind, engine::Vec3 at);
};

using TourStopFn = void (*)(ActionTour&);
struct TourStop {
  int order;
  const char* name;
  TourStopFn run;
};
std::vector<TourStop>& tourStops();
bool addTourStop(int order, const char* name, TourStopFn run);

}  // namespace test

// TOUR_STOP(order, Name) { ...body using `t`, the tour... }: the stops run by ascending order; the
// situations' own order in the action step is the natural one.
#define TOUR_STOP(order, name)                                                        \
  static void tourStop_##name(::test::ActionTour& t);                                 \
  [[maybe_unused]] static const bool tourStopAdded_##name =                           \
      ::test::addTourStop(order, #name, &tourStop_##name);                            \
  static void tourStop_##name([[maybe_unused]] ::test::ActionTour& t)
