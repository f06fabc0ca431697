// Places a person goes to: escape points and the own seat.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
constexpr int kEscapeTries = 30;
constexpr float kEscapeSnap = 3.0f;
constexpr float kEscapeHeightAround = 0.3f;  // a point given by the caller keeps close to its height

float randomOffset(float d) { return engine::Random::range(-d, d); }

// Fleeing never leads nearer to the known murderer or the body than the person stands now.
bool leadsTowards(int personNo, const engine::Vec3& from, const engine::Vec3& to) {
  if (personNo < 0 || personNo >= static_cast<int>(Main::ch.size()) || !Main::ch[personNo]) return false;
  const engine::Vec3 there = Main::ch[personNo]->transform().position();
  return glm::distance(to, there) < glm::distance(from, there);
}
}  // namespace

engine::Vec3 Character::getEscapePos(float distance) {
  const engine::Vec3 here = object().transform().position();
  for (int i = 0; i < kEscapeTries; ++i) {
    const engine::Vec3 p = here + engine::Vec3(randomOffset(distance), randomOffset(distance), randomOffset(distance));
    if (glm::distance(p, here) < distance / 2) continue;
    if (leadsTowards(murderNo, here, p) || leadsTowards(deadNo, here, p)) continue;
    engine::NavHit hit;
    if (engine::NavMesh::samplePosition(p, kEscapeSnap, engine::kNavAllAreas, hit)) return hit.position;
  }
  return here;
}

engine::Vec3 Character::getEscapePos(engine::Vec3 around, float distance) {
  for (int i = 0; i < kEscapeTries; ++i) {
    const engine::Vec3 p =
        around + engine::Vec3(randomOffset(distance), randomOffset(kEscapeHeightAround), randomOffset(distance));
    if (glm::distance(p, around) < distance / 2) continue;
    engine::NavHit hit;
    if (engine::NavMesh::samplePosition(p, kEscapeSnap, engine::kNavAllAreas, hit)) return hit.position;
  }
  return around;
}

// The seats are the director's: the same ones it gives out at the start of a lesson.
Character::ObjectRef Character::getMyDesk(int personNo) {
  if (main) return main->getMyDesk(personNo);
  engine::log::once("desk without director " + std::to_string(no),
                    "#" + std::to_string(no) + " looks for a seat with no director in the scene");
  return {};
}
