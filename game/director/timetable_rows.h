#pragma once
// The weekday timetable's rows live with the clock (clock.cpp); the handlers and the status line take
// the times of the school day from them, so each time is written once.
#include "game/director/main.h"

// When the period is `period` and the clock has reached `from` (or, for a night row, is back below
// it), the period becomes `next` and the handler runs.
struct TimetableRow {
  int period;
  float from;
  bool beforeFrom;
  int next;
  void (Main::*handler)();
};

// The weekday row that runs `handler`: GotoSchool, lunchTime, CleanSchool, ClubTime, AfterSchool and
// AfterSchool2 have one each.
const TimetableRow& weekdayRowOf(void (Main::*handler)());

// The director's clock at the time `handler`'s weekday row fires, still in the period that row leaves:
// the row fires again in the next frame, and the handler, its phase holding, does nothing then.
void clockAtRow(Main& main, void (Main::*handler)());
// The same time, in the period the row enters.
void clockPastRow(Main& main, void (Main::*handler)());
