#include "app/play_session.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"

namespace {

constexpr double kDaySeconds = kDayLength;
constexpr double kHourSeconds = kHourLength;

double absoluteClock(const Main& director) { return director.day * kDaySeconds + director.datetime; }

// "day 1 07:00" for an absolute clock.
std::string clockText(double clock) {
  const auto whole = static_cast<long long>(clock);
  const auto day = static_cast<long long>(kDaySeconds), hour = static_cast<long long>(kHourSeconds);
  char buf[48];
  std::snprintf(buf, sizeof buf, "day %lld %02lld:%02lld", whole / day + 1, whole % day / hour, whole % hour / 60);
  return buf;
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

// Looked up by path only when the last holder is gone (a reload makes a new one): a search of the
// scene every frame is a cost the headless day notices.
Main* PlaySession::currentDirector() {
  if (!directorHolder_) directorHolder_ = engine::find("/Main");
  return directorHolder_ ? directorHolder_->getComponent<Main>() : nullptr;
}

bool PlaySession::afterFrame() {
  if (frames_++ == 0) firstFrame_ = std::chrono::steady_clock::now();
  Main* director = currentDirector();
  if (!director) {
    engine::log::once("session:nodirector", "no director at /Main: nothing to play");
    failed_ = true;
    return false;
  }
  if (!director->loadComplete3) {
    if (options_.autoPlay) enterNewGame();
    if (director_ == nullptr && frames_ > kMaxFramesToEnterPlay) {
      engine::log::error("play did not start within " + std::to_string(kMaxFramesToEnterPlay) +
                         " frames (a run without a window enters play only with --auto)");
      failed_ = true;
      return false;
    }
    return true;
  }
  followClock(*director);
  printHourlyStatus(*director);
  const double covered = coveredBefore_ + (lastClock_ - startClock_);
  return !options_.gameHours || covered < *options_.gameHours * kHourSeconds;
}

void PlaySession::enterNewGame() {
  const Main* director = currentDirector();
  if (!director || !director->loadComplete || !director->isTopMenu || Main::pause) return;
  // The confirm window comes first until play was entered once in this run of the program.
  if (engine::find("/Canvas/Kakunin")) engine::ui::click("/Canvas/Kakunin/Button1");
  else
    engine::ui::click("/Canvas/TopMenu/Button1");
}

void PlaySession::followClock(const Main& director) {
  const double clock = absoluteClock(director);
  if (&director != director_) {
    // A reload starts a fresh director on a fresh clock: what the last one covered is kept.
    if (director_) coveredBefore_ += lastClock_ - startClock_;
    director_ = &director;
    startClock_ = lastClock_ = clock;
    if (firstClock_ < 0) firstClock_ = clock;
    printedHour_ = -1;
    hourPending_ = false;
    scheduleSeen_ = director.timeSchedule;
    phaseSeen_ = director.state;
  }
  // The timetable sets the clock back a little at some boundaries; only new time counts.
  lastClock_ = std::max(lastClock_, clock);
}

void PlaySession::printHourlyStatus(const Main& director) {
  const std::string status = director.StatusText ? director.StatusText->text() : std::string();
  const double clock = absoluteClock(director);
  const int hour = static_cast<int>(clock / kHourSeconds);
  const bool rowFired = director.timeSchedule != scheduleSeen_;
  const bool phaseTurned = director.state != phaseSeen_;
  scheduleSeen_ = director.timeSchedule;
  phaseSeen_ = director.state;
  if (hour != printedHour_ && !hourPending_) {
    printedHour_ = hour;
    hourTurnClock_ = clock;
    hourStepped_ = false;
    hourPending_ = true;
  }
  if (!hourPending_) return;
  // The line is rebuilt once a real second, before the frame's clock step, and again by a timetable
  // row before its handler runs. The hour's line is the first rebuild after the clock has stepped in
  // that hour, timetable included. A row's own line is that rebuild unless its handler turned the
  // phase after it (the first 07:00 row's line has no word for the morning yet; the row fires again
  // next frame, its handler holding, and that line has the word).
  const bool rowLineCurrent = rowFired && !phaseTurned && clock > hourTurnClock_;
  if (rowLineCurrent && !status.empty()) {
    printLine(status);
    return;
  }
  if (rowFired || (!hourStepped_ && clock > hourTurnClock_)) {
    hourStepped_ = true;
    statusAtStep_ = status;
    return;
  }
  if (hourStepped_ && !status.empty() && status != statusAtStep_) printLine(status);
}

void PlaySession::printLine(const std::string& status) {
  std::printf("%s\n", oneLine(status).c_str());
  std::fflush(stdout);
  hourPending_ = false;
}

std::string PlaySession::summary() const {
  const double covered = coveredBefore_ + (lastClock_ - startClock_);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - firstFrame_).count();
  const auto minutes = static_cast<long long>(covered / 60);
  char head[160];
  std::snprintf(head, sizeof head, "play: %lld:%02lld of game time (%s to %s), %lld frames, %.1f frames per second",
                minutes / 60, minutes % 60, director_ ? clockText(firstClock_).c_str() : "-",
                director_ ? clockText(lastClock_).c_str() : "-", static_cast<long long>(frames_),
                seconds > 0 ? static_cast<double>(frames_) / seconds : 0.0);

  std::map<std::string, int> byState;
  for (size_t i = 0; i < Main::ch.size() && i < Main::chcc.size(); ++i) {
    const Character* c = Main::ch[i] ? Main::chcc[i].get() : nullptr;
    if (!c) continue;
    if (c->isDead) ++byState["dead"];
    else if (c->isExit)
      ++byState["gone"];
    else {
      const std::string_view name = ScheduleStates::name(c->state);
      ++byState[name.empty() ? std::to_string(c->state) : std::string(name)];
    }
  }
  std::vector<std::pair<std::string, int>> counts(byState.begin(), byState.end());
  std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string people;
  for (const auto& [state, n] : counts) people += (people.empty() ? "" : ", ") + state + " " + std::to_string(n);
  return std::string(head) + "; people: " + (people.empty() ? "none" : people);
}
