#include "game/world/lift.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"

namespace {

using engine::Vec3;

constexpr float kCheckPeriod = 0.1f;
constexpr float kArrived = 0.5f;  // metres from a station
constexpr int kBoardingStation = 0, kTopStation = 1;
constexpr int kDraws = 1500;
constexpr float kBoardingReach = 5;
constexpr int kSkiStart = 38;  // where riders stand at the top
// The seats hang under the car in two rows of three: the first three face back, the others forward.
constexpr float kSeatSpacing = 0.4f, kSeatLeft = -0.44f, kSeatBelow = -2.1f, kRowHalf = 0.3f;

}  // namespace

void lift::onStart() {
  if (auto holder = engine::find("/Main")) main = holder->getComponent<Main>();
  if (!main) return;
  if (auto holder = engine::find("/Main2")) main2 = holder->getComponent<Main2>();
}

engine::SceneObject* lift::wayPoint(int n) const {
  if (!main2 || n < 0 || n >= static_cast<int>(main2->wayPoints.size())) return nullptr;
  return main2->wayPoints[n].get();
}

void lift::onFrame() {
  const float dt = engine::Time::frameTime();
  if (timer > 0) timer -= dt;
  if (timer <= 0) {
    timer = kCheckPeriod;
    checkStation();
  }
  engine::SceneObject* target = wayPoint(cross[next]);
  if (!target) return;
  engine::Transform& t = transform();
  const Vec3 to = target->transform().position() - t.position();
  Vec3 flat = to;
  flat.y = 0;
  const engine::Quat facing =
      engine::sqrLength(flat) > 1e-8f ? engine::lookRotation(engine::normalized(flat)) : t.rotation();
  // Never past the station: at a high game speed one frame's way is longer than the station's reach,
  // and a car that overshot would swing round it for ever without arriving.
  const float way = std::min(engine::length(to), dt * speed * Main::speed2 * Main::speed4);
  const Vec3 step = engine::sqrLength(to) > 0 ? engine::normalized(to) * way : Vec3(0);
  t.setPositionAndRotation(t.position() + step, facing);
}

void lift::checkStation() {
  engine::SceneObject* target = wayPoint(cross[next]);
  if (!target || engine::distance(transform().position(), target->transform().position()) >= kArrived) return;
  transform().setPosition(target->transform().position());
  if (next == kBoardingStation) board();
  if (next == kTopStation) setDown();
  next = (next + 1) % static_cast<int>(cross.size());
}

void lift::board() {
  const int people = static_cast<int>(Main::ch.size());
  int seated = 0;
  for (int d = 0; d < kDraws && seated < kSeats && people > 0; ++d) {
    Character* c = Main::personAt(engine::Random::range(0, people));
    // A rider of another deck (the bus passing by) stays where it is.
    if (!c || c->rideLiftNo != -1 || c->isBus || c->state != Character::st::liftStop1 ||
        engine::distance(c->transform().position(), transform().position()) >= kBoardingReach)
      continue;
    c->rideLiftNo = no;
    c->isSitdown = true;
    if (c->anim) c->anim->setBool("SitDown", true);
    c->wait = true;
    engine::Transform& rider = c->transform();
    rider.setParent(&transform(), false);
    const bool facingBack = seated < kSeats / 2;
    const int place = facingBack ? seated : seated - kSeats / 2;
    rider.setLocalPosition(Vec3(place * kSeatSpacing + kSeatLeft, kSeatBelow, facingBack ? kRowHalf : -kRowHalf));
    rider.setLocalRotation(engine::euler(0, facingBack ? 180.0f : 0.0f, 0));
    ++seated;
  }
}

void lift::setDown() {
  engine::SceneObject* skiStart = wayPoint(kSkiStart);
  for (int n = 0; n < static_cast<int>(Main::chcc.size()); ++n) {
    Character* c = Main::personAt(n);
    if (!c || c->rideLiftNo != no) continue;
    c->rideLiftNo = -1;
    // Switched away during the ride (sent home at 19:00, say), the rider was let off by its dispatch
    // and keeps its new state; it never skis off into the night.
    if (c->state != Character::st::liftStop1) continue;
    c->isSitdown = false;
    if (c->anim) c->anim->setBool("SitDown", false);
    c->wait = false;
    c->transform().setParent(nullptr, true);
    if (skiStart) c->transform().setPosition(skiStart->transform().position());
    c->personalSpace();
    c->state = Character::st::ski;
    c->newGoal();
  }
}
