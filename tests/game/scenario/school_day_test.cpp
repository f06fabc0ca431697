// One weekday played headless from 07:00 into the night at the highest game speed, checked the way a person
// watching the school would: the morning through the shoe lockers to the desks, the lessons seated,
// the timetable's activities at their times, and everyone home at night.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/director/main2.h"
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

  // On the way home or at home; a talk on the way home keeps the walk home as the activity it
  // interrupted.
  static bool goingHome(const Character& c) {
    const auto homeward = [](int state) { return state == st::afterSchool || state == st::home || state == st::home2; };
    if (homeward(c.state)) return true;
    return c.state == st::talking && c.stackPoint > 0 && homeward(c.stateStack[c.stackPoint - 1].state);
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
                  st::mensToilet, st::cafe});
  for (int hour : {13, 14}) expectSeatedMidLesson(hour);
  // Sweepers near one another stop to talk.
  expectStatesAt(14, 40, {st::cleanSchool}, {st::cleanSchool, st::talking});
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
  expectStatesAt(19, 30, {st::afterSchool}, goingHome);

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
  EXPECT_EQ(share(school, goingHome), 1.0f) << statesOf(school);

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error) errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

TEST_F(SchoolDay, ClubMembersReachTheirClubsPlaces) {
  enterNewGame();
  // Each club's place, where its members gather before they play; what they play there is their own.
  struct ClubPlace {
    int state;
    const char* named;  // a named place, or none for the registry's way point
    size_t wayPoint;
  };
  const ClubPlace clubs[] = {{st::toTennisClub, "/WayPoint/tennis", 0}, {st::toSwimmingClub, "/WayPoint/pool", 0},
                             {st::toBaskeClub, "/WayPoint/baske", 0},   {st::toGameClub, "/WayPoint/game", 0},
                             {st::toKarateClub, "/WayPoint/karate", 0}, {st::toMusicClub, nullptr, 11},
                             {st::toSoccerClub, nullptr, 10},           {st::toCookingClub, nullptr, 9},
                             {st::toGardeningClub, nullptr, 4}};
  std::map<int, engine::Vec3> placeOf;
  for (const ClubPlace& club : clubs) {
    engine::SceneObject* place = club.named ? world->find(club.named) : main->main2->wayPoints.at(club.wayPoint).get();
    EXPECT_NE(place, nullptr) << st::name(club.state) << " has no place";
    if (place) placeOf[club.state] = place->transform().position();
  }
  // The dispatcher spreads the walk up to 1.5 m each way about the place.
  constexpr float kAtPlaceMetres = 3.5f;
  std::map<int, std::set<int>> members, reached;  // by club state
  std::map<int, float> nearest;                   // by person: the least distance seen
  const auto students = activeStudents();
  const auto watch = [&] {
    for (Character* c : students) {
      const auto place = placeOf.find(c->state);
      if (place == placeOf.end()) continue;
      members[c->state].insert(c->no);
      const float d = glm::distance(c->transform().position(), place->second);
      if (!nearest.count(c->no) || d < nearest[c->no]) nearest[c->no] = d;
      if (d < kAtPlaceMetres) reached[c->state].insert(c->no);
    }
  };
  playUntil(14, 45);
  // Members change at the lockers first, and the karate club's girls walk round the wing from the
  // girls' changing room to the dojo, so some set off late; club time lasts until 18:00.
  playUntil(17, 30, watch);

  std::string report;
  size_t all = 0, there = 0;
  for (const auto& [state, who] : members) {
    all += who.size();
    there += reached[state].size();
    report += std::string(st::name(state)) + " " + std::to_string(reached[state].size()) + "/" +
              std::to_string(who.size()) + " (";
    for (int no : who) report += std::to_string(no) + ":" + std::to_string(nearest[no]) + " ";
    report += ") ";
    EXPECT_FALSE(reached[state].empty()) << "nobody of " << st::name(state) << " reached its place";
  }
  EXPECT_GE(members.size(), 5u) << report;
  // Talks and needs hold some members up on the way; most get there.
  EXPECT_GE(static_cast<float>(there), 0.5f * static_cast<float>(all)) << report;
}

}  // namespace
