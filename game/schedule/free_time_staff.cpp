// Staff in free time: the teachers, principal, lecturer and clerk at their chairs (the teachers
// talking about the students now and then), and the nurse at her places.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/free_time_choices.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {
constexpr float kCommentMin = 7, kCommentMax = 20;
constexpr int kPraiseBelow = 1000, kStudentTalkBelow = 2000, kClubTalkBelow = 3000;
constexpr float kNurseStuck = 10;
constexpr float kNurseStayMin = 5, kNurseStayMax = 15, kNurseStayExtra = 2;

// The caller must make sure that goal is set, as it is dereferenced here.
void sitTyping(Character& person) {
  standUpAnimator(person);
  sitAt(person, *person.goal, "typing");
}

void commentOnStudents(Character& person) {
  // One draw settles the subject: below 1000 the best student, up to 1999 the lowest, up to 2999 a
  // club, and the other 70% clear the text. A praise draw with no best student falls through to
  // the lowest; if there is none either, nothing is said and the text is left as it was.
  const int d = engine::Random::range(0, 10000);
  if (d < kStudentTalkBelow) {
    const free_time::StudentsByIntelligence students = free_time::studentsByIntelligence();
    if (d < kPraiseBelow && students.best >= 0) {
      const std::string name = person.getName(students.best);
      person.say("The most excellent\nstudent is\n" + name, "学习成绩最优秀的是\n" + name + "同学吧");
    } else if (students.lowest >= 0) {
      const std::string name = person.getName(students.lowest);
      person.say(name + " is\nthe lowest\nacademic ability.", "学习成绩最低的是\n" + name + "同学吧");
    }
  } else if (d < kClubTalkBelow && !person.clubNameE.empty()) {
    const size_t club = engine::Random::range(0, static_cast<int>(person.clubNameE.size()));
    const std::string name =
        Main::pickText(person.clubNameE[club], club < person.clubNameJ.size() ? person.clubNameJ[club] : "");
    person.say(name + " club is\ndoing his best", name + "部\n在努力哦");
  } else {
    person.showTalkText("");
  }
}
}  // namespace

engine::Routine Character::freeTimeStaffLoop() {
  if (anim) anim->setBool("typing", false);
  standUpAnimator(*this);
  planWalk(*this);
  int stuck = 0;
  // Two walks are allowed: the first that ends short redirects to the own desk, the second ends
  // the loop, and the person carries on from wherever it stopped.
  while (!isGoal && stuck < 2) {
    if (isGoal2) {
      if (++stuck == 1) {  // the staff-room chair cannot be reached: the own seat instead
        goal = getMyDesk(no);
        planWalk(*this);
      }
    } else {
      co_await engine::nextFrame();
    }
  }
  // Remembered for the endless loop below, so that someone who never reached a chair is not put on
  // one later.
  const bool seated = isGoal && nameHas(goal, "Chair");
  if (seated) sitTyping(*this);
  // The clerk makes no remarks: the routine ends here and the clerk stays as it is until the next
  // switch.
  if (type == kind::clerk) co_return;
  while (true) {
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kCommentMin, kCommentMax)));
    // The goal is tested again because it may have gone during the wait.
    if (seated && goal) sitTyping(*this);
    commentOnStudents(*this);
  }
}

engine::Routine Character::freeTimeNurseLoop() {
  while (true) {
    getFreeTimeGoal();
    planWalk(*this);
    // When the new goal is the nurse place itself, she is not made to stand up first.
    if (goal && goal->name() != "nurse") standUpAnimator(*this);
    while (!isGoal) {
      if (isGoal2) {
        co_await engine::waitSeconds(speedDivided(kNurseStuck));
        getFreeTimeGoal();
        planWalk(*this);
      } else {
        co_await engine::nextFrame();
      }
    }
    if (goal && goal->name() == "nurse") sitAt(*this, *goal);
    // The extra 2 is added outside speedDivided, so that part of the stay is not scaled with the
    // rest.
    co_await engine::waitSeconds(speedDivided(engine::Random::range(kNurseStayMin, kNurseStayMax)) + kNurseStayExtra);
  }
}
