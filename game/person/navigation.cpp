// Path planning toward the current goal. The agent is switched on only while planning, so that the
// person stands on the mesh; people walk the corners themselves.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nav_snap.h"
#include "game/vocab/vehicles.h"

namespace {

constexpr float kStrayReach = 100;  // metres: how far off the walkable ground it is looked for

std::vector<engine::Vec3> plan(const engine::Vec3& from, const engine::Vec3& to) {
  engine::NavPath planned;
  engine::NavMesh::calculatePath(from, to, engine::kNavAllAreas, planned);
  return std::move(planned.corners);
}

std::string at(const engine::Vec3& p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ", " +
         std::to_string(static_cast<int>(p.z)) + ")";
}

}  // namespace

// A person thrown off the walkable ground (over the edge of the world, onto a rail, with a body flung
// far by a blast) has no walk to plan from there: it is set back on the nearest walkable ground, or
// where it was walking to when there is none near.
void Character::setBackOnWalkableGround() {
  const engine::Vec3 here = transform().position();
  engine::NavHit hit;
  if (isMobile || transform().parent() || !engine::Scene::current().service<engine::NavMesh>().isBuilt() ||
      engine::NavMesh::samplePosition(here, nav_snap::kSnapMax, engine::kNavAllAreas, hit))
    return;
  const engine::Vec3 back =
      engine::NavMesh::samplePosition(here, kStrayReach, engine::kNavAllAreas, hit) ? hit.position : goalPos;
  engine::log::warn("#" + std::to_string(no) + " was off the walkable ground at " + at(here) + ": set back at " +
                    at(back));
  transform().setPosition(back);
}

void Character::takeGoalPerson() {
  if (goal || goalNo < 0) return;
  if (auto person = Main::objectAt(goalNo)) {
    goal = person;
    return;
  }
  engine::log::once("goal person " + std::to_string(no) + ">" + std::to_string(goalNo),
                    "#" + std::to_string(no) + " walks to person " + std::to_string(goalNo) + ", who is not there");
}

void Character::calcPath() {
  if (isMobile && mobileNo == vehicle::helicopter) return;  // the helicopter flies straight at goalPos
  if (isBus) {
    // On a deck the goal is only kept on the floor; the follower walks there in deck coordinates.
    if (!goal && goalNo >= 0) {
      takeGoalPerson();
      if (goal) goalPos = goal->transform().localPosition();
    }
    goalBias = engine::Vec3(0);
    if (goalPos.x < -rideRangeX) goalPos = {-rideRangeX, rideFloorY, goalPos.z};
    if (goalPos.x > rideRangeX) goalPos = {rideRangeX, rideFloorY, goalPos.z};
    if (goalPos.z < -rideRangeZ) goalPos = {goalPos.x, rideFloorY, -rideRangeZ};
    if (goalPos.z > rideRangeZ) goalPos = {goalPos.x, rideFloorY, rideRangeZ};
    return;
  }
  if (agent && !agent->enabled()) {
    agent->updatePosition = true;
    agent->updateRotation = true;
    agent->setEnabled(true);
  }
  takeGoalPerson();
  if (goal) goalPos = goal->transform().position();
  goalPos += goalBias;
  goalPos = nav_snap::onNavMesh(goalPos);

  setBackOnWalkableGround();
  const engine::Vec3 here = transform().position();
  path = plan(here, goalPos);
  if (goalNo >= 0 && path.empty()) {
    // A person on a floor the mesh cannot reach at its height: try at the walker's own height.
    goalPos.y = here.y;
    path = plan(here, goalPos);
  }
  index = 1;
  length = static_cast<int>(path.size());
  if (agent && agent->enabled()) agent->setEnabled(false);
  NextPos = path.size() >= 2 ? path[1] : engine::Vec3(0);
}

void Character::updateBiasPath() {}
