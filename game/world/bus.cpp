// The bus's loop: it speeds up between way points and slows near them, turns smoothly towards the
// next, stands 5 s at each stop with a boarding pass as it arrives and another as it pulls away, and
// stands 2 s for anyone on foot who touches it. It keeps its own pace whatever the game speed.
#include "game/world/bus.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {

constexpr float kSlowWithin = 4, kReachedWithin = 0.5f;
constexpr float kAccel = 5, kMinSpeed = 2, kMaxSpeed = 6, kPace = 1.5f;  // m/s per unit of speed
constexpr float kTurn = 3;                                               // of the way round, per second
constexpr float kAtStop = 5, kBlocked = 2;                               // seconds standing
constexpr int kTownStop = 1, kSeaStop = 3;

bool isStop(int index) { return index == kTownStop || index == kSeaStop; }
// The index has moved past a stop while the bus stood there.
bool justLeftStop(int index) { return index == kTownStop + 1 || index == kSeaStop + 1; }

}  // namespace

void bus::onStart() {
  auto director = engine::find("/Main");
  if (!director) return;
  main = director->getComponent<Main>();
  stopFlag = false;
  greenTimer = 0;
  if (!way.empty() && way[0]) transform().setPosition(way[0]->transform().position());
  else
    engine::log::warn("bus: no way points; it stands");
}

void bus::onFrame() {
  if (!main || way.empty()) return;
  const float dt = engine::Time::frameTime();
  if (greenTimer > 0) {
    greenTimer -= dt;
    return;
  }
  if (stopFlag && justLeftStop(index)) rideNPC();
  stopFlag = false;
  if (!way[index]) return;
  const engine::Vec3 goal = way[index]->transform().position();
  const float d = engine::distance(transform().position(), goal);
  if (d < kSlowWithin) speed = std::max(kMinSpeed, speed - kAccel * dt);
  else
    speed += kAccel * dt;
  speed = std::min(speed, kMaxSpeed);
  if (d < kReachedWithin) {
    if (isStop(index)) {
      rideNPC();
      greenTimer = kAtStop;
      speed = 0;
      stopFlag = true;
    }
    index = (index + 1) % static_cast<int>(way.size());
  }
  if (stopFlag || !way[index]) return;
  const engine::Vec3 to = way[index]->transform().position() - transform().position();
  if (engine::sqrLength(to) <= 0) return;
  const engine::Quat look = engine::lookRotation(to);
  const engine::Quat turned = engine::slerp(transform().rotation(), look, kTurn * dt);
  transform().setRotation(engine::euler(engine::eulerAngles(look).x, engine::eulerAngles(turned).y, 0));
  transform().translate(transform().forward() * dt * speed * kPace);
}

void bus::onTriggerEnter(engine::Collider& other) {
  engine::SceneObject* root = other.object().root();
  if (!people::isPersonRoot(root->name())) return;
  Character* person = root->getComponent<Character>();
  if (!person || person->isBus) return;
  speed = 0;
  stopFlag = true;
  greenTimer = kBlocked;
}
