// The ways back to the game's own scene: the play screen's back key and the developer scenes' back
// buttons, each of which builds the school again on its top menu.
#include "game/world/scene_exits.h"

#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/ui/scripted.h"
#include "game/devtools/scenes/demo_builders.h"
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

TEST_F(SceneExits, TheDeveloperScenesBackButtonsReturnToTheSchool) {
  for (auto build : {devtools::scenes::buildDecalScene, devtools::scenes::buildFollowCameraScene}) {
    freshWorld();
    world->scene.setBuilder(build);
    world->scene.requestReload();
    world->step(2);
    ASSERT_EQ(world->director(), nullptr);
    markThisScene();
    ASSERT_TRUE(engine::ui::click("/Canvas/Back"));
    world->step();
    expectSchoolAgain();
  }
}

TEST_F(SceneExits, ReturnHomeFromAnyObject) {
  markThisScene();
  world->scene.create("Button")->addComponent<ReturnHome>()->LoadScence();
  world->step();
  expectSchoolAgain();
}

}  // namespace
