// The scene gunman's walk: it plans a path to the player, follows the corners itself, re-plans when
// the player has moved on, and after arriving waits a few seconds before setting out again.
#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/object.h"
#include "game/danger/mob.h"
#include "game/director/main.h"
#include "game/person/mode_steps.h"
#include "game/person/nav_snap.h"

namespace {

constexpr float kReplanPeriod = 1;  // seconds
constexpr float kReplanMoved = 1;   // metres the goal may move before the path is planned again
constexpr float kCornerReached = 0.2f;
constexpr float kCrouchPace = 0.3f;
constexpr float kRestMin = 3, kRestMax = 10;  // seconds after arriving

}  // namespace

// Plans and then waits, while MoveUpdate does the walking; isGoal is the signal between them.
// MoveUpdate sets it on arrival, and it stays set through the rest, which keeps the gunman
// standing until the next round clears it.
engine::Routine Mob::stateVuruzu() {
  for (;;) {
    goalNo = -1;
    goal = Main::objectAt(lookTarget);
    // Without the wait for the next frame, a missing target would keep this loop spinning inside
    // one frame.
    if (!goal) {
      co_await engine::nextFrame();
      continue;
    }
    calcPath();
    isGoal = isGoal2 = false;
    speed = 1;
    while (!isGoal) co_await engine::nextFrame();
    co_await engine::waitSeconds(engine::Random::range(kRestMin, kRestMax));
    co_await engine::nextFrame();
  }
}

void Mob::calcPath() {
  setAgent(true);
  if (goalNo >= 0 && !goal) goal = Main::objectAt(goalNo);
  if (goal) goalPos = goal->transform().position();
  // The goal is kept as its point on the mesh, and both the arrival test and the re-planning test
  // measure from that point, not from where the person stood.
  goalPos = nav_snap::onNavMesh(goalPos);
  engine::NavPath planned;
  engine::NavMesh::calculatePath(transform().position(), goalPos, engine::kNavAllAreas, planned);
  path = std::move(planned.corners);
  // Corner 0 is where the path starts, so walking begins at corner 1; MoveUpdate clamps this to 0
  // for a path of a single corner.
  index = 1;
  length = static_cast<int>(path.size());
  NextPos = path.size() >= 2 ? path[1] : engine::Vec3(0);
  setAgent(false);
}

void Mob::MoveUpdate() {
  // Set to 0 first so that the early return leaves the legs idle.
  if (anim) anim->setFloat("speed", 0);
  if (isGoal || isAnime("Fire")) return;
  if (anim) anim->setFloat("speed", 1);

  const float dt = engine::Time::frameTime();
  if (timer3 >= 0) timer3 -= dt;
  // Both conditions must hold: a goal 0.6 m from the planned point keeps the old path however long
  // ago it was made, and one 1.3 m away waits until the second since the last re-plan is over.
  if (timer3 <= 0 && goal && engine::distance(goal->transform().position(), goalPos) >= kReplanMoved) {
    timer3 = kReplanPeriod;
    calcPath();
  }

  engine::Transform& t = transform();
  if (engine::distance(mode_steps::onFloorOf(t.position(), goalPos), goalPos) < mode_steps::kArrival) {
    t.setPosition(goalPos);
    isGoal = true;
    return;
  }
  if (path.empty()) return;
  const int last = static_cast<int>(path.size()) - 1;
  index = std::clamp(index, 0, last);

  const engine::Vec3 corner = path[index];
  if (engine::distance(mode_steps::onFloorOf(t.position(), corner), corner) < kCornerReached) {
    t.setPosition(corner);
    // At the last corner the index stays put and the gunman stands there until a re-plan brings a
    // new path.
    if (index < last) ++index;
    else
      isGoal2 = true;
    return;
  }
  turnTo(corner);
  engine::Vec3 dir = t.forward();
  // turnTo turns about the vertical axis only, so the forward vector is level; the climb comes
  // from the direction to the corner, and normalizing afterwards keeps the pace the same on a
  // slope.
  dir.y = engine::normalized(corner - t.position()).y;
  const float pace = dt * speed * Main::speed2 * Main::speed4 * (isCrouch ? kCrouchPace : 1);
  t.setPosition(t.position() + engine::normalized(dir) * pace);
}
