/*
 * Closes a lesson for one person: a teacher only speaks, while a student close enough to its own
 * seat also speaks and gains intelligence.
 */
#include "game/schedule/lesson_end.h"

#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kSeatReach = 2;  // a student this near its seat was in the lesson
constexpr float kIntelligencePerLesson = 5;
const engine::Vec4 kWhite{1, 1, 1, 1};

bool nearOwnSeat(Character& person) {
  const auto seat = person.getMyDesk(person.no);
  return seat && glm::distance(seat->transform().position(), person.object().transform().position()) < kSeatReach;
}
}  // namespace

float endLesson(Character& person, bool lastOfTheDay) {
  if (person.type == kind::classTeacher) {
    if (lastOfTheDay) person.say("That's enough for today.", "今天的课程到此为止");
    else
      person.say("I'll finish\n my lecture.", "今天到这里结束了");
  }
  // Teachers leave here too, after speaking; a student without a desk, or 2 or more away from it,
  // gains nothing.
  if (person.type != kind::student || !nearOwnSeat(person)) return 0;

  if (lastOfTheDay) person.say("We've finished at last.", "全都结束了！");
  else
    person.say("We've finished.", "结束了");
  person.pointText("+5 智力", kWhite);
  person.inteli += kIntelligencePerLesson;
  // A faster game shortens the stay: a draw of 4 with speed4 at 2 gives 2 seconds.
  return lastOfTheDay ? engine::Random::range(2.0f, 5.0f) / Main::speed4 : 0;
}
