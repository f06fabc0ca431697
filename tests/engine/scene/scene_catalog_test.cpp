/*
 * Checks how a scene registered under a name replaces the running one, either by loadScene or
 * through a SceneLoad handle. SetUp registers two builders and loads a third scene, Start,
 * directly, so finding Start tells that no switch has happened yet. Switches take effect inside
 * world.step(), which is why the tests step before they look for the new scene.
 */
#include "engine/scene/scene_catalog.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/support/engine_world.h"

namespace {

struct SceneCatalogTest : ::testing::Test {
  test::EngineWorld world;
  void SetUp() override {
    engine::SceneCatalog::add("Test/First", [](engine::Scene& s) { s.create("First"); });
    engine::SceneCatalog::add(
        "Test/Slow", [](engine::Scene& s) { s.create("Slow"); }, [](float seconds) { return seconds >= 10; });
    world.scene.setBuilder([](engine::Scene& s) { s.create("Start"); });
    world.scene.load();
  }
};

TEST_F(SceneCatalogTest, LoadingByNameSwitchesAtTheFrameEndAndReloadsBuildTheNewScene) {
  EXPECT_TRUE(engine::loadScene("Test/First"));
  EXPECT_TRUE(engine::find("Start"));
  world.step();
  EXPECT_FALSE(engine::find("Start"));
  EXPECT_TRUE(engine::find("First"));
  world.scene.requestReload();
  world.step();
  EXPECT_TRUE(engine::find("First"));

  EXPECT_FALSE(engine::loadScene("Test/None"));
  world.step();
  EXPECT_TRUE(engine::find("First"));
  EXPECT_TRUE(engine::log::contains("no scene named \"Test/None\""));
}

TEST_F(SceneCatalogTest, ABackgroundLoadSwitchesOnlyWhenReadyAndAllowed) {
  auto load = engine::SceneLoad::begin("Test/First");
  // Five frames make a scene without a condition ready, but allowSceneActivation starts out false
  // and holds Start in place.
  world.step(5);
  EXPECT_TRUE(load->isReady());
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(engine::find("Start"));
  load->allowSceneActivation = true;
  world.step();
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(engine::find("First"));
}

TEST_F(SceneCatalogTest, ASlowSceneIsNotShownBeforeItIsReadyEvenWhenAllowed) {
  auto load = engine::SceneLoad::begin("Test/Slow");
  load->allowSceneActivation = true;
  // At thirty frames a second, 270 frames are nine seconds, below the ten that Test/Slow's
  // condition asks for; 31 more make 301, just over ten.
  world.step(30 * 9);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(engine::find("Start"));
  world.step(31);
  EXPECT_TRUE(load->isDone());
  EXPECT_TRUE(engine::find("Slow"));
}

TEST_F(SceneCatalogTest, AnUnknownSceneNeverCompletes) {
  auto load = engine::SceneLoad::begin("Test/None");
  load->allowSceneActivation = true;
  world.step(3);
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(engine::find("Start"));
}

}  // namespace
