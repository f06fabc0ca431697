// Where a person goes in its free time, by its kind and by chance.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/destinations.h"
#include "game/person/staff_room.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kWanderRadius = 5.0f;
constexpr float kNurseRoundRadius = 1.5f;
// Both limits are exclusive. With LoveMax at 50, draw 6 can lead to the person liked most, but
// draw 7 only wanders.
constexpr float kCrushLove = 40.0f;
constexpr float kFeelingsLove = 60.0f;
constexpr float kTired = 30.0f;

engine::Ref<engine::SceneObject> wayPoint(int k) { return engine::find(destinations::kWayPoints[k]); }
}  // namespace

void Character::wanderNearby() {
  goal = {};
  goalPos = getEscapePos(kWanderRadius);
}

void Character::getFreeTimeGoal() {
  // This runs before any new seat is drawn, so a seat left behind becomes free for others,
  // whatever the person does next.
  releaseFarSeats();
  switch (type) {
    case kind::classTeacher: {
      const int k = no - Main::TeacherStartNo;
      // A number outside the class range keeps the goal it already had.
      if (k >= 0 && k < Main::classMax) goal = staff_room::classTeacherChair(k);
      return;
    }
    case kind::clerk: goal = engine::find("/School/shopChair"); return;
    case kind::principal:
    case kind::lecturer: {
      // Staff keep the spread the dispatcher gave them.
      goal = {};
      // Of the nine equal draws, 0 to 4 pick a way point, 5 and 6 a free seat, 7 and 8 a stroll
      // nearby.
      const int b = engine::Random::range(0, 9);
      if (b < destinations::kWayPointCount) goal = wayPoint(b);
      else if (b <= 6)
        chooseFreeSeat();
      else
        wanderNearby();
      return;
    }
    case kind::nurse: {
      // In 10000 draws the shares are 30 % around nurse4, 20 % at the nurse point and 50 %
      // wandering.
      const int r = engine::Random::range(0, 10000);
      if (r < 3000) {
        goal = {};
        if (auto round = engine::find("/WayPoint/nurse4"))
          goalPos = getEscapePos(round->transform().position(), kNurseRoundRadius);
        else
          engine::log::once("nurse4 missing", "the nurse's round point /WayPoint/nurse4 is missing");
      } else if (r < 5000) {
        goal = engine::find("/WayPoint/nurse");
      } else {
        wanderNearby();
      }
      return;
    }
    default: break;
  }

  goal = {};
  int b = engine::Random::range(0, 14);
  if (sex == 1 && b == 5) b = 11;  // the women's toilet
  if (lover >= 0 && engine::Random::range(0, 10000) < 3000) {
    // takeGoalPerson looks at goalNo only while goal is empty, which the reset above ensures.
    goalNo = lover;
    say("I love someone", "我爱一个人");
    return;
  }
  if (power < kTired) {
    say("I'm tired", "我累了");
    // Tiredness overrides the draw, so the person looks for a seat, or goes to its desk when none
    // is found.
    b = 9;
  }
  const float vx = engine::Random::range(-0.5f, 0.5f);
  const float vz = engine::Random::range(-0.5f, 0.5f);
  const engine::Vec3 spread(vx, 0, vz);
  // calcPath adds goalBias to every goal off a deck, so an old offset must be cleared; just the
  // way points and the toilet get the new one, up to half a unit each way.
  goalBias = engine::Vec3(0);

  switch (b) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
      goal = wayPoint(b);
      goalBias = spread;
      break;
    case 5:
      goal = toilet03;
      goalBias = spread;
      break;
    case 6:
      if (Character* crush = LoveMax > kCrushLove ? destinations::likedMost(*this) : nullptr) {
        // Draw 6 walks to where the other stands now, while draw 7 stores the person's number, and
        // calcPath looks up the position when it plans.
        goalPos = crush->transform().position();
        say("Have a crush\n on someone", "爱上某人了");
      } else {
        wanderNearby();
      }
      break;
    case 7:
      if (LoveMax > kFeelingsLove && destinations::likedMost(*this)) {
        goalNo = LoveMaxNo;
        say("I've feelings", "我的感情");
      } else {
        wanderNearby();
      }
      break;
    case 8:
      goal = getMyDesk(no);
      if (!goal) wanderNearby();
      break;
    case 9:
    case 10: chooseFreeSeat(); break;
    // Draws 11 to 13 come here, and so does the toilet draw for sex 1, which was changed to 11.
    default: wanderNearby(); break;
  }
}
