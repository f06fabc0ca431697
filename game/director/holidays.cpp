// Holidays send the school's people on outings; the next-day skip puts them back on the way to school.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/school_return.h"
#include "game/director/timetable_rows.h"
#include "game/person/character.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"

namespace {

using st = ScheduleStates;

bool draw(int percentTimes100) { return engine::Random::range(0, 10000) < percentTimes100; }

// Someone at the sea takes the bus back first and goes on to `then` from there.
void sendVia(Character& c, int then) {
  if (c.state == st::sea) {
    c.nextState = then;
    c.newGoal0(st::busStop2, {});
  } else {
    c.newGoal0(then, {});
  }
}

void sendOnOuting(Character& c) {
  for (const int place : {st::shrine, st::cafe, st::library})
    if (c.state != place && draw(1500)) {
      sendVia(c, place);
      return;
    }
  const bool nearSea = c.state == st::sea || c.state == st::busStop1 || c.state == st::busStop2;
  if (!nearSea && draw(5000)) {
    c.newGoal0(st::busStop1, {});
    return;
  }
  if (c.state != st::ski && c.state != st::liftStop1) c.newGoal0(st::liftStop1, {});
}

}  // namespace

void Main::holiday() {
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->type > kind::nurse) continue;               // the school's people but the lecturer
    if (c->type == kind::clerk || c->type == kind::nurse) {  // the clerk and the nurse stay about the school
      c->newGoal0(st::freetime, {});
      continue;
    }
    if (c->isDead || c->isExit) continue;
    if (c->state == st::gotoAccident || c->state == st::gotoCapture || c->state == st::mobile) continue;
    if (c->type == kind::student && activity::isClub(c->clubNo) && c->state != st::gotoLocker && draw(4000)) {
      sendVia(*c, st::gotoLocker);
      continue;
    }
    sendOnOuting(*c);
  }
}

void Main::NextDay() {
  state = st::gotoSchool;
  clockAtRow(*this, &Main::GotoSchool);
  ++day;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->isDead || !kind::isTimetabled(c->type)) continue;
    if (c->isExit) school_return::bringBack(*c);
    school_return::enableAnimator(*c);
    c->shoes = 0;
    school_return::standUp(*c);
    if (static_cast<int>(i) == playerNo) {
      // The first run starts the player before the gate, later runs at home.
      const char* where = env1.playCount < 2 ? "WayPoint/SpawnP" : "WayPoint/home";
      if (auto spot = engine::find(where))
        ch[i]->transform().setPositionAndRotation(spot->transform().position(), engine::euler(0, 100, 0));
      else
        engine::log::warn(std::string("NextDay: no ") + where);
      if (!Auto) continue;
    } else if (kind::isSchool(c->type)) {
      c->isIced = c->isRocked = false;
      setStartPos(c->type, static_cast<int>(i));
      setupHair(c->no, c->hairNo, c->rev, c->hairColor, c->eyeColor, c->megane, c->cosNo);
    }
    c->state = st::gotoGate;
    c->newGoal();
  }
}
