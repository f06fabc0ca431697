// A weekday whose 09:00 draw gives the all-school assembly, played headless: the school gathers in the
// gym, the principal holds the ceremony and everybody goes back to free time before the next lesson.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "game/vocab/clock_time.h"
#include "tests/game/scenario/school_day_world.h"

namespace {

using st = ScheduleStates;

constexpr int kNineOClock = 3;       // the timetable's period from 09:00
constexpr float kAtPlaceMetres = 2;  // the walk ends within reach of the spot
constexpr float kMost = 0.7f;        // walks vary: a band, not everyone

class AssemblyDay : public test::SchoolDayWorld {
 protected:
  // Everybody the assembly takes: the school's people but the clerk, the player's person and the
  // inert students.
  std::vector<Character*> assembly() const {
    std::vector<Character*> out;
    for (size_t n = 0; n < Main::chcc.size(); ++n) {
      Character* c = Main::ch[n] ? Main::chcc[n].get() : nullptr;
      if (!c || static_cast<int>(n) == main->playerNo || c->isDead || c->isExit) continue;
      if (!kind::isTimetabled(c->type) || c->type == kind::clerk) continue;
      if (c->type == kind::student && main->env1.studentMax != -1 && static_cast<int>(n) > main->env1.studentMax)
        continue;
      out.push_back(c);
    }
    return out;
  }
  static std::string statesOf(const std::vector<Character*>& people) {
    std::string out;
    for (Character* c : people) out += std::to_string(c->no) + ":" + std::string(st::name(c->state)) + " ";
    return out;
  }
  // The spot of a student's row or of the staff's line, and the principal's place.
  engine::Vec3 spotOf(const Character& c) const {
    if (c.type == kind::principal) return world->find("WayPoint/Gym0")->transform().position();
    if (c.type == kind::student)
      return world->find("WayPoint/Gym1")->transform().position() +
             static_cast<float>(c.no / 8) * engine::Vec3(0, 0, 1.2f) -
             static_cast<float>(c.no % 8) * engine::Vec3(1.5f, 0, 0);
    const int spot = c.type == kind::lecturer ? 7 : c.no % 10;
    return world->find("WayPoint/Gym2")->transform().position() + static_cast<float>(spot) * engine::Vec3(0, 0, 0.5f);
  }
};

TEST_F(AssemblyDay, TheSchoolGathersInTheGymAndGoesBackToFreeTime) {
  enterNewGame();
  ASSERT_EQ(main->day % 7, 0) << "the first day is a weekday";
  playUntil(9, 0);
  for (int i = 0; i < 50 && main->timeSchedule < kNineOClock; ++i) frame();
  ASSERT_EQ(main->timeSchedule, kNineOClock);
  if (main->state != st::allSchoolMeetings) main->AllSchoolMeetings();  // the 20 % draw, made sure of
  ASSERT_EQ(main->state, st::allSchoolMeetings);

  const auto people = assembly();
  ASSERT_GE(people.size(), 20u);
  Character* principal = Main::personAt(people::principal);
  ASSERT_NE(principal, nullptr);
  ASSERT_EQ(principal->state, st::allSchoolMeetings);
  size_t gathered = 0;
  for (Character* c : people) gathered += c->state == st::allSchoolMeetings;
  EXPECT_GE(gathered, people.size() * 9 / 10) << statesOf(people);

  // Until the principal dismisses the school, before the 10:00 lesson.
  std::vector<bool> reached(Main::chcc.size(), false);
  bool principalAtPlace = false, dissolveCalled = false;
  Character* master = Main::personAt(people::principal - 2);
  ASSERT_NE(master, nullptr);
  const float tenOClock = at(10, 0);
  while (principal->state == st::allSchoolMeetings && main->datetime < tenOClock) {
    frame();
    for (Character* c : people)
      if (c->state == st::allSchoolMeetings && glm::distance(c->transform().position(), spotOf(*c)) < kAtPlaceMetres)
        reached[c->no] = true;
    principalAtPlace = principalAtPlace || reached[principal->no];
    dissolveCalled = dissolveCalled || (master->fukidasi && master->fukidasi->text() == "解散！");
  }
  ASSERT_NE(principal->state, st::allSchoolMeetings) << "no dismissal before 10:00";
  EXPECT_TRUE(principalAtPlace);
  EXPECT_TRUE(dissolveCalled) << "the ceremony ends with the master of ceremonies' call";
  size_t atPlace = 0, stillAssembled = 0, freeTime = 0;
  for (Character* c : people) {
    atPlace += reached[c->no];
    stillAssembled += c->state == st::allSchoolMeetings;
    freeTime += c->state == st::freetime;
  }
  EXPECT_GE(atPlace, static_cast<size_t>(people.size() * kMost)) << "most took their places";
  EXPECT_EQ(stillAssembled, 0u) << statesOf(people);
  EXPECT_GE(freeTime, static_cast<size_t>(people.size() * kMost)) << statesOf(people);

  std::string errors;
  for (const auto& e : engine::log::entries())
    if (e.level == engine::log::Level::Error || e.text.find("stateallSchoolMeetings") != std::string::npos)
      errors += e.text + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
}

}  // namespace
