// The all-school assembly in the gym: students in rows by class, the staff in a line beside them and
// the principal before them. Everybody but the principal just stands at its place; the principal holds
// the ceremony and sends everybody back to free time at the end.
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/people.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/kinds.h"

using namespace school_day;

namespace {
using st = Character::st;
using engine::Vec3;

constexpr const char* kPrincipalPlace = "WayPoint/Gym0";
constexpr const char* kStudentsPlace = "WayPoint/Gym1";
constexpr const char* kStaffPlace = "WayPoint/Gym2";

constexpr float kRowApart = 1.2f;   // metres between the classes' rows, along +z
constexpr float kSeatApart = 1.5f;  // between neighbours in a row, along -x
constexpr float kStaffApart = 0.5f;
constexpr int kLecturerSpot = 7;
constexpr int kStaffSpots = 10;
constexpr float kWalkMin = 1.5f, kWalkMax = 2.5f, kTeacherWalk = 2.5f, kPrincipalWalk = 1;
constexpr float kStuck = 5, kStuckExtra = 1;  // game seconds, then real ones
constexpr float kBeforeCeremony = 10;
constexpr int kMasterOfCeremoniesBelowPrincipal = 2;
constexpr float kNoTalkAfter = 20;  // seconds nobody starts a conversation after the dismissal

ObjectRef place(const char* path) {
  ObjectRef p = engine::find(path);
  if (!p)
    engine::log::once(std::string("assembly ") + path,
                      std::string("the assembly's place ") + path + " is missing: people stand where they are");
  return p;
}

const char* facingPlace(int type) {
  if (type == kind::student) return kStudentsPlace;
  if (type == kind::principal) return kPrincipalPlace;
  return kStaffPlace;
}

// Where a person of the assembly stands: a row of eight per class, the staff side by side.
Vec3 spotOf(const Character& person, const ObjectRef& origin) {
  if (!origin) return person.transform().position();
  const Vec3 at = origin->transform().position();
  const int n = person.no;
  if (person.type == kind::student)
    return at + static_cast<float>(n / 8) * Vec3(0, 0, 1) * kRowApart -
           static_cast<float>(n % 8) * Vec3(1, 0, 0) * kSeatApart;
  const int spot = person.type == kind::lecturer ? kLecturerSpot : n % kStaffSpots;
  return at + static_cast<float>(spot) * Vec3(0, 0, kStaffApart);
}

// ---- The ceremony ----

enum class Who { MasterOfCeremonies, Principal, Students };

struct Line {
  Who who;
  const char* english;  // none: the balloons are hidden
  const char* chinese;
  const char* trigger = nullptr;  // the students' animator trigger
  float wait = 0;                 // game seconds afterwards
  bool hideMasterOfCeremonies = false;
  bool animatedOnly = false;  // only students with an animator take part
};

const Line kCeremony[] = {
    {Who::MasterOfCeremonies, "We will start \n the all school meeting", "开始全校集会", nullptr, 3},
    {Who::MasterOfCeremonies, "A speech from \nthe principal\n begins", "校长有话要跟您说", nullptr, 3},
    {Who::Principal, "Hello \neveryone!", "各位好!", nullptr, 2, true},
    {Who::Students, "hello", "你好", "Greet", 7},
    {Who::Principal, "You are \nnot energetic.\n once again!", "没有精神 再来一次!！", nullptr, 3},
    {Who::Principal, "Hello \neveryone!", "各位好！", nullptr, 1},
    {Who::Students, "HELLO!", "你好！", "Greet2", 5},
    {Who::Principal, "Good!", "好", nullptr, 3},
    {Who::Students, nullptr, nullptr, nullptr, 3},
    {Who::Principal, "(The speech from\n the principal)", "(校长的演讲)", nullptr, 13},
    {Who::Principal, "My speech is over", "这就是我的演讲", nullptr, 3},
    {Who::MasterOfCeremonies, "All school meeting\n has ended.", "全校集会到此结束", nullptr, 3},
    {Who::MasterOfCeremonies, "Rei!", "一同礼！", nullptr, 1},
    {Who::Students, nullptr, nullptr, "Greet", 5, false, true},  // the bow
    {Who::MasterOfCeremonies, "dissolve", "解散！", nullptr, 3},
};

void speak(Character* who, const Line& line) {
  if (!who) return;
  if (line.english) {
    who->say(line.english, line.chinese);
  } else {
    who->showTalkText("");
  }
}

// Every student in its slot, the player wherever it stands included, in number order.
void studentsTakePart(const Line& line) {
  for (size_t n = 0; n < Main::chcc.size(); ++n) {
    Character* c = Main::objectAt(static_cast<int>(n)) ? Main::personAt(static_cast<int>(n)) : nullptr;
    if (!c || c->type != kind::student) continue;
    if (line.animatedOnly && !c->anim) continue;
    if (line.trigger && c->anim) c->anim->setTrigger(line.trigger);
    speak(c, line);
  }
}

void dismissEverybody() {
  forEachPresentLiving([](Character& c) {
    if (!kind::isTimetabled(c.type)) return;
    c.timer2 = kNoTalkAfter;
    c.newGoal0(st::freetime, {});
  });
}
}  // namespace

engine::Routine Character::stateAllSchoolMeetings() {
  if (type == kind::clerk || !kind::isTimetabled(type)) {
    handOver(*this, st::freetime);
    co_return;
  }

  ObjectRef target;
  Vec3 spot = transform().position();
  if (type == kind::principal) {
    target = place(kPrincipalPlace);
  } else {
    spot = spotOf(*this, place(type == kind::student ? kStudentsPlace : kStaffPlace));
  }
  while (true) {
    goal = target;
    if (!target) goalPos = spot;
    planWalk(*this);
    speed = engine::Random::range(kWalkMin, kWalkMax);
    if (type == kind::classTeacher) speed = kTeacherWalk;
    if (type == kind::principal) speed = kPrincipalWalk;
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal) break;
    co_await engine::waitSeconds(speedDivided(kStuck) + kStuckExtra);
  }
  transform().setPosition(goalPos);
  if (const ObjectRef facing = engine::find(facingPlace(type))) transform().setRotation(facing->transform().rotation());
  if (type != kind::principal) co_return;  // stands here until dismissed

  co_await engine::waitSeconds(speedDivided(kBeforeCeremony));
  for (const Line& line : kCeremony) {
    Character* master = Main::objectAt(no - kMasterOfCeremoniesBelowPrincipal)
                            ? Main::personAt(no - kMasterOfCeremoniesBelowPrincipal)
                            : nullptr;
    switch (line.who) {
      case Who::MasterOfCeremonies: speak(master, line); break;
      case Who::Principal:
        speak(this, line);
        if (line.hideMasterOfCeremonies && master) master->showTalkText("");
        break;
      case Who::Students: studentsTakePart(line); break;
    }
    co_await engine::waitSeconds(speedDivided(line.wait));
  }
  dismissEverybody();
}
