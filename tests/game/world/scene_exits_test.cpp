// The ways back to the game's own scene: the play screen's back key and the developer scenes' back
// buttons, each of which builds the school again on its top menu.
#include "game/world/scene_exits.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "tests/support/world_test.h"

namespace {

class SceneExits : public test::GameTest {
 protected:
  void makeWorld() override { buildWorld(1); }

  // A mark the next build of the scene does not make.
  void markThisScene() { world->scene.create("ThisScene"); }
  void expectSchoolAgain() {
    EXPECT_EQ(world->find("ThisScene"), nullptr);
    Main* fresh = world->director();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isTopMenu);
  }
};

TEST_F(SceneExits, TheBackKeyDuringPlayGoesBackToTheTopMenu) {
  world->scriptInput();
  engine::SceneObject* game = world->find("/Canvas")->child("Game");
  ASSERT_NE(game->getComponent<SceneExit>(), nullptr);
  markThisScene();
  engine::ScriptedInput::tap("escape");
  world->step();
  EXPECT_TRUE(world->find("ThisScene")) << "the play screen is hidden on the top menu";
  game->setActive(true);
  engine::ScriptedInput::tap("escape");
  world->step(2);
  expectSchoolAgain();
}

TEST_F(SceneExits, ReturnHomeFromAnyObject) {
  markThisScene();
  world->scene.create("Button")->addComponent<ReturnHome>()->LoadScence();
  world->step();
  expectSchoolAgain();
}

}  // namespace
