// The school day's handlers: each sets the school's phase, owns its boundary of the clock, rings the
// bell and hands everyone of the school a new state. A handler called again while its phase holds does
// nothing, except the two evening ones.
#include <algorithm>
#include <initializer_list>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/director/school_return.h"
#include "game/director/timetable_rows.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/vocab/activities.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/missions.h"
#include "game/vocab/people.h"

namespace {

using st = ScheduleStates;

constexpr engine::Vec4 kWhite{1, 1, 1, 1};
constexpr float kAtDeskMetres = 2;

bool isOneOf(int state, std::initializer_list<int> states) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// An assembly in place of a lesson: the player is told, the bell rings, no class has begun, and
// everyone `joins` picks goes to `phase` unless caught up in a chase, an accident or a vehicle.
template <class Joins>
void assemble(Main& m, int phase, const char* english, const char* chinese, Joins joins) {
  // The message is optional: without a player the assembly still takes place.
  if (Character* player = Main::personAt(people::player)) player->showMessage(Main::pickText(english, chinese));
  std::fill(Main::startStudy.begin(), Main::startStudy.end(), false);
  m.ringBell();
  m.state = phase;
  // ch and chcc run in parallel, the scene object and the Character of the same person number.
  // Both sizes bound the loop and either entry may be empty, so a person counts as present only
  // when both exist. The handlers below walk the school in the same way.
  for (size_t i = 0; i < Main::ch.size() && i < Main::chcc.size(); ++i) {
    Character* c = Main::ch[i] ? Main::chcc[i].get() : nullptr;
    if (!c || !joins(*c)) continue;
    if (isOneOf(c->state, {st::gotoCapture, st::gotoAccident, st::mobile})) continue;
    c->newGoal0(phase, {});
  }
}

}  // namespace

void Main::GotoSchool() {
  // state is the phase of the whole school, while c->state is what one person is doing; both use
  // the same set of values. Setting the phase further down is what makes a repeated call return
  // here.
  if (state == st::gotoSchool) return;
  engine::log::debug("main Goto School");
  std::fill(startStudy.begin(), startStudy.end(), false);
  state = st::gotoSchool;
  // The row is identified by the handler itself, so the handler passes its own member pointer.
  // checkAfterSchool() finds the start of the morning through the same row.
  clockAtRow(*this, &Main::GotoSchool);

  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->state == st::mobile) continue;
    // Hairdresser, delinquents and Divaz have a standing state of their own. They are sent to it
    // only if they are not already in it, so a new morning does not restart what they are doing.
    if (c->type == kind::hairdresser) {
      if (c->state != st::barber) c->newGoal0(st::barber, {});
      continue;
    }
    if (kind::isDelinquent(c->type)) {
      if (c->state != st::bad) c->newGoal0(st::bad, {});
      continue;
    }
    if (c->type == kind::divaz) {
      if (c->state != st::divaz) c->newGoal0(st::divaz, {});
      continue;
    }
    if (!kind::isTimetabled(c->type)) continue;

    // Only the living come back from where they went, and the staff who are revived below; a dead
    // student stays down.
    const bool revived = c->isDead && kind::isStaff(c->type);
    if (c->isExit && (!c->isDead || revived)) school_return::bringBack(*c);
    if (kind::isSchool(c->type)) c->shoes = 0;
    if (revived) {
      // Staff killed yesterday are back in the morning; students are not.
      c->restoreRagDoll(c->no, true, true);
      setupHair(c->no, c->hairNo, c->rev, c->hairColor, c->eyeColor, c->megane, c->cosNo);
      // Half of the draws choose each entrance. If the chosen one is missing, the body stays where
      // it is; the other is not tried.
      engine::SceneObject* back = engine::Random::range(0, 10000) < 5000 ? Spawn.get() : Spawn2.get();
      if (back) ch[i]->transform().setPositionAndRotation(back->transform().position(), engine::kIdentity);
      if (c->agent) {
        c->agent->setEnabled(true);
        c->agent->updatePosition = true;
        c->agent->updateRotation = true;
      }
      // Clearing isDead here is what lets a revived staff member pass the check below and get the
      // same morning reset as the living.
      c->isDead = c->isExit = c->isGoal = c->isGoal2 = false;
      school_return::enableAnimator(*c);
      c->state = st::gotoGate;
    }
    if (c->isDead) continue;

    c->isCrouch = c->sleep = c->freeze = c->wait = c->isIced = c->isRocked = false;
    costumeEyeChange(c->no, c->cosNo, c->eyeColor, 0);
    school_return::showLooks(*c);
    school_return::standUp(*c);
    c->power = 100;
    c->hp = c->hpMax;
    // A floor, not an allowance: 300 becomes 1500, while 4000 stays 4000.
    c->money = std::max(c->money, 1500);
    c->newGoal0(st::gotoGate, {});
  }
}

void Main::GotoClassRoom() {
  // The two assemblies take the place of this lesson, so they count as the phase already being
  // under way. Without them in the list, a repeated call would start a lesson on top of the
  // assembly.
  if (isOneOf(state, {st::gotoClassRoom, st::allSchoolMeetings, st::physicalMeasure})) return;
  engine::log::debug("main Goto Class");
  // 2000 of 10000 draws, so 20 percent when timeSchedule is 3; the next test gives 15 percent when
  // it is 4. Both return before the bell because assemble() rings it itself.
  if (timeSchedule == 3 && engine::Random::range(0, 10000) < 2000) {
    AllSchoolMeetings();
    return;
  }
  if (timeSchedule == 4 && engine::Random::range(0, 10000) < 1500) {
    physicalMeasure();
    return;
  }
  std::fill(startStudy.begin(), startStudy.end(), false);
  ringBell();

  // One class has physical education; the game club's activity is never drawn, swimming twice as often.
  const int taikuClass = engine::Random::range(0, classMax);
  int taikuNo = engine::Random::range(activity::tennis, activity::teaCeremony + 1);
  if (taikuNo == activity::game) taikuNo = activity::swimming;
  // Runs before the loop below, which then leaves this class alone. taikuClass counts from 0 while
  // getMyClassNo() counts from 1, hence the + 1 in the comparison further down.
  TaikuClass(taikuClass, taikuNo);
  state = st::gotoClassRoom;

  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c) continue;
    if (kind::isDelinquent(c->type)) {
      c->newGoal0(st::bad, {});
      continue;
    }
    if (!kind::isTimetabled(c->type)) continue;
    if (isOneOf(c->state, {st::gotoAccident, st::gotoCapture, st::escape, st::mobile})) continue;
    const bool inTaikuClass = getMyClassNo(static_cast<int>(i)) == taikuClass + 1;
    // TaikuClass() has already given these people their goals; sending them to a desk would
    // overwrite those.
    if ((c->type == kind::student || c->type == kind::classTeacher) && inTaikuClass) continue;
    // Drops an activity left from an earlier lesson. FreeTime() treats a nonzero taikuNo as coming
    // from an activity and would otherwise handle this person wrongly.
    c->taikuNo = 0;
    c->newGoal0(st::gotoClassRoom, getMyDesk(static_cast<int>(i)));
  }
}

void Main::TaikuClass(int classNo, int taikuNo) {
  // taught may be null for an unknown number. The name is then empty and the class teacher gets
  // free time, but the students are still sent to the lockers.
  const activity::Activity* taught = activity::of(taikuNo);
  const std::string name = taught ? pickText(taught->english, taught->chinese) : "";
  const std::string classText = std::to_string(classNo + 1);
  if (Character* player = personAt(people::player))
    player->showMessage(English ? "Class#" + classText + ": next is " + name : classText + "班是" + name + "的课程");
  // Only this class is cleared, so a call for one class does not disturb lessons in the others.
  if (classNo >= 0 && classNo < static_cast<int>(startStudy.size())) startStudy[classNo] = false;

  // The class teacher takes the class to the activity's place; Divaz leads the tea ceremony instead.
  const bool teaCeremony = taikuNo == activity::teaCeremony;
  const int teacherState = taught && !teaCeremony ? taught->state : st::freetime;
  int seat = 0;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || !kind::isTimetabled(c->type) || getMyClassNo(static_cast<int>(i)) != classNo + 1) continue;
    // Students go to the lockers first, with taikuNo recording which activity they change for.
    // Someone already on the way there is skipped and uses up no seat number, so seats run from 0
    // without gaps among those sent now.
    if (c->type == kind::student && c->state != st::gotoLocker) {
      if (teaCeremony) c->mySadohNo = seat++;
      c->taikuNo = taikuNo;
      c->newGoal0(st::gotoLocker, {});
    } else if (c->type == kind::classTeacher && c->state != teacherState && c->taikuNo != taikuNo) {
      c->taikuNo = taikuNo;
      c->newGoal0(teacherState, {});
    }
  }
  Character* divaz = objectAt(people::divaz) ? personAt(people::divaz) : nullptr;
  // taught is used without a test inside, so activity::of() must have an entry for teaCeremony.
  if (teaCeremony && divaz) {
    // From the head of the room.
    divaz->mySadohNo = -1;
    // The nonzero number is also the sign by which FreeTime() knows to release Divaz afterwards.
    divaz->taikuNo = activity::teaCeremony;
    divaz->newGoal0(taught->state, {});
  }
}

void Main::AllSchoolMeetings() {
  // assemble() sets this phase, so a second call ends here before another message and bell.
  if (state == st::allSchoolMeetings) return;
  // Everyone of the school but the clerk.
  assemble(*this, st::allSchoolMeetings, "All School Meetings", "接下来将进行全校集会",
           [](const Character& c) { return kind::isTimetabled(c.type) && c.type != kind::clerk; });
}

void Main::physicalMeasure() {
  if (state == st::physicalMeasure) return;
  // Only the girls and the nurse; boys and the other staff carry on.
  assemble(*this, st::physicalMeasure, "Physical measurement", "接下来将进行身体测量",
           [](const Character& c) { return c.sex != 1 && (c.type == kind::student || c.type == kind::nurse); });
}

bool Main::playerAtDesk() {
  const auto body = objectAt(playerNo);
  // With Auto on, nobody earns the desk reward, even when the body stands at the desk. A missing
  // body or desk also gives false, and a distance of exactly 2 still counts.
  if (Auto || !body) return false;
  const auto desk = getMyDesk(playerNo);
  return desk && engine::distance(body->transform().position(), desk->transform().position()) <= kAtDeskMetres;
}

void Main::FreeTime() {
  // The phase set below is finStudy, not freetime; both are tested so that a later call cannot
  // take the school back from free time to the end of the lesson.
  if (state == st::freetime || state == st::finStudy) return;
  engine::log::debug("main FreeTime");
  std::fill(startStudy.begin(), startStudy.end(), false);
  state = st::finStudy;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->state == st::mobile) continue;
    // Handled ahead of the general rules, and only after leading an activity; with taikuNo at 0
    // the later branches decide.
    if (i == people::divaz && c->taikuNo != 0) {
      c->taikuNo = 0;
      c->newGoal0(st::freetime, {});
    } else if (kind::isDelinquent(c->type)) {
      c->newGoal0(st::bad, {});
    } else if (!kind::isTimetabled(c->type)) {
      continue;
    } else if (static_cast<int>(i) == playerNo && playerAtDesk()) {
      c->pointText("+5 智力", kWhite);
      // The player at the desk gets the reward instead of a new goal and so is not moved. The
      // threshold is tested after the addition: 95 becomes 100 and completes the mission, 94
      // becomes 99 and does not.
      c->inteli += 5;
      SetMissionComplete(mission::lessonToTheEnd);
      if (c->inteli >= 100) SetMissionComplete(mission::intelligenceOver100);
    } else if (c->taikuNo != 0) {
      c->taikuNo = 0;
      c->newGoal0(st::freetime, {});
    } else if (c->state == st::gotoClassRoom && kind::isSchool(c->type)) {
      c->newGoal0(st::finStudy, {});
    }
  }
}

void Main::lunchTime() {
  if (state == st::gotoShop) return;
  ringBell();
  state = st::gotoShop;
  clockPastRow(*this, &Main::lunchTime);
  // Looked up once, since everyone gets the same goal.
  const auto shop = engine::find("/School/shop2");
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || !kind::isTimetabled(c->type) || c->state == st::mobile) continue;
    // The clerk only speaks and gets no new goal, so the shop stays staffed while the others come
    // to it.
    if (c->type == kind::clerk) {
      c->showTalkText(English ? "I'll be busy!" : "我会很忙的!");
      continue;
    }
    // Cleared even for those who keep their present state below, so no activity from the morning
    // lasts past lunch.
    c->taikuNo = 0;
    if (!isOneOf(c->state, {st::gotoCapture, st::gotoAccident, st::waitShop, st::escape}))
      c->newGoal0(st::gotoShop, shop);
  }
}

void Main::CleanSchool() {
  if (state == st::cleanSchool) return;
  clockPastRow(*this, &Main::CleanSchool);
  ringBell();
  state = st::cleanSchool;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    // Only people in a vehicle are left out. Unlike lunchTime(), this also replaces a chase, an
    // accident or an escape.
    if (c && kind::isTimetabled(c->type) && c->state != st::mobile) c->newGoal0(st::cleanSchool, {});
  }
}

void Main::ClubTime() {
  // The phase this handler sets is finStudyAll; free time and the club phases are listed too, so a
  // late call cannot pull the school back out of them.
  if (isOneOf(state,
              {st::freetime, st::finStudyAll, st::toTennisClub, st::toSwimmingClub, st::toGameClub, st::toKarateClub,
               st::toBaskeClub, st::toMusicClub, st::toSoccerClub, st::toCookingClub, st::toGardeningClub}))
    return;
  std::fill(startStudy.begin(), startStudy.end(), false);
  ringBell();
  state = st::finStudyAll;
  clockAtRow(*this, &Main::ClubTime);
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || !kind::isTimetabled(c->type)) continue;
    if (isOneOf(c->state, {st::gotoCapture, st::gotoAccident, st::escape, st::mobile})) continue;
    // Gives the same 5 points as FreeTime() and likewise no new goal, but completes no mission.
    if (static_cast<int>(i) == playerNo && playerAtDesk()) {
      c->pointText("+5 智力", kWhite);
      c->inteli += 5;
    } else if (kind::isSchool(c->type)) {
      c->newGoal0(st::finStudyAll, {});
    }
  }
}

void Main::AfterSchool() {
  // No phase is set or tested here, so each call rings the bell and sends everyone to the gate
  // again; the phase changes only in AfterSchool2().
  clockPastRow(*this, &Main::AfterSchool);
  ringBell();
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (c && kind::isTimetabled(c->type) && !isOneOf(c->state, {st::mobile, st::escape}))
      c->newGoal0(st::gotoGate2, {});
  }
}

void Main::AfterSchool2() {
  state = st::afterSchool;
  clockPastRow(*this, &Main::AfterSchool2);
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || !kind::isTimetabled(c->type) || isOneOf(c->state, {st::escape, st::mobile})) continue;
    if (c->state == st::sea) {
      // From the beach: into the uniform and onto the bus back before going home.
      c->setSchoolUniform();
      c->showTalkText(English ? "I changed to uniform" : "换上制服");
      // nextState keeps the trip home for after the bus stop, which is the immediate goal.
      c->nextState = st::afterSchool;
      c->newGoal0(st::busStop2, {});
    } else {
      c->newGoal0(st::afterSchool, {});
    }
  }
}

void Main::checkAfterSchool() {
  // Does nothing from the start of the morning row until just before 20:00. At 19:59 it returns,
  // at 20:00 it acts, and it goes on acting after midnight until that row begins.
  if (datetime >= weekdayRowOf(&Main::GotoSchool).from && datetime < at(20)) return;
  forEachPresentLiving([](Character& c) {
    if (!kind::isTimetabled(c.type)) return;
    if (c.state == st::freetime) c.newGoal0(st::afterSchool, {});
    if (c.state == st::sea) c.newGoal0(st::afterSchool, {});
    // The ski loop has no end of its own: skiers and those waiting for the lift would ski all night.
    if (c.state == st::liftStop1 || c.state == st::ski) c.newGoal0(st::afterSchool, {});
    // Still changing at the lockers when club time ended, a member went on to its club after the
    // call home and would stay there all night.
    if (activity::isClubState(c.state)) c.newGoal0(st::afterSchool, {});
  });
}

// Puts a single person into the school's current phase, with the goal that suits their number or
// kind. Where no case finds a goal, it stays empty and the phase is still handed over.
void Main::setMyState(int no) {
  Character* c = personAt(no);
  if (!objectAt(no) || !c) {
    engine::log::warn("setMyState: no person " + std::to_string(no));
    return;
  }
  engine::Ref<engine::SceneObject> goal;
  switch (state) {
    case st::gotoClassRoom:
      // Tested by kind before any number range, so the clerk goes to the shop chair whatever
      // number they have. The tests after it rely on students being numbered below TeacherStartNo.
      if (c->type == kind::clerk) goal = engine::find("/School/shopChair");
      else if (no < TeacherStartNo)
        goal = getMyDesk(no);
      else if (c->type == kind::lecturer)
        goal = staff_room::chair(staff_room::lecturerSeat);
      else if (people::isClassTeacherNo(no))
        goal = staff_room::classTeacherChair(no - TeacherStartNo);
      else if (no == people::principal)
        goal = staff_room::chair(staff_room::principalSeat);
      else if (no == people::nurse)
        goal = engine::find("/WayPoint/nurse");
      break;
    case st::gotoSchool: goal = getMyDesk(no); break;
    case st::afterSchool:
      // A number past the end of home leaves the goal empty instead of reading outside the vector.
      if (no < static_cast<int>(home.size())) goal = home[no];
      break;
    case st::gotoShop: goal = engine::find("/School/shop2"); break;
    default: break;
  }
  c->newGoal0(state, goal);
}

int Main::getMyClassNo(int no) {
  // Class numbers start at 1. The lecturer gets 7, past the sixth and last class, so no comparison
  // with a real class matches. This must come before the number ranges, which would place the
  // lecturer in a class.
  if (const Character* c = personAt(no); c && c->type == kind::lecturer) return 7;
  // Class teachers are numbered in class order: TeacherStartNo itself leads class 1.
  if (no >= TeacherStartNo && no < TeacherStartNo + classMax) return no - TeacherStartNo + 1;
  // Students by number; anyone numbered past the last class counts in the sixth.
  for (int k = 1; k < classMax; ++k)
    if (no < k * classStudentMax) return k;
  return classMax;
}

void Main::ringBell() {
  // Without an audio source the bell is silently left out, and the handlers carry on as usual.
  if (audioSource) audioSource->playOneShot(se);
}
