// The zombies' roaming point and the steps both hunting routines share.
#include "game/danger/zombie_steps.h"

#include "engine/core/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/person/nearest_kinds.h"
#include "game/vocab/kinds.h"

namespace {
constexpr int kRoamTries = 20;
constexpr float kRoamSnap = 3;  // the mesh point must lie this close to the drawn point
constexpr int kWalkableArea = 1;

// One row of the speed table: the speed holds from fromDay on, until a row with a later day takes
// over.
struct DaySpeed {
  int fromDay;
  float speed;
};
// Zombies grow faster as the days go by.
constexpr DaySpeed kDaySpeeds[] = {{12, 1.9f}, {10, 1.7f}, {8, 1.5f}, {6, 1.3f}, {4, 1.2f}, {2, 1.1f}};
constexpr float kFirstDaysSpeed = 1;
}  // namespace

// Draws points in a box along the zombie's own axes, up to dis each way, until one lies near the
// walkable mesh. After 20 misses it returns the zombie's own position. The agent ends up switched
// off, whether it was on before or not.
engine::Vec3 Character::getZombieNextPos(float dis) {
  const bool agentWasOff = agent && !agent->enabled();
  if (agentWasOff) {
    agent->updatePosition = true;
    agent->updateRotation = true;
    agent->setEnabled(true);
  }
  const engine::Transform& t = transform();
  const engine::Vec3 start = t.position();
  engine::Vec3 found = start;
  for (int i = 0; i < kRoamTries; ++i) {
    engine::Vec3 p = start + t.forward() * engine::Random::range(-dis, dis);
    p += t.right() * engine::Random::range(-dis, dis);
    p += t.up() * engine::Random::range(-dis, dis);
    // Too near to be worth a walk: with dis 10, a point under 5 m away is dropped, and it uses up
    // one of the tries.
    if (engine::distance(p, start) < dis / 2) continue;
    engine::NavHit hit;
    if (engine::NavMesh::samplePosition(p, kRoamSnap, kWalkableArea, hit)) {
      found = hit.position;
      break;
    }
  }
  if (agent) agent->setEnabled(false);
  return found;
}

namespace zombie_steps {

float baseSpeed(int day) {
  // The first row reached wins, so the table must run from the latest day down. Day 9 stops at the
  // row for 8 and gives 1.5; days 0 and 1 match no row.
  for (const DaySpeed& d : kDaySpeeds)
    if (day >= d.fromDay) return d.speed;
  return kFirstDaysSpeed;
}

// Does not check that n is human; the hunts pass in the result of a nearest::human search.
bool isVictim(Character& z, int n) {
  const Character* c = Main::personAt(n);
  if (!c || c->type == kind::vuruzu || c->type == kind::naoko || c->isIced || c->isRocked) return false;
  return n != z.zomMaster && z.lookable(n, kVictimSight);
}

int searchVictim(Character& z) {
  // Just the nearest human is tried: when that one is no victim the result is -1, even if another
  // stands behind.
  const int n = z.GetNearestWithin(nearest::human, kVictimSight);
  return isVictim(z, n) ? n : -1;
}

bool stillHuman(int n) {
  const Character* c = Main::personAt(n);
  return c && kind::isHuman(c->type);
}

void growl(Character& z) {
  if (z.type > kind::zombieMan) z.say("Uuuuunnnngg", "喂");
}

void growlSound(Character& z) {
  if (z.main) z.playSound(z.main->se21);
}

void roam(Character& z, float speed) {
  z.goal = {};
  z.goalNo = -1;
  z.goalPos = z.getZombieNextPos(kRoamDistance);
  z.calcPath();
  z.speed = speed;
  clearArrival(z);
}

// Leaves the speed and the arrival flags to the caller, who may first check whether a path was
// found.
void walkTo(Character& z, int n) {
  z.goal = {};
  z.goalNo = n;
  z.calcPath();
}

bool planned(const Character& z) { return z.isBus || z.length > 0; }

// Needed for each new walk, or the hunting loops would take the last arrival for this one.
void clearArrival(Character& z) {
  z.isGoal = false;
  z.isGoal2 = false;
}

}  // namespace zombie_steps
