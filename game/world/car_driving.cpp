// A traffic car on the road graph: it re-plans every 0.1 s, slows near a point, takes a random exit
// there that does not lead back, and brakes smoothly for whatever stops it.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/shot_names.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"
#include "game/world/car.h"
#include "game/world/car_ai.h"

namespace {

using engine::Vec3;

constexpr float kCheckEvery = 0.1f;  // seconds between road-point checks
constexpr float kSlowWithin = 1.5f, kSlowSpeed = 5;
constexpr float kReachedWithin = 0.6f;
constexpr float kMinSpeed = 8, kMaxSpeed = 12;
constexpr int kExitDraws = 100;
constexpr float kBrakeIn = 0.9f, kBrakeOut = 1.1f, kStanding = 0.1f;
constexpr float kMinFps = 5;                        // traffic halts on a machine slower than this
constexpr float kAheadBy = 0.5f;                    // m along the heading
constexpr float kVehicleStop = 1, kPersonStop = 2;  // seconds
constexpr float kRunOverPower = 40, kRunOverDamage = 10;

// An exit of point p drawn at random, skipping empty slots and `avoid`; -1 when none is drawn.
int drawExit(const std::array<int, road::points * road::exits>& cross, int p, int avoid) {
  for (int i = 0; i < kExitDraws; ++i) {
    const int exit = cross[p * road::exits + engine::Random::range(0, road::exits)];
    if (exit != -1 && exit != avoid) return exit;
  }
  return -1;
}

}  // namespace

void Car::onStart() {
  auto director = engine::find("/Main");
  main = director ? director->getComponent<Main>() : nullptr;
  rb = object().getComponent<engine::RigidBody>();
  if (!main) return;
  auto traffic = engine::find("/CarAI");
  cars = traffic ? traffic->getComponent<CarAI>() : nullptr;
  if (!cars || cars->pt.empty()) {
    engine::log::warn("Car: no road points on /CarAI; the car stands");
    return;
  }
  carMax = main->env1.cars;
  const int start = engine::Random::range(0, static_cast<int>(cars->pt.size()));
  next = start;
  if (cars->pt[start]) transform().setPosition(cars->pt[start]->transform().position());
  speed = engine::Random::range(kMinSpeed, kMaxSpeed);
  const int exit = drawExit(cross, start, -1);
  old = start;
  if (exit != -1) next = exit;
}

void Car::onFrame() {
  if (!main || hp <= 0 || main->fpsNow < kMinFps || !cars) return;
  if (next < 0 || next >= static_cast<int>(cars->pt.size()) || !cars->pt[next]) return;
  const float dt = engine::Time::frameTime();
  if (timer > 0) timer -= dt;
  if (timer <= 0) {
    stopFlag = false;
    const float d = engine::distance(transform().position(), cars->pt[next]->transform().position());
    if (d < kSlowWithin) speed = kSlowSpeed;
    if (d < kReachedWithin) {
      speed = engine::Random::range(kMinSpeed, kMaxSpeed);
      const int exit = drawExit(cross, next, old);
      if (exit != -1) {
        old = next;
        next = exit;
      }
    }
    timer = kCheckEvery;
  }

  brake *= stopFlag ? kBrakeIn : kBrakeOut;
  if (brake >= 1) brake = 1;
  if (brake <= kStanding) {
    brake = kStanding;
    return;
  }
  const Vec3 to = cars->pt[next]->transform().position() - transform().position();
  transform().setRotation(engine::euler(0, std::atan2(to.x, to.z) * engine::kRad2Deg, 0));
  transform().translate(engine::normalized(to) * dt * speed * Main::speed2 * Main::speed4 * brake);
}

void Car::onTriggerEnter(engine::Collider& other) {
  if (hp <= 0 || stopFlag) return;
  engine::SceneObject& hit = other.object();
  engine::SceneObject* root = hit.root();
  const std::string& rootName = root->name();
  if (rootName == "Tram" || rootName == "bus" || shot_names::isCar(hit.name())) {
    if (glm::dot(transform().forward(), hit.transform().position() - transform().position()) > kAheadBy) {
      stopFlag = true;
      timer = kVehicleStop;
    }
    return;
  }
  if (people::isComputerPersonRoot(rootName)) {
    stopFlag = true;
    timer = kPersonStop;
    return;
  }
  // Only the body itself is run over: the sensors it carries (its pick-up reach stands out from it)
  // would have a car hurt the player in passing.
  if (!people::isPlayerBodyRoot(rootName) || other.isTrigger()) return;
  Character* person = root->getComponent<Character>();
  if (!person || person->isBus) return;
  person->getDamage2(-1, rootName, hit.transform().position(), transform().forward(), kRunOverPower, kRunOverDamage);
}
