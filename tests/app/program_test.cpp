// Starts the real program and checks how it reads its command line and that it exits cleanly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch.h"

namespace {

using test::ProgramRun;
using test::runProgram;

TEST(ProgramTest, HeadlessRunStepsTheFramesAndPrintsTheRate) {
  const ProgramRun r = runProgram("--headless --frames 30 --seed 3");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("30 frames in"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("frames per second"), std::string::npos) << r.output;
}

TEST(ProgramTest, HelpAndBadArguments) {
  const ProgramRun help = runProgram("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
  const ProgramRun bad = runProgram("--frames lots");
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.output.find("--frames takes a whole number"), std::string::npos) << bad.output;
}

TEST(ProgramTest, AutoPlayRunsTheGameHoursAskedAndSumsThemUp) {
  const ProgramRun r = runProgram("--headless --auto --game-hours 0.5 --speed 7 --dt 0.1 --seed 3");
  EXPECT_EQ(r.status, 0) << r.output;
  // The status line of the first hour, printed after the 07:00 timetable row named the morning, then
  // the summary of half an hour of play from 07:00.
  EXPECT_NE(r.output.find("第1天(周一) 早上 07:0"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("play: 0:3"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("(day 1 07:00 to day 1 07:3"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("people: "), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("frame "), std::string::npos) << "the time per phase is missing: " << r.output;
}

// The timetable's 07:00 row fires on two frames of a new game; the first hour's line is still the one
// at 07:00, whatever the speed.
TEST(ProgramTest, TheFirstStatusLineIsTheOneAtSeven) {
  for (const char* speed : {"7", "1"}) {
    const ProgramRun r =
        runProgram(std::string("--headless --auto --game-hours 0.1 --dt 0.1 --seed 3 --speed ") + speed);
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t first = r.output.find("第1天(周一)");
    ASSERT_NE(first, std::string::npos) << r.output;
    EXPECT_EQ(r.output.compare(first, std::string("第1天(周一) 早上 07:00 ").size(), "第1天(周一) 早上 07:00 "), 0)
        << "at speed " << speed << ": " << r.output;
  }
}

// The game's own trace lines (the timetable's, the spawner's, the caption quality's) are for a
// developer: a player's run shows them only when asked for.
TEST(ProgramTest, DebugLinesAreWrittenOnlyWithDebugLog) {
  const std::string play = "--headless --auto --game-hours 0.2 --speed 7 --dt 0.1 --seed 3";
  const ProgramRun plain = runProgram(play);
  ASSERT_EQ(plain.status, 0) << plain.output;
  for (const char* line : {"main Goto School", "质量", "unique: "})
    EXPECT_EQ(plain.output.find(line), std::string::npos) << line << " in " << plain.output;
  const ProgramRun traced = runProgram(play + " --debug-log");
  ASSERT_EQ(traced.status, 0) << traced.output;
  EXPECT_NE(traced.output.find("debug: main Goto School"), std::string::npos) << traced.output;
}

TEST(ProgramTest, TheServiceAddressIsKeptInTheSettings) {
  const auto dir = test::scratchDir() / "service-address";
  const ProgramRun r = runProgram(dir, "--headless --frames 3 --service http://127.0.0.1:8123");
  ASSERT_EQ(r.status, 0) << r.output;
  std::ifstream stored(dir / "prefs.json");
  const std::string text((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("http://127.0.0.1:8123"), std::string::npos) << text;
}

TEST(ProgramTest, BadGameOptionsAreRefused) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {{"--speed 9", "--speed takes a number from 0.5 to 7"},
               {"--speed", "--speed needs a value"},
               {"--game-hours -2", "--game-hours takes a positive number"},
               {"--game-hours many", "--game-hours takes a positive number"},
               {"--service http://service.example", "--service takes an https address, or http to this machine"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const ProgramRun r = runProgram(std::string("--headless ") + c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

}  // namespace
