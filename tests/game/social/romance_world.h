#pragma once
// The romance scenes' stage: the player and its partner 1 m apart on the open ground, facing each
// other, with everybody else 30 m and more away; watchers are put where a test wants them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "tests/game/social/opinions_fixture.h"

namespace test {

class Romance : public OpinionsTest {
 protected:
  using st = Character::st;
  static constexpr int kA = people::player, kP = 3, kW = 5;  // asker, partner and a watcher
  static constexpr int kFrames = 30;                         // a second

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(OpinionsTest::makeWorld());
    Main::speed4 = 1;
    Main::English = false;
    put(kA, 0, 0);
    put(kP, 0, 1);
    face(kP, kA);
    for (int n = 0; n < kPeople; ++n) person(n).state = st::freetime;
    person(kA).gameMessage = object(kA).addComponent<engine::ui::Text>();
  }

  // Person n stands at (x, z) looking at the asker.
  void watchFrom(int n, float x, float z) {
    put(n, x, z);
    face(n, kA);
  }
  // A wall across the open ground at x.
  void wall(float x) {
    auto w = engine::Scene::current().create("wall", ground + engine::Vec3(x, 1, 0));
    w->addComponent<engine::BoxCollider>()->setSize(engine::Vec3(0.2f, 4, 8));
  }
  void talking() {
    ASSERT_TRUE(person(kA).openTalk(kP, "", 20, 35));
    ASSERT_TRUE(person(kP).openTalk(kA, "", 40, 100));
  }
  std::string message() { return person(kA).gameMessage->text(); }
  int missionState(int n) { return main->mis1.locked.at(n); }
  engine::Vec3 at(int n) { return object(n).transform().position(); }
  // The scene starts as a routine of the player's person.
  void run(engine::Routine r) { person(kA).startRoutine(std::move(r)); }
};

}  // namespace test
