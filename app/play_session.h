#pragma once
// One run of play as the program drives it: under auto-play it enters a new game from the top menu as
// soon as the director is ready (again after a reload), prints the status line once per game hour,
// ends the run after the game hours asked for, and sums the run up in one line.
#include <chrono>
#include <cstdint>
#include <string>

#include "app/game_options.h"
#include "engine/scene/object.h"

class Main;

class PlaySession {
 public:
  // Frames the director may take from the scene's start to full load before the run is given up.
  static constexpr int64_t kMaxFramesToEnterPlay = 3000;

  explicit PlaySession(const GameRunOptions& options) : options_(options) {}

  // After every frame; false ends the run.
  bool afterFrame();
  // "play: 13:00 of game time (day 1 07:00 to day 1 20:00), 19512 frames, 812.3 frames per second;
  // people: home 40, afterSchool 12, ..."
  std::string summary() const;
  // Non-zero when play never started.
  int exitCode() const { return failed_ ? 1 : 0; }

 private:
  Main* currentDirector();
  void enterNewGame();
  void followClock(const Main& director);
  void printHourlyStatus(const Main& director);
  void printLine(const std::string& status);

  GameRunOptions options_;
  engine::Ref<engine::SceneObject> directorHolder_;  // the object "/Main"
  const Main* director_ = nullptr;                   // the one whose clock is followed; a reload makes a new one
  int64_t frames_ = 0;
  std::chrono::steady_clock::time_point firstFrame_;
  bool failed_ = false;

  double coveredBefore_ = 0;               // game seconds of play under earlier directors
  double startClock_ = 0, lastClock_ = 0;  // day * 86400 + datetime of the current director
  double firstClock_ = -1;
  int printedHour_ = -1;
  bool hourPending_ = false;  // the hour turned and its line is not printed yet
  double hourTurnClock_ = 0;
  bool hourStepped_ = false;  // the clock has stepped since the hour turned
  std::string statusAtStep_;  // the line as it stood after that step, to see rebuilt
  float scheduleSeen_ = -1;   // the timetable period after the last frame
  int phaseSeen_ = -1;        // the school's phase after the last frame
};
