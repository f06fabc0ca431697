#pragma once
// A headless world for the player's controls: the director, the player (person 2) standing in the open
// south of the gate, input from script, and the play screen shown so pointers reach its sticks and pads.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "game/player/fixed_touch_field.h"
#include "tests/game/person/person_world.h"

namespace test {

class PlayerWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ScriptedInput::install(people.world->app);
    FixedTouchField::TouchDist = engine::Vec2(0);
    Main::isGameOver = false;
    Main::Auto = false;
    main().env1.axis = 0;
    main().axis = 0;
  }
  void TearDown() override { engine::Input::reset(); }

  Main& main() { return *people.main; }
  void step(int frames = 1) { people.world->step(frames); }

  // The play screen in front, as after entering play.
  void showPlayScreen() {
    for (engine::SceneObject* w : people.world->find("/Canvas")->children()) w->setActive(w->name() == "Game");
    step();
  }
  engine::SceneObject* playScreen(std::string_view path) {
    return people.world->find("/Canvas")->child(std::string("Game/") + std::string(path));
  }
  static engine::Vec2 screenCentre(engine::SceneObject* o) {
    return o->getComponent<engine::ui::UiRect>()->screenRect().center();
  }

  // The player in the open, idle and free to move, in the third-person view.
  Character& playerInTheOpen() {
    Character* p = people.player();
    EXPECT_NE(p, nullptr);
    p->transform().setPosition(engine::Vec3(-92, 0, -45));
    p->transform().setRotation(engine::kIdentity);
    p->wait = p->sleep = p->freeze = p->isCommunicate = false;
    p->hungry = 50;
    Main::vr = 0;
    main().env1.Fps = false;
    main().isTopMenu = false;
    main().loadComplete3 = true;  // in play: the person's frame drives the player
    step();
    return *p;
  }

  People people;
};

}  // namespace test
