// What a person senses of the others around it and where it stands among them.
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
constexpr float kPersonalRadius = 1.1f;
constexpr float kCaptureRadius = 1.2f;  // an officer closing in keeps a little more room
constexpr float kSearchStep = 0.2f;
constexpr float kSearchLimit = 2.0f;
}  // namespace

void Character::personalSpace() {
  const float r = state == st::gotoCapture ? kCaptureRadius : kPersonalRadius;
  const engine::Vec3 here = transform().position();
  engine::Vec3 sum(0);
  int n = 0;
  for (size_t j = 0; j < Main::ch.size(); ++j) {
    engine::SceneObject* other = Main::ch[j].get();
    if (!other || other == &object()) continue;
    const engine::Vec3 away = here - other->transform().position();
    const float d = glm::length(away);
    if (d == 0) {
      sum -= transform().forward() * r;
      ++n;
    } else if (d <= r) {
      engine::Vec3 push = away / d * (r - d);
      push.y = 0;
      sum += push;
      ++n;
    }
  }
  if (n == 0 || !agent) return;
  const engine::Vec3 wanted = here + sum / static_cast<float>(n);
  if (!agent->enabled()) {
    agent->setEnabled(true);
    agent->updatePosition = true;
    agent->updateRotation = true;
  }
  // Widening searches, so a crowded corner still finds the nearest free floor.
  for (float radius = 0; radius <= kSearchLimit; radius += kSearchStep) {
    engine::NavHit hit;
    if (engine::NavMesh::samplePosition(wanted, radius, engine::kNavAllAreas, hit)) {
      transform().setPosition(hit.position);
      break;
    }
  }
  agent->setEnabled(false);
}

int Character::getMyClassNo(int no2) {
  if (no2 >= Main::TeacherStartNo && no2 < Main::TeacherStartNo + Main::classMax) return no2 - Main::TeacherStartNo + 1;
  for (int c = 1; c < Main::classMax; ++c)
    if (no2 < c * Main::classStudentMax) return c;
  return Main::classMax;
}
