/*
 * Pairs a desk with a student once at start, by the distance to the classroom chairs, then polls
 * on a real-time timer whether that student is sitting there in a lesson. Each poll sets the
 * desk's things and the student's own object to the same visibility, so they can lag a lesson's
 * start or end by about two seconds.
 */
#include "game/world/desk.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/clock_time.h"

namespace {

constexpr int kStudents = 48;
constexpr float kChairReach = 0.5f;  // metres from the desk to its student's chair
constexpr float kSeatReach = 0.6f;   // metres from the desk to a student sitting at it
constexpr float kCheckPeriod = 2;    // real seconds
constexpr float kLessonLength = at(0, 30);
constexpr float kLessonStarts[] = {at(8, 0), at(9, 0), at(10, 0), at(11, 0), at(13, 0), at(14, 0)};

// Tolerates a missing object and leaves one already in the wanted state untouched.
void show(const engine::Ref<engine::SceneObject>& thing, bool shown) {
  if (thing && thing->activeSelf() != shown) thing->setActive(shown);
}

float distanceTo(const engine::SceneObject& a, const engine::SceneObject& b) {
  return engine::distance(a.transform().position(), b.transform().position());
}

}  // namespace

bool desk::isLessonTime(float datetime) {
  for (float start : kLessonStarts)
    if (datetime >= start && datetime < start + kLessonLength) return true;
  return false;
}

void desk::onStart() {
  item = nullptr;
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  show(ob1, false);
  show(ob2, false);
  for (int n = 0; n < kStudents; ++n) {
    const auto* seat = n < static_cast<int>(Main::studentChair.size()) ? Main::studentChair[n].get() : nullptr;
    if (!seat) {
      engine::log::once("desk studentChair " + std::to_string(n),
                        "desk: student " + std::to_string(n) + " has no classroom chair; no desk is theirs");
      continue;
    }
    // The lowest-numbered student with a chair in reach wins; with none, owner stays as it was, -1
    // by default.
    if (distanceTo(*seat, object()) < kChairReach) {
      owner = n;
      return;
    }
  }
}

void desk::onFrame() {
  timer -= engine::Time::frameTime();
  if (timer > 0) return;
  // Restarting from the full period drops any overshoot, so a long frame never causes a burst of
  // checks.
  timer = kCheckPeriod;
  check();
}

void desk::check() {
  Character* student = Main::personAt(owner);
  // The null tests come first because the later terms dereference both pointers.
  const bool inUse = main && student && isLessonTime(main->datetime) &&
                     distanceTo(student->object(), object()) < kSeatReach && student->taikuNo == 0;
  show(ob1, inUse);
  show(ob2, inUse);
  // Runs even when the desk is not in use, which is what hides the object again after the lesson.
  if (student) show(student->ob1, inUse);
}
