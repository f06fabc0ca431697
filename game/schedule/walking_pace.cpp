/*
 * Looks up how a person walks in a given state: a speed factor, and two flags for spreading the
 * goal and planning the walk early. The three public functions search one constant table, and a
 * state without a row gets both flags off. Only the speed depends on the person, through
 * exceptions tested before the table.
 */
#include "game/schedule/walking_pace.h"

#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
using st = Character::st;

struct Pace {
  int state;
  float slowest, fastest;  // the speed factor is drawn between them
  bool path;               // plan the walk as soon as the routine exists
  bool spread;             // spread the goal so a crowd does not meet in one point
};

// States not listed walk at 1, plan nothing at once and get no spread.
constexpr Pace kPaces[] = {
    {st::freetime, 0.6f, 1.4f, false, false},
    {st::escape, 3.5f, 3.5f, false, false},
    {st::escape2, 3.5f, 3.5f, false, false},
    {st::gotoAccident, 4, 4, true, false},
    {st::gotoCapture, 4, 4, true, true},
    {st::gotoLocker, 3.5f, 3.5f, false, false},
    {st::gotoGate, 1, 1.8f, false, false},
    {st::gotoGate2, 1, 1.8f, false, false},
    {st::toTennisClub, 1, 1, false, true},
    {st::toSwimmingClub, 1, 1, false, true},
    {st::gotoClassRoom, 1, 1, true, false},
    {st::afterSchool, 1, 1, true, false},
    {st::gotoShop, 1, 3.6f, true, false},
    {st::actToilet, 2, 2, true, true},
    {st::FollowMe, 2.5f, 2.5f, true, true},
    {st::Call, 2.5f, 2.5f, true, true},
    {st::toGameClub, 1, 1, false, true},
    {st::toKarateClub, 1, 1, false, true},
    {st::gotoShop2, 0.7f, 1.8f, true, false},
    {st::toBaskeClub, 1, 1, false, true},
    {st::physicalMeasure, 1, 1, false, true},
    {st::mensToilet, 3, 3, false, true},
    {st::library, 1.8f, 1.8f, false, true},
    {st::council, 2.5f, 2.5f, false, false},
    {st::sea, 3, 3, false, true},
    {st::toMusicClub, 1, 1, false, true},
    {st::toSoccerClub, 1, 1, false, true},
    {st::toCookingClub, 1, 1, false, true},
    {st::toGardeningClub, 1, 1, false, true},
    {st::busStop1, 1, 1, false, true},
    {st::busStop2, 1, 1, false, true},
};

// Null for a state without a row, which callers have to test. The first match wins, so a second
// row for the same state would have no effect.
const Pace* paceOf(int state) {
  for (const Pace& p : kPaces)
    if (p.state == state) return &p;
  return nullptr;
}
}  // namespace

float stateBaseSpeed(const Character& person, int state) {
  // Replaces the table's 4 for this type only; the flags for gotoCapture still come from its row.
  if (state == st::gotoCapture && person.type == kind::vuruzu) return 1.5f;
  // Anyone who is neither class teacher nor student falls through to the row's speed of 1.
  if (state == st::gotoClassRoom) {
    if (person.type == kind::classTeacher) return 4.2f;
    if (person.type == kind::student) return 4;
  }
  const Pace* p = paceOf(state);
  if (!p) return 1;
  // Equal bounds return without a draw, so a fixed pace uses up no random number; freetime draws
  // between 0.6 and 1.4.
  return p->slowest == p->fastest ? p->slowest : engine::Random::range(p->slowest, p->fastest);
}

bool stateSpreadsGoal(int state) {
  const Pace* p = paceOf(state);
  return p && p->spread;
}

// True for actToilet, whose routine waits for isGoal before it plans any walk itself; false for
// mensToilet, whose routine calls planWalk before it waits.
bool statePlansPathAtOnce(int state) {
  const Pace* p = paceOf(state);
  return p && p->path;
}
