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
  // A person of that kind spawned, started, and put down there. One of the game's own people of that kind
  // is taken first, while one is free (alive, idle, empty-handed, unattached and not yet taken by a
  // stop): only the game's own numbers have a place in everyone's opinions, which talks need.
  Character& personAt(int kind, engine::Vec3 at);

  // Room to stand in, on the road south of the school gate, away from the places the stops use.
  static engine::Vec3 openGround() { return engine::Vec3(-92, 0, -45); }
  // A person of that kind `away` metres in front of the player, held still and the player's nearest.
  Character& personInFront(int kind, float away = 0.5f);
  // A person a stop was given, held still far from every stop's place, out of everyone's way.
  void putAway(Character& c);

  // A key held down for `frames` frames, then let go, then `after` more frames.
  void holdKey(const char* key, int frames, int after = 2);
  // Up to `limit` frames until `done` holds; whether it did.
  template <class F>
  bool framesUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) world->step();
    return done();
  }

  // The other lines the player sees: the zombie's bite line, the button legend, the message line, and a
  // person's speech balloon.
  std::string bitePrompt() const { return textOf(me().ActionText, "(no bite line)"); }
  std::string legend() const { return textOf(me().ActionStatic, "(no legend)"); }
  std::string message() const { return textOf(me().gameMessage, "(no message line)"); }
  static std::string balloonOf(const Character& c);
  std::string balloon() const { return balloonOf(me()); }

  // The object made from that template, named as the game names it, in the player's right hand with the
  // pick-up code of its name.
  engine::SceneObject& hold(const std::string& templatePath);
  // The pick-up code of an item's object name (-1 for a name no list knows).
  static int itemCode(const std::string& name);
  // Whatever the player holds or stores destroyed and both hands empty.
  void letGo();
  // The player touches the object, as its trigger would offer it (a shop item with its shop record).
  void touch(engine::SceneObject* ob);

 private:
  Character* freePersonOf(int kind);
  std::vector<int> taken_;  // the people stops were given

  template <class T>
  static std::string textOf(const T& text, const char* none) {
    return text ? text->text() : none;
  }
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
