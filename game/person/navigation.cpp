// Path planning toward the current goal.
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
// Goals off the mesh are searched for from a small radius outward.
constexpr float kSnapStart = 0.1f;
constexpr float kSnapGrowth = 0.3f;
constexpr float kSnapMax = 2.0f;

engine::Vec3 snapToNavMesh(const engine::Vec3& p) {
  engine::NavHit hit;
  for (float radius = kSnapStart; radius < kSnapMax; radius += kSnapGrowth)
    if (engine::NavMesh::samplePosition(p, radius, engine::kNavAllAreas, hit)) return hit.position;
  return p;
}
}  // namespace

void Character::calcPath() {
  if (isMobile && mobileNo == 4) return;  // the helicopter flies straight to goalPos
  if (!goal && goalNo >= 0) {
    if (goalNo < static_cast<int>(Main::ch.size()) && Main::ch[goalNo])
      goal = Main::ch[goalNo];
    else
      engine::log::once("goal person " + std::to_string(no) + ">" + std::to_string(goalNo),
                        "#" + std::to_string(no) + " walks to person " + std::to_string(goalNo) +
                            ", who is not there");
  }
  if (goal) goalPos = goal->transform().position();
  goalPos = snapToNavMesh(goalPos + goalBias);

  engine::NavPath planned;
  engine::NavMesh::calculatePath(object().transform().position(), goalPos, engine::kNavAllAreas, planned);
  path = planned.corners;
  index = 0;
  length = static_cast<int>(path.size());
}
