// One weekday played headless from 07:00 into the night at the highest game speed, checked the way a person
// watching the school would: the morning through the shoe lockers to the desks, the lessons seated,
// the timetable's activities at their times, and everyone home at night.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/vocab/clock_time.h"
#include "tests/game/scenario/school_day_world.h"

namespace {

using st = ScheduleStates;

constexpr float kAtDeskMetres = 1.5f;
constexpr float kMost = 0.7f;  // bands, since walks and the timetable's draws vary

class SchoolDay : public test::SchoolDayWorld {
 protected:
  // Students who live the school day: the active ones (up to the student count), the player's person
  // apart since auto-play drives it through the player's own paths too.
  std::vector<Character*> activeStudents() const {
    std::vector<Character*> out;
    for (int n = 0; n < Main::TeacherStartNo && n < static_cast<int>(Main::chcc.size()); ++n) {
      Character* c = Main::ch[n] ? Main::chcc[n].get() : nullptr;
      if (!c || n == main->playerNo || c->type != kind::student || c->isDead || c->isExit) continue;
      if (main->env1.studentMax != -1 && n > main->env1.studentMax) continue;
      out.push_back(c);
    }
    return out;
  }

  bool atOwnDesk(Character& c) const {
    const auto desk = main->getMyDesk(c.no);
    return desk && glm::distance(c.transform().position(), desk->transform().position()) < kAtDeskMetres;
  }

  static float share(const std::vector<Character*>& people, const std::function<bool(Character&)>& test) {
    if (people.empty()) return 0;
    const auto n = std::count_if(people.begin(), people.end(), [&](Character* c) { return test(*c); });
    return static_cast<float>(n) / static_cast<float>(people.size());
  }
  static std::function<bool(Character&)> inStates(std::initializer_list<int> states) {
    const std::set<int> set(states);
    return [set](Character& c) { return set.count(c.state) > 0; };
  }
  static std::string statesOf(const std::vector<Character*>& people) {
    std::string out;
    for (Character* c : people) out += std::to_string(c->no) + ":" + std::string(st::name(c->state)) + " ";
    return out;
  }

  // Mid-lesson: most of those the lesson holds (not the class taken to physical education) sit at
  // their own desks. A lesson the assembly or the measurement replaced is not checked.
  void expectSeatedMidLesson(int hour) {
    playUntil(hour, 15);
    SCOPED_TRACE("lesson at " + std::to_string(hour) + ":00");
    if (main->state == st::allSchoolMeetings || main->state == st::physicalMeasure) return;
    EXPECT_EQ(main->state, st::gotoClassRoom);
    std::vector<Character*> inLesson;
    for (Character* c : activeStudents())
      if (c->taikuNo == 0) inLesson.push_back(c);
    ASSERT_GT(inLesson.size(), 10u);
    // A need (the toilet) may call one out of the lesson.
    EXPECT_GE(share(inLesson, inStates({st::gotoClassRoom})), 0.8f) << statesOf(inLesson);
    EXPECT_GE(share(inLesson, [&](Character& c) { return c.isSitdown && atOwnDesk(c); }), kMost) << statesOf(inLesson);
  }

  // At a later time of the day: the director's phase, and most students in the states it hands out.
  void expectStatesAt(int hour, int minute, std::initializer_list<int> phases, std::initializer_list<int> states) {
    expectStatesAt(hour, minute, phases, inStates(states));
  }
  void expectStatesAt(int hour, int minute, std::initializer_list<int> phases,
                      const std::function<bool(Character&)>& expected) {
    playUntil(hour, minute);
    SCOPED_TRACE("at " + std::to_string(hour) + ":" + std::to_string(minute));
    EXPECT_NE(std::find(phases.begin(), phases.end(), main->state), phases.end())
        << "the school is in " << st::name(main->state);
    const auto students = activeStudents();
    EXPECT_GE(share(students, expected), kMost) << statesOf(students);
  }
};

TEST_F(SchoolDay, AWeekdayFromSevenInTheMorningToNineAtNight) {
  enterNewGame();
  ASSERT_EQ(main->day % 7, 0) << "the first day is a weekday";
  ASSERT_LT(main->datetime, at(8));

  // The morning: through the shoe lockers (indoor shoes on), then to the own desk.
  const auto students = activeStudents();
  ASSERT_GE(students.size(), 20u);
  std::set<int> changedShoes, reachedDesk;
  playUntil(8, 0, [&] {
    for (Character* c : students) {
      if (c->shoes == 1) changedShoes.insert(c->no);
      if (c->shoes == 1 && atOwnDesk(*c)) reachedDesk.insert(c->no);
    }
  });
  EXPECT_GE(changedShoes.size(), students.size() * 8 / 10);
  EXPECT_GE(reachedDesk.size(), students.size() * 7 / 10);

  expectSeatedMidLesson(8);
  // Out of the lesson into free time; the dispatcher ends the lesson and hands free time on.
  expectStatesAt(8, 45, {st::finStudy, st::freetime},
                 {st::freetime, st::finStudy, st::actToilet, st::talking, st::gotoShop, st::waitShop, st::mensToilet,
                  st::library, st::council, st::catchball, st::cafe});
  for (int hour : {9, 10, 11}) expectSeatedMidLesson(hour);
  expectStatesAt(11, 45, {st::gotoShop},
                 {st::gotoShop, st::waitShop, st::gotoShop2, st::waitShop2, st::freetime, st::actToilet, st::talking,
                  st::mensToilet});
  for (int hour : {13, 14}) expectSeatedMidLesson(hour);
  expectStatesAt(14, 40, {st::cleanSchool}, {st::cleanSchool});
  // Clubs: to the changing lockers and the clubs, or free time for those in none.
  expectStatesAt(15, 30,
                 {st::finStudyAll, st::toTennisClub, st::toSwimmingClub, st::toGameClub, st::toKarateClub,
                  st::toBaskeClub, st::toMusicClub, st::toSoccerClub, st::toCookingClub, st::toGardeningClub},
                 {st::finStudyAll,     st::gotoLocker,     st::toTennisClub, st::toSwimmingClub, st::toGameClub,
                  st::toKarateClub,    st::toBaskeClub,    st::toMusicClub,  st::toSoccerClub,   st::toCookingClub,
                  st::toGardeningClub, st::toBaseBallClub, st::catchball,    st::library,        st::council,
                  st::freetime,        st::actToilet,      st::talking,      st::mensToilet,     st::sadouClub});
  // After school: shoes back at the lockers and goodbyes, then free time (in town too) until the
  // evening; nobody is left in a lesson, the cleaning or a club.
  const auto schoolActivity =
      inStates({st::gotoClassRoom, st::cleanSchool, st::finStudyAll, st::gotoLocker, st::toTennisClub,
                st::toSwimmingClub, st::toGameClub, st::toKarateClub, st::toBaskeClub, st::toMusicClub,
                st::toSoccerClub, st::toCookingClub, st::toGardeningClub, st::toBaseBallClub, st::sadouClub});
  expectStatesAt(18, 20, {st::finStudyAll, st::freetime, st::afterSchool},
                 [&](Character& c) { return !schoolActivity(c); });
  expectStatesAt(19, 30, {st::afterSchool}, {st::afterSchool, st::home, st::home2});

  // Night: every person of the school at home or on the way there. The night return starts at 20:00
  // and takes those out in town once they are back in free time, so look an hour later.
  playUntil(21, 0);
  std::vector<Character*> school;
  for (size_t n = 0; n < Main::chcc.size(); ++n) {
    Character* c = Main::ch[n] ? Main::chcc[n].get() : nullptr;
    if (!c || static_cast<int>(n) == main->playerNo || c->isDead || c->isExit || !kind::isTimetabled(c->type)) continue;
    if (c->type == kind::student && main->env1.studentMax != -1 && static_cast<int>(n) > main->env1.studentMax)
      continue;
    school.push_back(c);
  }
  EXPECT_EQ(share(school, inStates({st::afterSchool, st::home, st::home2})), 1.0f) << statesOf(school);

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error) errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
