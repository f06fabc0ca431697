// Where a person runs to when it flees: a fixed place, a friend or a point away from the danger.
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/destinations.h"
#include "game/person/staff_room.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kNearFlight = 10.0f;
constexpr float kFarFlight = 20.0f;
}  // namespace

void Character::getEscapeGoalPos() {
  // An empty goal is what lets goalPos count: calcPath overwrites goalPos with the position of any
  // goal that is still set.
  goal = {};
  int b = engine::Random::range(0, 11);
  if (sex == 1 && b == 6) b = 10;  // the women's toilet
  if (b == 7) {
    if (Character* friendNear = destinations::likedMost(*this)) {
      // This is the friend's place at this moment, so the runner does not follow when the friend
      // moves on.
      goalPos = friendNear->transform().position();
      say("Help me", "帮我");
      return;
    }
    b = 10;
  }
  if (b < destinations::kWayPointCount) {
    goal = engine::find(destinations::kWayPoints[b]);
  } else if (b == 5) {
    say("Teacher!", "教师！");
    goal = staff_room::chair(0);
  } else if (b == 6) {
    goal = toilet03;
  } else if (b == 8) {
    goal = getMyDesk(no);
  } else {
    // Draw 9 flees 10 and draw 10 flees 20; a failed friend search and a redirected toilet draw
    // also arrive here as 10.
    goalPos = getEscapePos(b == 9 ? kNearFlight : kFarFlight);
  }
}

void Character::getEscapeGoal() {
  int b = engine::Random::range(0, 10);
  if (b == 9 && (type == kind::vuruzu || type == kind::naoko)) b = 8;  // they have no desk
  if (b == 7 && sex == 1) b = 0;
  switch (b) {
    case 0: goal = staff_room::chair(0); break;
    case 1: goal = engine::find("/School/shop2"); break;
    case 7: goal = toilet03; break;
    case 8: goal = engine::find("/WayPoint/SpawnP"); break;
    case 9: goal = getMyDesk(no); break;
    // Draws 2 to 6 land here and map to way points 0 to 4, so b - 2 stays inside the table.
    default: goal = engine::find(destinations::kWayPoints[b - 2]); break;
  }
}
