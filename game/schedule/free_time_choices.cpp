/*
 * Decides whether it is time for an outing, which outing a given draw leads to, and which students
 * stand out by intelligence. The calendar tests and the outing choice depend only on their
 * arguments, so the caller makes the random draw; the student search reads the people present.
 */
#include "game/schedule/free_time_choices.h"

#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"

namespace free_time {

namespace {
using st = Character::st;
constexpr int kWorkdays = 5;
constexpr int kMaidBelow = 1500;
constexpr float kNoticedAbove = 5, kNoticedBelow = 10000;
}  // namespace

// Days 5 and 6 of each seven are holidays, counting from 0: day 12 gives 12 % 7 = 5, a holiday.
bool isHoliday(const Main& director) { return director.day % 7 >= kWorkdays; }

bool outingTime(const Main& director) { return isHoliday(director) || director.datetime >= at(18); }

int outingState(const Character& person, bool holiday, int draw) {
  if (person.no == people::cafeMaidStudent && person.type == kind::student && draw < kMaidBelow) return st::cafeMaid;
  // A weekday's 4000 draws split 1500, 1500 and 1000; a holiday's 5000 split 2000, 2000 and 1000.
  // For the cafe maid, draws below 1500 are already taken, which on a weekday is the whole bus
  // share.
  if (draw < (holiday ? 2000 : 1500)) return st::busStop1;
  if (draw < (holiday ? 4000 : 3000)) return st::liftStop1;
  return st::shrine;
}

StudentsByIntelligence studentsByIntelligence() {
  StudentsByIntelligence found;
  float best = kNoticedAbove, lowest = kNoticedBelow;
  forEachPresentLiving([&](const Character& c) {
    if (c.type != kind::student) return;
    // Strict comparisons keep the first of equals, and a lone student can be both best and lowest.
    if (c.inteli > best) {
      best = c.inteli;
      found.best = c.no;
    }
    if (c.inteli < lowest) {
      lowest = c.inteli;
      found.lowest = c.no;
    }
  });
  return found;
}

}  // namespace free_time
