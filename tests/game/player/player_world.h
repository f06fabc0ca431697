#pragma once
// A headless world for the player's controls: the director, the player (person 2) standing in the open
// south of the gate, input from script, and the play screen shown so pointers reach its sticks and pads.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "game/world/point.h"
#include "tests/game/person/person_world.h"

namespace test {

class PlayerWorld : public PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PersonWorld::makeWorld());
    world->scriptInput();
    main->env1.axis = 0;
    main->axis = 0;
  }

  void step(int frames = 1) { world->step(frames); }

  // The play screen in front, as after entering play.
  void showPlayScreen() {
    for (engine::SceneObject* w : world->find("/Canvas")->children()) w->setActive(w->name() == "Game");
    step();
  }
  engine::SceneObject* playScreen(std::string_view path) {
    return world->find("/Canvas")->child(std::string("Game/") + std::string(path));
  }
  static engine::Vec2 screenCentre(engine::SceneObject* o) {
    return o->getComponent<engine::ui::UiRect>()->screenRect().center();
  }

  static bool played(const std::string& clip) {
    for (const auto& play : engine::Audio::plays())
      if (play.clip == clip) return true;
    return false;
  }
  // The texts of the floating points shown (money paid, a reload), run together.
  std::string pointTexts() {
    std::string texts;
    for (const auto& o : world->scene.objects())
      if (auto* pt = o->getComponent<point>()) texts += pt->text;
    return texts;
  }

  // The player in the open, idle and free to move, in the third-person view.
  Character& playerInTheOpen() {
    Character* p = player();
    EXPECT_NE(p, nullptr);
    p->transform().setPosition(engine::Vec3(-92, 0, -45));
    p->transform().setRotation(engine::kIdentity);
    p->wait = p->sleep = p->freeze = p->isCommunicate = false;
    p->hungry = 50;
    main->env1.Fps = false;
    main->isTopMenu = false;
    main->loadComplete3 = true;  // in play: the person's frame drives the player
    step();
    return *p;
  }
};

}  // namespace test
