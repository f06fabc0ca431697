// The play screen's status line: day, weekday, what the school is doing and the time, then the head
// counts. The same once-per-second rebuild counts the people and picks the background music.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "game/director/main.h"
#include "game/director/timetable_rows.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"
#include "game/vocab/people.h"
#include "game/vocab/vehicles.h"

namespace {

// An activity word in Chinese and in English; Spanish is the English through the translation table.
struct Words {
  std::string chinese;
  std::string english;
};

const Words kMorningWords{"早上", "Morning"};
const Words kLunchWords{"午休", "LunchTime"};
const Words kAfterSchoolWords{"放学后", "AfterSchool"};

// The values index the clips array in updateStatusText, so the two orders must change together.
enum Music { kOrdinary, kChase, kZombieNear, kSeaside, kPiano, kGameOver };

}  // namespace

std::string Main::numberName(int num) {
  // Only 1, 2 and 3 take their own suffix: 21 reads "21th".
  const char* suffix = num == 1 ? "st" : num == 2 ? "nd" : num == 3 ? "rd" : "th";
  return std::to_string(num) + suffix;
}

void Main::updateStatusText() {
  using st = ScheduleStates;
  // Day counts from 0 while the line shows day + 1, and weekdays 5 and 6 are the holidays: day 12
  // gives 12 % 7 = 5, a holiday shown as day 13.
  const int weekday = day % 7;

  Words words;
  if (weekday >= 5) {
    words = {"假日", "Holiday"};
  } else {
    const std::string lesson = engine::text::number(static_cast<int>(timeSchedule) - 1);
    switch (state) {
      case st::gotoClassRoom: words = {"上课中 #" + lesson, "Study #" + lesson}; break;
      case st::gotoSchool:
      case st::gotoGate: words = kMorningWords; break;
      case st::cleanSchool: words = {"打扫时间", "SanityTime"}; break;
      case st::finStudyAll: words = {"社团活动时间", "ClubTime"}; break;
      case st::allSchoolMeetings: words = {"全校集会", "AllMeetings"}; break;
      case st::physicalMeasure: words = {"身体测量", "PhysicalMeasure"}; break;
      case st::finStudy:
      case st::freetime: words = {"自由时间", "FreeTime"}; break;
      default: break;
    }
    // Later tests win over earlier ones. Lunch replaces the word chosen by state, morning only
    // fills in when there is no word yet, and after school replaces whatever stands, lunch
    // included.
    const TimetableRow& lunch = weekdayRowOf(&Main::lunchTime);
    if (datetime >= lunch.from && timeSchedule == lunch.next) words = kLunchWords;
    if (datetime < weekdayRowOf(&Main::GotoSchool).from && words.english.empty()) words = kMorningWords;
    if (datetime >= weekdayRowOf(&Main::AfterSchool).from) words = kAfterSchoolWords;
  }
  const std::string word = English ? TL(words.english) : words.chinese;

  const std::string time = getDatetime();
  std::string line;
  if (!English) line = "第" + engine::text::number(day + 1) + "天(" + weekly[weekday] + ") " + word + " " + time;
  else
    line = numberName(day + 1) + (Spanish ? " 星期(" : " day(") + weeklyE[weekday] + ") " + word + " " + time;
  std::string label = vr == 1 ? "" : line;

  // Counted afresh on each call, so nobody has to adjust the numbers when a person dies or leaves.
  stuCount = teaCount = polCount = zomCount = 0;
  bool chase = false;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    const Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->isDead || c->isExit) continue;
    // Each person lands in at most one count. Delinquents count as students and are tested first,
    // so isLeftOut is asked only about ordinary students.
    if (kind::isDelinquent(c->type)) ++stuCount;
    else if (c->type == kind::student && !isLeftOut(*c))
      ++stuCount;
    else if (kind::isStaff(c->type))
      ++teaCount;
    else if (c->type == kind::vuruzu)
      ++polCount;
    else if (kind::isZombie(c->type))
      ++zomCount;
    // One living, present person in this state is enough, whatever its kind.
    if (c->state == st::gotoCapture) chase = true;
  }

  const int mode = chooseMusicMode(chase);
  // The clip starts only when the mode changes; without this test each rebuild would start the
  // same music over.
  if (mode != BGMmode) {
    BGMmode = mode;
    const std::string* clips[] = {&se19, &se18, &se17, &se32, &se37, &se20};
    playBGM(*clips[mode]);
  }

  const bool police = polCount > 0, zombies = zomCount > 0;
  // The count patterns are translated whole, before the numbers go in.
  const auto pattern = [](const char* english, const char* chinese) { return English ? TL(english) : chinese; };
  std::string counts;
  // On iOS the zombie number appears beside the police even when it is 0.
  if (police && (zombies || iOS))
    counts = engine::text::format(pattern("\nStu{0} Tea{1} Pol{2} Zom{3}", "\n学生{0} 教师{1} 警察{2} 僵尸{3}"),
                                  stuCount, teaCount, polCount, zomCount);
  else if (police)
    counts = engine::text::format(pattern("\nStu{0} Tea{1} Pol{2}", "\n学生{0} 教师{1} 警察{2}"), stuCount, teaCount,
                                  polCount);
  else if (zombies)
    counts = engine::text::format(pattern("\nStu{0} Tea{1} Zom{2}", "\n学生{0} 教师{1} 僵尸{2}"), stuCount, teaCount,
                                  zomCount);
  else
    counts = engine::text::format(pattern("\nStu{0} Tea{1}", "\n学生{0} 教师{1}"), stuCount, teaCount);
  label += counts;
  // The label is hidden only here, at the end, because the head counts and the music must be kept
  // up to date even while no text shows.
  if (vr == 1 || UImode > 0) label.clear();
  if (StatusText) StatusText->setText(label);
  else
    engine::log::once("status:nolabel", "updateStatusText: no /Canvas/Game/StatusText to write to");
}

// Each test overwrites the one before, so the order is the priority, from chase at the bottom
// through zombies, seaside and piano to game over at the top. A chase while isZombie is set gives
// kZombieNear, value 2, and with it the clip se17.
int Main::chooseMusicMode(bool chase) const {
  const auto body = objectAt(people::player);
  // The person is looked up only when its object exists, so a non-null player also vouches for
  // body, which is dereferenced below.
  const Character* player = body ? personAt(people::player) : nullptr;
  int mode = kOrdinary;
  if (chase) mode = kChase;
  if (isZombie) mode = kZombieNear;
  if (player) {
    // The root is what the player rides, when it rides something.
    const engine::Vec3 p = body->root()->transform().position();
    // Either the place decides, far enough along negative z and below height 5, or riding the
    // yacht does, wherever it is.
    if ((p.z <= -182 && p.y < 5) || (player->isMobile && player->mobileNo == vehicle::yacht)) mode = kSeaside;
  }
  if (playMusic == 1) mode = kPiano;
  if (isGameOver || (player && player->isDead)) mode = kGameOver;
  return mode;
}
