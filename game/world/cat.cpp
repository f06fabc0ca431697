// The town cat's life: following the player within its band, pottering near home otherwise, and its
// walk along the planned path, slowing down as it nears the spot. Waits go by the game speed; the
// cat stands still while the game is paused.
#include "game/world/cat.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/nav_snap.h"
#include "game/vocab/people.h"
#include "game/world/animal_wander.h"

namespace {

using engine::Random;
using engine::Vec3;

constexpr float kHomeRange = 40;                   // metres from home within which it follows
constexpr float kNearPlayer = 4, kFarPlayer = 25;  // the band of distance to the player it follows in
constexpr float kSitReach = 2;                     // metres around the player it sits down within
constexpr float kPotterReach = 2;
constexpr int kHomeDraw = 1000, kHomeBelow = 300;  // goes home 30 % of the time it potters
// Draws 0 to 99 of 1000 mew, so one call of mew() in ten does.
constexpr int kMewDraw = 1000, kMewBelow = 100;
constexpr float kHearMew = 5;                                 // metres
constexpr float kGiveUp = 10;                                 // seconds of walking before it stops trying
constexpr float kReAim = 3;                                   // seconds between re-aims at a moving goal
constexpr float kMovedAway = 1;                               // metres the followed spot moves before it re-plans
constexpr float kThere = 0.25f;                               // metres
constexpr float kSameFloor = 1.5f;                            // metres of height taken as level ground
constexpr float kSlowest = 1, kFastest = 3, kRunning = 2.5f;  // m/s

// Seconds for a wait, shortened as the game runs faster: a draw of 6 at speed 2 waits 3.
float waitDraw(float a, float b) { return Random::range(a, b) / Main::speed4; }

engine::SceneObject* player() { return Main::objectAt(people::player).get(); }

}  // namespace

void cat::onStart() {
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  if (!main) return;
  audioSource = object().getComponent<engine::AudioSource>();
  if (auto m = engine::find("/cat/cu_cat_mesh")) mesh = m->getComponent<engine::render::MeshRenderer>();
  anim = object().getComponent<engine::Animator>();
  agent = object().getComponent<engine::NavAgent>();
  path.clear();
  index = 0;
  goal = {};
  if (auto home = engine::find("/WayPoint/home")) {
    homePos = home->transform().position();
  } else {
    engine::log::once("cat home", "cat: no /WayPoint/home; the cat's home is where it stands");
    homePos = transform().position();
  }
  // Nothing to walk to yet, so onFrame leaves the cat standing until life() has made a plan.
  isGoal = true;
  timer2 = kReAim;
  startRoutine(life());
}

// Levelling the heights lets the cat arrive although its origin sits a little above or below the
// point: 1.2 m of height is ignored, while 1.5 m or more counts in full.
float cat::distanceTo(const Vec3& p) const {
  Vec3 here = transform().position();
  if (std::abs(here.y - p.y) < kSameFloor) here.y = p.y;
  return engine::distance(here, p);
}

// With the player's slot empty, distOwn keeps its last value.
void cat::refreshDistances() {
  distHome = engine::distance(transform().position(), homePos);
  if (auto* p = player()) distOwn = engine::distance(transform().position(), p->transform().position());
}

// Plans from where the cat stands to goalPos and restarts at the first corner. The agent is
// switched off again at the end, because onFrame moves the cat by its transform. An empty path
// means that no way was found.
void cat::calcPath() {
  if (agent && !agent->enabled()) {
    agent->updatePosition = true;
    agent->updateRotation = true;
    agent->setEnabled(true);
  }
  // The snapped point replaces the goal, so onFrame tests arrival against the same point the path
  // was planned to.
  goalPos = nav_snap::onNavMesh(goalPos);
  engine::NavPath planned;
  engine::NavMesh::calculatePath(transform().position(), goalPos, engine::kNavAllAreas, planned);
  path = std::move(planned.corners);
  index = 0;
  if (agent) agent->setEnabled(false);
}

Vec3 cat::getEscapePos(const Vec3& p, float d) {
  constexpr float kUpReach = 0.3f;
  if (auto point = animal_wander::reachablePointNear(p, d, kUpReach)) return *point;
  if (agent) agent->setEnabled(false);
  return p;
}

void cat::LookAtNow() {
  auto* p = player();
  if (!p) return;
  Vec3 toPlayer = p->transform().position() - transform().position();
  toPlayer.y = 0;
  // A zero vector has no direction to turn to.
  if (engine::length(toPlayer) > 0) transform().setRotation(engine::lookRotation(toPlayer));
}

void cat::playSound(const std::string& clip) {
  if (audioSource) audioSource->playOneShot(clip);
}

// The cry is animated at any distance, but heard only when distOwn, as last refreshed, is below 5
// m.
void cat::mew() {
  if (Random::range(0, kMewDraw) >= kMewBelow) return;
  if (anim) anim->setTrigger("Cry");
  if (main && distOwn < kHearMew) playSound(main->se26);
  LookAtNow();
}

// Only watches: onFrame does the walking and sets isGoal. After giving up isGoal is still false,
// so the cat walks on along its path until life() plans anew.
engine::Routine cat::walkUntilThere() {
  while (!isGoal) {
    giveUp -= engine::Time::frameTime();
    if (giveUp <= 0) {
      giveUp = kGiveUp;
      co_return;
    }
    co_await engine::nextFrame();
  }
}

engine::Routine cat::life() {
  giveUp = kGiveUp;
  for (;;) {
    co_await engine::nextFrame();
    while (!player()) co_await engine::nextFrame();
    refreshDistances();
    // For example, 30 m from home and 10 m from the player it follows; at 3 m or 30 m from the
    // player it potters.
    if (distHome < kHomeRange && distOwn > kNearPlayer && distOwn < kFarPlayer) {
      engine::SceneObject* p = player();
      const Vec3 at = p->transform().position();
      goal = p;
      goalPos = at;
      // Kept as an offset so that it can be added to wherever the player is later. This first plan
      // heads for the player's own spot; the offset comes in with onFrame's first re-aim.
      goalBias = getEscapePos(at, kSitReach) - at;
      isGoal = false;
      calcPath();
      // During this wait onFrame may re-aim and find a path, which is why the path is tested again
      // below.
      if (path.empty()) co_await engine::waitSeconds(waitDraw(3, 10));
      if (!path.empty()) {
        co_await startRoutine(walkUntilThere());
        mew();
        co_await engine::waitSeconds(waitDraw(1, 3));
        continue;
      }
    }
    // Pottering: home now and then, else a few steps.
    goal = {};
    // With no goal object set, onFrame does not re-aim, and this point stands until the next plan.
    goalPos = Random::range(0, kHomeDraw) < kHomeBelow ? homePos : getEscapePos(transform().position(), kPotterReach);
    goalBias = Vec3(0);
    isGoal = false;
    calcPath();
    if (!path.empty()) {
      co_await startRoutine(walkUntilThere());
      mew();
    }
    co_await engine::waitSeconds(waitDraw(3, 10));
  }
}

void cat::onFrame() {
  if (!main || !player() || Main::pause || main->isTopMenu) return;
  if (mesh) mesh->setEnabled(true);
  // Both are cleared in each frame that gets here, so every early return below leaves the cat in
  // its standing pose.
  if (anim) {
    anim->setBool("Walk", false);
    anim->setBool("Run", false);
  }
  refreshDistances();
  if (isGoal) return;

  const float toTarget = distanceTo(goalPos);
  // Tested before the path, so a cat already at its goal arrives even when no path was found.
  if (toTarget < kThere) {
    transform().setPosition(goalPos);
    isGoal = true;
    return;
  }
  timer2 -= engine::Time::frameTime();
  if (timer2 <= 0 && goal) {
    timer2 = kReAim;
    const Vec3 spot = goal->transform().position() + goalBias;
    // Small steps of the player do not cause a new plan; the timer starts again either way.
    if (engine::distance(spot, goalPos) > kMovedAway) {
      goalPos = spot;
      calcPath();
      return;
    }
  }
  if (path.empty()) return;

  const Vec3 corner = path[index];
  if (distanceTo(corner) < kThere) {
    transform().setPosition(corner);
    // The index stops at the last corner and so stays within the path; the goal test above ends
    // the walk.
    if (index < static_cast<int>(path.size()) - 1) ++index;
    return;
  }
  const Vec3 here = transform().position();
  const Vec3 facing = engine::eulerAngles(engine::lookRotation(corner - here));
  if (facing.y != 0) transform().setRotation(engine::euler(facing.x, facing.y, 0));
  // The speed in m/s equals the straight distance to the goal, within limits: 5 m gives 3 and a
  // run, 2 m gives 2 and a walk, 0.5 m gives 1.
  const float speed = std::clamp(toTarget, kSlowest, kFastest);
  // Stops at the corner instead of overshooting it, however long the frame was.
  transform().setPosition(engine::moveTowards(here, corner, speed * engine::Time::frameTime() * Main::speed4));
  if (anim) anim->setBool(speed >= kRunning ? "Run" : "Walk", true);
}
