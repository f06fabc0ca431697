// A pet's life: wandering about its spot, following its owner, fetching what the owner lets go of
// and eating it when it is food. Every wait goes by the game speed.
#include "game/world/animal.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/object_names.h"
#include "game/items/item_release.h"
#include "game/person/character.h"
#include "game/world/animal_wander.h"

namespace {

using engine::Random;
using engine::Vec3;

const char* const kModels[] = {"animal/cat", "animal/goat", "animal/dog"};  // by kind

constexpr float kWanderReach = 5;        // metres from its spot a wander point may lie
constexpr float kNoise = 0.3f;           // around the owner's position
constexpr float kResearch = 2;           // seconds between paths to a moving owner
constexpr float kAtItem = 0.3f;          // metres: the pet has the item
constexpr float kAtOwner = 1.5f;         // metres: the pet is back with its owner
constexpr float kAtWanderPoint = 0.6f;   // metres
constexpr float kAtCorner = 0.6f;        // metres: a corner on the way is passed
constexpr float kOnCorner = 0.01f;       // metres: on the path's last corner
constexpr float kFar = 10, kMiddle = 5;  // metres to the target
constexpr float kRunFar = 3, kRunMiddle = 2.5f, kRunNear = 2;
const Vec3 kInMouth{0, 0.35f, 0};

float chaseSpeed(float distance) {
  if (distance > kFar) return kRunFar;
  return distance > kMiddle ? kRunMiddle : kRunNear;
}

// Seconds of a wait drawn in a..b, at the game's speed.
float waitDraw(float a, float b) { return Random::range(a, b) / Main::speed4; }

}  // namespace

void animal::onStart() {
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  if (!main) return;
  agent = object().getComponent<engine::NavAgent>();
  audioSource = object().getComponent<engine::AudioSource>();
  path.clear();
  if (type >= catKind && type <= dogKind) {
    obj = engine::Templates::create(kModels[type]);
  } else {
    engine::log::once("animal kind " + std::to_string(type), "animal: no model for kind " + std::to_string(type));
  }
  if (obj) {
    removeCloneSuffix(obj.get());
    obj->transform().setParent(&transform(), false);
    obj->transform().setLocalPosition(Vec3(0));
    obj->transform().setLocalRotation(engine::kIdentity);
    (type == goatKind ? anim2 : anim) = obj->getComponent<engine::Animator>();
  }
  wait = false;
  holdItem = {};
  startRoutine(life());
}

void animal::calcPath() {
  noise = Vec3(0);
  if (goalNo >= 0) {
    Character* owner = Main::personAt(goalNo);
    const auto ownerObject = Main::objectAt(goalNo);
    if (owner && owner->throwedItem && !holdItem) {
      goalPos = owner->throwedItem->transform().position();
    } else if (ownerObject) {
      const float x = Random::range(-kNoise, kNoise);
      const float z = Random::range(-kNoise, kNoise);
      noise = Vec3(x, 0, z);
      goalPos = ownerObject->transform().position();
    }
  }
  if (agent) agent->setEnabled(true);
  engine::NavPath planned;
  engine::NavMesh::calculatePath(transform().position(), goalPos, engine::kNavAllAreas, planned);
  path = std::move(planned.corners);
  if (agent) agent->setEnabled(false);
  index = 0;
}

Vec3 animal::getRandomPos(float d) {
  const Vec3 here = transform().position();
  return animal_wander::reachablePointNear(here, d, d).value_or(here);
}

engine::Routine animal::life() {
  goalNo = -1;
  goalPos = Vec3(0);
  for (;;) {
    while (wait) co_await engine::nextFrame();
    if (goalNo == -1) {
      co_await engine::waitSeconds(waitDraw(1, 5));
      // Taken up during the rest: planning would put the pet back on the ground.
      while (wait) co_await engine::nextFrame();
      goalPos = getRandomPos(kWanderReach);
    }
    // A pet told to follow during the rest aims at its owner all the same.
    calcPath();
    isGoal = isGoal2 = false;
    speed = Random::range(0.7f, 1.5f);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    co_await engine::waitSeconds(waitDraw(1, 3));
  }
}

void animal::onFrame() {
  if (wait || isGoal || isGoal2) return;
  if (goalNo >= 0) {
    Character* owner = Main::personAt(goalNo);
    const auto ownerObject = Main::objectAt(goalNo);
    if (!owner || !ownerObject) {
      // The owner's slot is empty: the pet goes back to wandering after its rest.
      engine::log::once("animal owner " + std::to_string(goalNo),
                        "animal: owner " + std::to_string(goalNo) + " is not there");
      goalNo = -1;
      isGoal = true;
      showIdle();
      return;
    }
    follow(*ownerObject, *owner);
    if (isGoal) return;
  } else if (engine::distance(transform().position(), goalPos) <= kAtWanderPoint) {
    isGoal = true;
    showIdle();
    return;
  }
  walkPath();
}

void animal::follow(engine::SceneObject& owner, Character& person) {
  researchTimer -= engine::Time::frameTime();
  if (researchTimer <= 0) {
    calcPath();
    researchTimer = kResearch;
  }
  const Vec3 here = transform().position();
  if (const auto item = person.throwedItem; item && !holdItem) {
    goalPos = item->transform().position();
    const float distance = engine::distance(here, goalPos);
    speed = chaseSpeed(distance);
    if (distance >= kAtItem) return;
    isGoal = true;
    transform().setPosition(goalPos);
    if (!person.isFoods(item.get())) {
      take(*item, person);
    } else if (eaten != item) {
      eaten = item;
      startRoutine(eating(item));
    }
    return;
  }
  const float distance = engine::distance(here, owner.transform().position() + noise);
  speed = chaseSpeed(distance);
  if (distance > kAtOwner) return;
  letGoOfItem();
  isGoal = true;
  showIdle();
}

void animal::take(engine::SceneObject& item, Character& owner) {
  holdItem = &item;
  showIdle();
  if (auto* rb = item.getComponent<engine::RigidBody>()) rb->setKinematic(true);
  item.transform().setParent(&transform(), true);
  item.transform().setLocalPosition(kInMouth);
  owner.throwedItem = {};
}

void animal::letGoOfItem() {
  if (!holdItem) return;
  // It falls at the owner's feet under physics; the owner's throwedItem is already clear, so the pet
  // leaves it there.
  letFall(*holdItem);
  holdItem = {};
}

void animal::walkPath() {
  const int corners = static_cast<int>(path.size());
  if (index >= corners) {
    isGoal2 = true;
    return;
  }
  const Vec3 here = transform().position();
  const bool lastCorner = index == corners - 1;
  if (lastCorner && engine::distance(here, path[index]) < kOnCorner) {
    // On the last corner short of the goal the walk is over: it is as near as the mesh reaches
    // (planning again from there gives the same path, frame after frame), or the owner walked on and
    // is planned for after the rest.
    isGoal2 = true;
    return;
  }
  // The corners on the way are cut; the last is walked onto.
  if (!lastCorner && engine::distance(here, path[index]) < kAtCorner) ++index;
  showWalk();
  const Vec3 corner = path[index];
  Vec3 flat = corner - here;
  flat.y = 0;
  if (engine::length(flat) > 0) transform().setRotation(engine::lookRotation(flat));
  const float step = engine::Time::frameTime() * speed * Main::speed2 * Main::speed4;
  transform().setPosition(engine::moveTowards(here, corner, step));
}

engine::Routine animal::eating(engine::Ref<engine::SceneObject> item) {
  showEat();
  co_await engine::waitSeconds(waitDraw(2, 4));
  if (item) engine::destroy(item.get());
  showIdle();
}
