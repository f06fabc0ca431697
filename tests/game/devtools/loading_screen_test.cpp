// The loading screen behind the loading scene's button: its texts over at least 3 s, then the switch.
#include "game/ui/loading_screen.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_catalog.h"
#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "tests/game/devtools/demo_world.h"

namespace {

struct LoadingScreen : ::testing::Test {
  test::DemoWorld world{"loading"};
  PlayGame* loader = world.part<PlayGame>("Loader");

  void SetUp() override {
    ASSERT_NE(loader, nullptr);
    engine::SceneCatalog::add(
        "Test/Quick", [](engine::Scene& s) { s.create("QuickScene"); }, [](float seconds) { return seconds >= 0.5f; });
    engine::SceneCatalog::add(
        "Test/Slow", [](engine::Scene& s) { s.create("SlowScene"); }, [](float seconds) { return seconds >= 10; });
  }
  std::string shown() const {
    auto* text = world.part<engine::ui::Text>("LoadingPanel/ProgressText");
    return text ? text->text() : "(no panel)";
  }
  // Steps until the time since the start is at least `seconds` (the click happens at 0).
  void stepTo(float seconds) {
    while (engine::Time::secondsSinceStart() - clickedAt < seconds - 1e-4) world.step();
  }
  double clickedAt = 0;
  void clickLoad(const char* target) {
    loader->targetSceneName = target;
    world.step();
    clickedAt = engine::Time::secondsSinceStart();
    ASSERT_TRUE(engine::ui::click("/Canvas/Load"));
  }
};

TEST_F(LoadingScreen, AQuickSceneIsShownOnlyAfterThreeSecondsOfRisingPercentages) {
  EXPECT_EQ(world.find("LoadingPanel"), nullptr);  // hidden until a load starts
  clickLoad("Test/Quick");
  EXPECT_EQ(shown(), "加载中: 0%");
  stepTo(1.5f + 1.0f / 30);  // the count starts a frame after the click
  EXPECT_EQ(shown(), "加载中: 50%");
  stepTo(2.9f);
  EXPECT_TRUE(world.find("Loader"));
  EXPECT_EQ(world.find("QuickScene"), nullptr);
  stepTo(3.0f + 1.0f / 30);
  EXPECT_EQ(shown(), "加载完成，准备切换场景...");
  world.step();
  EXPECT_TRUE(world.find("QuickScene"));
  EXPECT_EQ(world.find("Loader"), nullptr);
}

TEST_F(LoadingScreen, ASlowSceneShowsTheReadyTextFromThreeSecondsUntilItIsDone) {
  clickLoad("Test/Slow");
  stepTo(3.1f);
  EXPECT_EQ(shown(), "加载完成，准备切换场景...");
  stepTo(9.9f);
  EXPECT_EQ(shown(), "加载完成，准备切换场景...");
  EXPECT_EQ(world.find("SlowScene"), nullptr);
  stepTo(10.2f);
  EXPECT_TRUE(world.find("SlowScene"));
}

// Reads the progress text after the frame's routines, before the frame's end switches the scene.
struct TextProbe : engine::Behaviour {
  engine::Ref<engine::ui::Text> text;
  std::string* last = nullptr;
  void onAfterAnimation() override {
    if (text && last) *last = text->text();
  }
};

TEST_F(LoadingScreen, TheLastFrameBeforeTheSwitchSaysTheSwitchIsDone) {
  std::string last;
  auto* probe = world.scene.create("Probe")->addComponent<TextProbe>();
  probe->text = loader->progressText;
  probe->last = &last;
  clickLoad("Test/Quick");
  for (int i = 0; i < 200 && world.find("Loader"); ++i) world.step();
  EXPECT_EQ(last, "场景切换完成!");
}

TEST_F(LoadingScreen, WithoutItsTextTheLoadSaysSoAndStillSwitches) {
  loader->progressText = nullptr;
  clickLoad("Test/Quick");
  EXPECT_TRUE(test::DemoWorld::logCount("has no progress text"));
  stepTo(3.2f);
  EXPECT_TRUE(world.find("QuickScene"));
}

TEST_F(LoadingScreen, TheUncalledEnglishTextRoundsThePercentage) {
  loader->UpdateProgressText(0.426f);
  EXPECT_EQ(shown(), "(no panel)");  // the panel is hidden; its text is still written
  world.find("/Canvas")->child("LoadingPanel")->setActive(true);
  EXPECT_EQ(shown(), "Loading: 43%");
}

}  // namespace
