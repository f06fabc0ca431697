// The rocket's flight, what it passes and its blast, which also hits the traffic cars near it.
#include "game/danger/rocket.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/scene.h"
#include "game/danger/blast.h"
#include "game/danger/mime.h"
#include "game/danger/shot_names.h"
#include "game/danger/time_bomb.h"
#include "game/director/main.h"
#include "game/world/car.h"
#include "game/world/car_ai.h"

namespace {

constexpr float kLife = 20;   // seconds
constexpr float kSpeed = 15;  // metres a second
// Wider than the blast radius of 4, so a car 5 m away is still hit by the loop in Explore.
constexpr float kCarReach = 6;
constexpr float kCarPower = 30;
const blast::Reach kRocketBlast{
    .radius = 4, .fireScale = 5, .power = 70, .damage = 110, .torso = false, .dropCarried = false, .overOnce = false};

}  // namespace

void Rocket::onStart() {
  if (auto director = engine::find("/Main")) main = director->getComponent<Main>();
  firstFlag = true;
  timer = kLife;
  if (auto traffic = engine::find("/CarAI")) carAI = traffic->getComponent<CarAI>();
}

void Rocket::onFrame() {
  const float dt = engine::Time::frameTime();
  // With fw of length 1, a 0.02 s frame moves the rocket 0.3 m, and its 20 s of life cover about
  // 300 m.
  object().transform().translate(fw * dt * kSpeed);
  timer -= dt;
  // Running out of time removes the rocket without a blast, since Explore is not called.
  if (timer <= 0) engine::destroy(&object());
}

void Rocket::onTriggerEnter(engine::Collider& other) {
  using namespace shot_names;
  const std::string& name = other.object().name();
  engine::SceneObject* root = other.object().root();
  const std::string& rootName = root->name();
  // Tested before anything else, so the rocket can pass the launcher and the player's own body
  // without going off.
  if (isNet(name) || isWaterZone(name) || rootName == "RocketLauncher" || isPlayerBody(rootName)) return;
  if (firstFlag) {
    if (isTimeBomb(rootName)) {
      // The bomb goes off in the rocket's place: this branch returns without the rocket's own
      // Explore, and so does the one for mines.
      if (auto* bomb = root->getComponent<TimeBomb>()) bomb->Explore();
      return;
    }
    if (isMine(rootName)) {
      if (auto* mine = root->getComponent<Mime>()) mine->Explore();
      return;
    }
    if (isComputerPerson(rootName)) {
      Explore();
      firstFlag = false;
      return;
    }
  }
  Explore();
}

// Unlike triggers, solid contacts are not filtered by name: whatever is hit sets the rocket off.
void Rocket::onContactEnter(const engine::Collision& contact) {
  Explore();
  if (contact.object && contact.object->name() == "Car") engine::log::debug("car hit");
}

void Rocket::Explore() {
  // Triggers and contacts can both end here for one rocket; the flag lets a single blast through.
  if (exploded) return;
  exploded = true;
  engine::destroy(&object());
  const engine::Vec3 at = object().transform().position();
  blast::goOff(main.get(), at, kRocketBlast);
  if (!carAI) return;
  for (const auto& car : carAI->cars) {
    if (!car || glm::distance(car->transform().position(), at) > kCarReach) continue;
    // The push follows the rocket's flight direction, not the line from the blast to the car.
    if (auto* c = car->getComponent<Car>()) c->fire(fw, kCarPower);
  }
}
