// What a person senses of the others around it and where it stands among them.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/casts.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/sight.h"
#include "game/vocab/kinds.h"

namespace {
constexpr float kPersonalRadius = 1.1f;
constexpr float kPersonalRadiusMini = 0.5f;
constexpr float kCaptureRadius = 1.2f;  // an officer closing in keeps a little more room
constexpr float kSearchStep = 0.2f;
constexpr float kSearchLimit = 2.0f;

// Anyone this close is felt rather than seen: no facing test, no sight line.
constexpr float kTouchDistance = 0.5f;
// Slightly behind the shoulder line still counts as in view.
constexpr float kSightFacing = -0.15f;

engine::SceneObject* personObject(int n) {
  if (auto o = Main::objectAt(n)) return o.get();
  engine::log::once("person object " + std::to_string(n), "no person object for number " + std::to_string(n));
  return nullptr;
}
}  // namespace

float Character::getDistance(int no2) { return getDistance(no, no2); }

float Character::getDistance(int no2, int no3) {
  const engine::SceneObject* a = personObject(no2);
  const engine::SceneObject* b = personObject(no3);
  if (!a || !b) return 0;
  return engine::distance(a->transform().position(), b->transform().position());
}

float Character::getDot(int no2) { return getDot(no, no2); }

float Character::getDot(int no2, int no3) {
  const engine::SceneObject* viewer = personObject(no2);
  const engine::SceneObject* target = personObject(no3);
  if (!viewer || !target) return 0;
  const engine::Transform& v = viewer->transform();
  return glm::dot(v.forward(), target->transform().position() - v.position());
}

bool Character::lookable(int no2, float maxDis) {
  const Character* other = Main::personAt(no2);
  if (!other || !playerHead || !other->playerHead) return false;
  // Cheapest first: the sight line is cast only for someone near enough and in front.
  const float d = getDistance(no, no2);
  if (d < kTouchDistance) return true;
  if (!(d < maxDis && getDot(no2) > kSightFacing)) return false;
  return !engine::Physics::lineCast(playerHead->transform().position(), other->playerHead->transform().position(),
                                    sight::kBlockers);
}

bool Character::isTeacher(int type0) { return kind::isStaff(type0) || type0 == kind::vuruzu; }

float Character::getHP(int no2) {
  if (const Character* c = Main::personAt(no2)) return c->hp;
  engine::log::once("person hp " + std::to_string(no2), "no person for number " + std::to_string(no2));
  return 0;
}

engine::Vec3 Character::getPosWithY(engine::Vec3 pos, float y) { return {pos.x, std::max(0.0f, pos.y + y), pos.z}; }

namespace {
// Steps `self` out of everyone within radius r, onto the nearest floor of the mesh.
void keepApart(Character& self, float r) {
  engine::Transform& t = self.transform();
  const engine::Vec3 here = t.position();
  engine::Vec3 sum(0);
  int n = 0;
  for (size_t j = 0; j < Main::ch.size(); ++j) {
    const engine::SceneObject* other = Main::ch[j].get();
    if (!other || static_cast<int>(j) == self.no) continue;
    const engine::Vec3 away = here - other->transform().position();
    const float d = glm::length(away);
    if (d == 0) {
      sum -= t.forward() * r;
      ++n;
    } else if (d <= r) {
      engine::Vec3 push = away / d * (r - d);
      push.y = 0;
      sum += push;
      ++n;
    }
  }
  if (n == 0 || !self.agent) return;
  const engine::Vec3 wanted = here + sum / static_cast<float>(n);
  if (!self.agent->enabled()) {
    self.agent->setEnabled(true);
    self.agent->updatePosition = true;
    self.agent->updateRotation = true;
  }
  // Widening searches, so a crowded corner still finds the nearest free floor.
  for (float radius = 0; radius <= kSearchLimit; radius += kSearchStep) {
    engine::NavHit hit;
    if (engine::NavMesh::samplePosition(wanted, radius, engine::kNavAllAreas, hit)) {
      t.setPosition(hit.position);
      break;
    }
  }
  self.agent->setEnabled(false);
}
}  // namespace

void Character::personalSpace() { keepApart(*this, state == st::gotoCapture ? kCaptureRadius : kPersonalRadius); }

void Character::personalSpaceMini() {
  keepApart(*this, state == st::gotoCapture ? kCaptureRadius : kPersonalRadiusMini);
}

int Character::getMyClassNo(int no2) {
  if (no2 >= Main::TeacherStartNo && no2 < Main::TeacherStartNo + Main::classMax) return no2 - Main::TeacherStartNo + 1;
  for (int c = 1; c < Main::classMax; ++c)
    if (no2 < c * Main::classStudentMax) return c;
  return Main::classMax;
}
