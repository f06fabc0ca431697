// The decision tick: the person's periodic choices, run more often the nearer it is to the camera.
#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/vocab/activities.h"
#include "game/vocab/clock_time.h"
#include "game/vocab/kinds.h"
#include "game/vocab/vehicles.h"

namespace {
constexpr int kMaxDetailLevel = 2;

constexpr float kUniformFrom = at(7), kUniformUntil = at(8);
constexpr float kClubsFrom = at(14, 30), kClubsUntil = at(18);
constexpr float kIndoorShoesOffFrom = at(18), kIndoorShoesOffUntil = at(6);
constexpr std::array<float, 6> kLessonStarts = {at(8), at(9), at(10), at(11), at(13), at(14)};
constexpr float kLateForLesson = 30 * 60;  // seconds: a latecomer is sent to class during the first half hour

struct TickPeriod {
  float below;  // camera distance, metres
  float seconds;
};
constexpr std::array<TickPeriod, 5> kTickPeriods = {{{4, 0.1f}, {6, 0.2f}, {10, 0.5f}, {15, 1.3f}, {20, 2}}};
constexpr float kFarTickPeriod = 5;

bool inLessonStart(float t) {
  for (float start : kLessonStarts)
    if (t >= start && t < start + kLateForLesson) return true;
  return false;
}
}  // namespace

float Character::decisionPeriod(float cameraDistance) {
  for (const TickPeriod& p : kTickPeriods)
    if (cameraDistance < p.below) return p.seconds;
  return kFarTickPeriod;
}

bool Character::decisionTick() {
  const float t = main->datetime;
  const bool isPlayer = no == playerNo;
  if (anim && ((type == kind::student && !isPlayer && !tempItem) || (isPlayer && !holdItem)))
    anim->setBool("Sanity", false);

  if (lover >= 0 && lover < static_cast<int>(reputation.size()) && reputation[lover] <= 0) {
    if (Character* partner = Main::personAt(lover); partner && partner->lover == no) partner->lover = -1;
    lover = -1;
  }

  if (type == kind::student && !isPlayer && (state == st::freetime || state == st::gotoGate) && t >= kUniformFrom &&
      t < kUniformUntil && !isUniform(no))
    setSchoolUniform();

  stateCheckUpdate();

  // Club time sends the free to their club, in its costume where it has one. The tea ceremony is not
  // among them: the timetable calls its members itself.
  if (state == st::freetime && clubNo >= activity::tennis && clubNo <= activity::soccer && t >= kClubsFrom &&
      t < kClubsUntil) {
    const activity::Activity& club = *activity::of(clubNo);
    const int costume = sex != 0 ? club.costumeBoy : club.costumeGirl;
    if (!club.needsCostume() || costume == cosNo) {
      state = club.state;
      newGoal();
    }
  }

  if (kind::isSchool(type) && state == st::freetime && shoes == 1 &&
      (t >= kIndoorShoesOffFrom || t < kIndoorShoesOffUntil)) {
    state = st::gotoGate2;
    newGoal();
    return true;
  }

  timer5 = decisionPeriod(distCamera);
  snapToNavMesh();
  return false;
}

// The agent is switched on for one frame only: it puts the person back onto the mesh, and the next
// frame's gates switch it off again.
void Character::snapToNavMesh() {
  if (isNoNavMesh || !isNoRagDoll || isJump || isJump2 || isSitdown || useLOD > kMaxDetailLevel ||
      mobileNo == vehicle::helicopter)
    return;
  const bool seen = isRendere || type == kind::vuruzu || type == kind::naoko;
  if (isSakamichi || !agent || !seen || agent->enabled() || !rb || !rb->isKinematic() || _stateInfo == "SitDown" ||
      isGoal)
    return;
  agent->updatePosition = true;
  agent->updateRotation = true;
  agent->setEnabled(true);
}

void Character::stateCheckUpdate() {
  if (state != st::freetime || (type != kind::student && type != kind::classTeacher) || !inLessonStart(main->datetime))
    return;
  state = st::gotoClassRoom;
  if (no < Main::TeacherStartNo) {
    goal = getMyDesk(no);
  } else if (no < Main::TeacherStartNo + Main::classMax) {
    goal = staff_room::classTeacherChair(no - Main::TeacherStartNo);
  }
  goalNo = -1;
  newGoal();
}
