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

struct Words {
  const char* chinese;
  const char* english;
  const char* spanish;
};

constexpr Words kMorningWords{"早上", "Morning", "mañana"};
constexpr Words kLunchWords{"午休", "LunchTime", "hora del almuerzo"};
constexpr Words kAfterSchoolWords{"放学后", "AfterSchool", "despues de clases"};

enum Music { kOrdinary, kChase, kZombieNear, kSeaside, kPiano, kGameOver };

}  // namespace

std::string Main::numberName(int num) {
  // Only 1, 2 and 3 take their own suffix: 21 reads "21th".
  const char* suffix = num == 1 ? "st" : num == 2 ? "nd" : num == 3 ? "rd" : "th";
  return std::to_string(num) + suffix;
}

void Main::updateStatusText() {
  using st = ScheduleStates;
  const auto pick = [](const Words& w) -> std::string { return Spanish ? w.spanish : English ? w.english : w.chinese; };
  const int weekday = day % 7;

  std::string word;
  if (weekday >= 5) {
    word = English ? "Holiday" : "假日";
  } else {
    const std::string lesson = engine::text::number(static_cast<int>(timeSchedule) - 1);
    switch (state) {
      case st::gotoClassRoom: word = (English ? "Study #" : "上课中 #") + lesson; break;
      case st::gotoSchool:
      case st::gotoGate: word = pick(kMorningWords); break;
      case st::cleanSchool: word = pick({"打扫时间", "SanityTime", ""}); break;
      case st::finStudyAll: word = pick({"社团活动时间", "ClubTime", "hora de ir al club"}); break;
      case st::allSchoolMeetings: word = pick({"全校集会", "AllMeetings", ""}); break;
      case st::physicalMeasure: word = pick({"身体测量", "PhysicalMeasure", ""}); break;
      case st::finStudy:
      case st::freetime: word = pick({"自由时间", "FreeTime", "tiempo libre"}); break;
      default: break;
    }
    const TimetableRow& lunch = weekdayRowOf(&Main::lunchTime);
    if (datetime >= lunch.from && timeSchedule == lunch.next) word = pick(kLunchWords);
    if (datetime < weekdayRowOf(&Main::GotoSchool).from && word.empty()) word = pick(kMorningWords);
    if (datetime >= weekdayRowOf(&Main::AfterSchool).from) word = pick(kAfterSchoolWords);
  }

  const std::string time = getDatetime();
  std::string line;
  if (!English) line = "第" + engine::text::number(day + 1) + "天(" + weekly[weekday] + ") " + word + " " + time;
  else
    line = numberName(day + 1) + (Spanish ? " 星期(" : " day(") + weeklyE[weekday] + ") " + word + " " + time;
  std::string label = vr == 1 ? "" : line;

  stuCount = teaCount = polCount = zomCount = 0;
  bool chase = false;
  for (size_t i = 0; i < ch.size() && i < chcc.size(); ++i) {
    const Character* c = ch[i] ? chcc[i].get() : nullptr;
    if (!c || c->isDead || c->isExit) continue;
    if (kind::isDelinquent(c->type)) ++stuCount;
    else if (c->type == kind::student && (env1.studentMax == -1 || static_cast<int>(i) <= env1.studentMax))
      ++stuCount;
    else if (kind::isStaff(c->type))
      ++teaCount;
    else if (c->type == kind::vuruzu)
      ++polCount;
    else if (kind::isZombie(c->type))
      ++zomCount;
    if (c->state == st::gotoCapture) chase = true;
  }

  const int mode = chooseMusicMode(chase);
  if (mode != BGMmode) {
    BGMmode = mode;
    const std::string* clips[] = {&se19, &se18, &se17, &se32, &se37, &se20};
    playBGM(*clips[mode]);
  }

  const bool police = polCount > 0, zombies = zomCount > 0;
  std::string counts;
  if (police && (zombies || iOS))
    counts = engine::text::format(English ? "\nStu{0} Tea{1} Pol{2} Zom{3}" : "\n学生{0} 教师{1} 警察{2} 僵尸{3}",
                                  stuCount, teaCount, polCount, zomCount);
  else if (police)
    counts = engine::text::format(English ? "\nStu{0} Tea{1} Pol{2}" : "\n学生{0} 教师{1} 警察{2}", stuCount, teaCount,
                                  polCount);
  else if (zombies)
    counts = engine::text::format(English ? "\nStu{0} Tea{1} Zom{2}" : "\n学生{0} 教师{1} 僵尸{2}", stuCount, teaCount,
                                  zomCount);
  else
    counts = engine::text::format(English ? "\nStu{0} Tea{1}" : "\n学生{0} 教师{1}", stuCount, teaCount);
  label += counts;
  if (vr == 1 || UImode > 0) label.clear();
  if (StatusText) StatusText->setText(label);
  else
    engine::log::once("status:nolabel", "updateStatusText: no /Canvas/Game/StatusText to write to");
}

int Main::chooseMusicMode(bool chase) const {
  const auto body = objectAt(people::player);
  const Character* player = body ? personAt(people::player) : nullptr;
  int mode = kOrdinary;
  if (chase) mode = kChase;
  if (isZombie) mode = kZombieNear;
  if (player) {
    // The root is what the player rides, when it rides something.
    const engine::Vec3 p = body->root()->transform().position();
    if ((p.z <= -182 && p.y < 5) || (player->isMobile && player->mobileNo == vehicle::yacht)) mode = kSeaside;
  }
  if (playMusic == 1) mode = kPiano;
  if (isGameOver || (player && player->isDead)) mode = kGameOver;
  return mode;
}
