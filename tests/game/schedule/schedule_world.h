#pragma once
// People for schedule tests: the built world with its nav mesh, a director of the test's own that no
// frame runs, and people made from the "Velmora/npc" template and registered by number.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/scene/areas.h"
#include "game/scene/templates/person_controller.h"
#include "tests/support/game_world.h"
#include "tests/support/people.h"
#include "tests/support/world_test.h"

namespace test {

class ScheduleWorld : public WorldTest {
 protected:
  static inline GameWorld* world = nullptr;

  static void SetUpTestSuite() {
    world = new GameWorld();
    // The scene's own director would start play; these tests drive people one by one.
    if (auto* director = world->find("/Main")) director->setActive(false);
  }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }

  // The world outlives the test: only its people go.
  void dropWorld() override {
    for (auto& o : Main::ch)
      if (o) engine::destroy(o.get());
    world->step();
    Main::ch.clear();
    Main::chcc.clear();
  }

  // Gives a person without a body model the animator every body plays, so its parameters can be read.
  static void giveAnimator(Character* c) {
    c->anim = c->object().addComponent<engine::Animator>();
    c->anim->setController(scene::personController());
  }

  // A person of that number and kind standing at `at`, past its first frame and tied to `director`.
  Character* person(int no, int type = kind::student, engine::Vec3 at = scene::kGate) {
    auto body = engine::Templates::create("Velmora/npc", at, engine::Quat{1, 0, 0, 0});
    if (!body) return nullptr;
    Character* c = &putAt(no, body);
    world->step();                        // its start step, run as an ordinary student's so that no player set-up runs
    c->bindBalloon(&c->object(), false);  // balloon and marks, as the body set-up binds them
    c->main = &director;
    c->no = no;
    c->type = type;
    c->object().transform().setPosition(at);
    return c;
  }

  // Switches the person to a state the way every caller does.
  static void dispatch(Character* c, int state) {
    c->state = state;
    c->newGoal();
  }

  Main director;
};

}  // namespace test
