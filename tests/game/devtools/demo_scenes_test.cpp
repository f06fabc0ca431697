// Every developer scene builds and runs a few hundred frames headless without an error, the program
// opens them by name and lists them in its help.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tests/game/devtools/demo_world.h"
#include "tests/support/program_run.h"

namespace {

using test::ProgramRun;
using test::runProgram;

class DemoSceneRun : public ::testing::TestWithParam<std::string> {};

// An error in the log fails the run even if nothing crashed. The missing template is searched for
// by its text, whatever level it was logged at.
TEST_P(DemoSceneRun, RunsThreeHundredFramesWithoutAnError) {
  test::DemoWorld world(GetParam());
  world.step(300);
  for (const auto& e : engine::log::entries()) EXPECT_NE(e.level, engine::log::Level::Error) << e.text;
  EXPECT_FALSE(engine::log::contains("template not found")) << "only the crowd's lookup may miss, and it asks first";
}

// Called while gtest sets up its parameters, before any DemoWorld exists, so the scene list must
// be available without one.
std::vector<std::string> sceneNames() {
  std::vector<std::string> names;
  for (const auto& s : devtools::demoScenes()) names.emplace_back(s.name);
  return names;
}

// The scene's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores; gtest refuses others.
INSTANTIATE_TEST_SUITE_P(DemoScenes, DemoSceneRun, ::testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

TEST(DemoScenes, TheListNamesEveryScene) {
  // rfind with position 0 can only match at the very start, so this tests the beginning of the
  // list.
  EXPECT_EQ(devtools::demoSceneList().rfind("scenes: controller, ragdoll, crowd", 0), 0u) << devtools::demoSceneList();
  for (const auto& s : devtools::demoScenes()) {
    EXPECT_NE(devtools::demoSceneList().find(std::string(s.name)), std::string::npos);
    // Addresses are compared: the lookup must return the list's own entry and not a copy, which is
    // also why the loop takes references.
    EXPECT_EQ(devtools::findDemoScene(s.name), &s);
  }
  EXPECT_EQ(devtools::findDemoScene("school"), nullptr);
}

// Runs the real program and judges it by exit status and output. The plain game run is the
// counterpart of the controller scene: the 800x450 message must appear in the one and not in the
// other.
TEST(DemoScenes, TheProgramOpensOneByNameAndListsThemInItsHelp) {
  const ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  // The line breaks on both sides require the list to have a line to itself.
  EXPECT_NE(help.output.find("\n" + devtools::demoSceneList() + "\n"), std::string::npos) << help.output;

  const ProgramRun run = runProgram("--scene controller --headless --frames 300 --seed 3");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("300 frames in"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("the resolution change to 800x450 is skipped"), std::string::npos) << run.output;

  const ProgramRun game = runProgram("--headless --frames 30 --seed 3");
  EXPECT_EQ(game.status, 0) << game.output;
  EXPECT_EQ(game.output.find("800x450"), std::string::npos) << "the frame counter's narrowing stays in its scene";

  struct Case {
    const char* args;
    const char* message;
  } refused[] = {{"--scene castle", "there is no scene named castle"},
                 {"--scene", "--scene needs a name"},
                 {"--scene crowd --auto", "--scene opens a developer scene"}};
  // The arguments under test come last, so that a bare --scene really has no name after it. A
  // refusal needs both a failing status and its own message.
  for (const auto& c : refused) {
    const ProgramRun r = runProgram(std::string("--headless ") + c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

}  // namespace
