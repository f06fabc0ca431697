// Places a person goes to: escape points and the own seat.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/staff_room.h"
#include "game/vocab/kinds.h"

namespace {
constexpr int kEscapeTries = 30;
constexpr float kEscapeSnap = 3.0f;
constexpr float kEscapeHeightAround = 0.3f;  // a point given by the caller keeps close to its height
constexpr int kWalkableArea = 1;

float randomOffset(float d) { return engine::Random::range(-d, d); }

// What the person knows to fear, and how far it stands from it now: a flight point must not be nearer.
struct Danger {
  engine::SceneObject* culprit = nullptr;
  engine::SceneObject* body = nullptr;
  float distance = 0;

  bool tooNear(const engine::Vec3& p) const {
    if (culprit && engine::distance(p, culprit->transform().position()) < distance) return true;
    return body && engine::distance(p, body->transform().position()) < distance;
  }
};

Danger knownDanger(const Character& c) {
  Danger d;
  d.culprit = Main::objectAt(c.murderNo).get();
  d.body = Main::objectAt(c.deadNo).get();
  if ((c.murderNo >= 0 && !d.culprit) || (c.deadNo >= 0 && !d.body))
    engine::log::once("escape from nobody " + std::to_string(c.no),
                      "#" + std::to_string(c.no) + " flees from a person who is no longer in the world");
  const engine::Vec3 here = c.transform().position();
  if (d.culprit) d.distance = engine::distance(d.culprit->transform().position(), here);
  else if (d.body)
    d.distance = engine::distance(d.body->transform().position(), here);
  return d;
}

// The mesh search needs the agent on; it goes off again when the search is done.
class AgentOnForSearch {
 public:
  explicit AgentOnForSearch(Character& c) : agent_(c.agent.get()) {
    if (!agent_) {
      engine::log::once("escape without agent " + std::to_string(c.no),
                        "#" + std::to_string(c.no) + " looks for an escape point without a navigation agent");
      return;
    }
    if (!agent_->enabled()) {
      agent_->setEnabled(true);
      agent_->updatePosition = true;
      agent_->updateRotation = true;
    }
  }
  ~AgentOnForSearch() {
    if (agent_) agent_->setEnabled(false);
  }
  AgentOnForSearch(const AgentOnForSearch&) = delete;
  AgentOnForSearch& operator=(const AgentOnForSearch&) = delete;

 private:
  engine::NavAgent* agent_;
};

bool snapToMesh(const engine::Vec3& p, engine::Vec3& out) {
  engine::NavHit hit;
  if (!engine::NavMesh::samplePosition(p, kEscapeSnap, kWalkableArea, hit)) return false;
  out = hit.position;
  return true;
}

engine::Vec3 candidateAround(const engine::Vec3& base, float distance, float heightRange) {
  const float dz = randomOffset(distance);
  const float dx = randomOffset(distance);
  const float dy = randomOffset(heightRange);
  return base + engine::Vec3(dx, dy, dz);
}
}  // namespace

engine::Vec3 Character::getEscapePos(float distance) {
  const engine::Vec3 centre = transform().position();
  AgentOnForSearch search(*this);
  const Danger danger = knownDanger(*this);
  for (int i = 0; i < kEscapeTries; ++i) {
    // The agent may have just put the person onto the mesh: draw around where it stands now.
    const engine::Vec3 p = candidateAround(transform().position(), distance, distance);
    if (engine::distance(p, centre) < distance * 0.5f || danger.tooNear(p)) continue;
    engine::Vec3 found;
    if (snapToMesh(p, found)) return found;
  }
  return transform().position();
}

engine::Vec3 Character::getEscapePos(engine::Vec3 around, float distance) {
  AgentOnForSearch search(*this);
  const Danger danger = knownDanger(*this);
  for (int i = 0; i < kEscapeTries; ++i) {
    const engine::Vec3 p = candidateAround(around, distance, kEscapeHeightAround);
    if (engine::distance(p, around) < distance * 0.5f || danger.tooNear(p)) continue;
    engine::Vec3 found;
    if (snapToMesh(p, found)) return found;
  }
  return around;
}

namespace {
const char* const kClassTeacherPlaces[] = {"/School/ClassRoom/Teacher",     "/School/ClassRoom (1)/Teacher",
                                           "/School/ClassRoom (2)/Teacher", "/School/ClassRoom (3)/Teacher",
                                           "/School/ClassRoom (4)/Teacher", "/School/ClassRoom (5)/Teacher"};
}  // namespace

// The same seats the director gives out; the principal's and the nurse's come from the asker's own
// references, bound on its first frame.
Character::ObjectRef Character::getMyDesk(int personNo) {
  const Character* owner = Main::personAt(personNo);
  switch (owner ? owner->type : -1) {
    case kind::clerk: return engine::find("/School/shopChair");
    case kind::principal: return principalDesk;
    case kind::nurse: return nurse;
    case kind::lecturer: return staff_room::chair(staff_room::lecturerSeat);
    case kind::classTeacher: {
      const int k = personNo - Main::TeacherStartNo;
      if (k >= 0 && k < Main::classMax) return engine::find(kClassTeacherPlaces[k]);
      break;
    }
    default: break;
  }
  if (personNo < 0 || personNo >= static_cast<int>(Main::studentChair.size())) return {};
  return Main::studentChair[personNo];
}
