#include "game/world/kick_ball.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/director/people.h"
#include "game/vocab/people.h"

namespace {

using engine::Vec3;

constexpr float kPlayerKick = 4, kPass = 5, kKickUp = 0.5f;
// Whom a pass goes to: more than kPassNear and less than kPassFar from the ball, and this far ahead of
// the kicker along its facing.
constexpr float kPassNear = 3, kPassFar = 10, kPassAhead = 0.6f;

}  // namespace

void ball::onStart() { rb = object().getComponent<engine::RigidBody>(); }

void ball::onFrame() { timer -= engine::Time::frameTime(); }

void ball::onContactEnter(const engine::Collision& contact) {
  if (timer > 0 || !contact.root || !people::isPlayerBodyRoot(contact.root->name())) return;
  timer = kCoolDown;
  if (rb)
    rb->addForce(glm::normalize(contact.root->transform().forward() + Vec3(0, kKickUp, 0)) * kPlayerKick,
                 engine::ForceMode::Impulse);
}

// Only a kicking foot passes the ball; the player's own foot just starts the cool-down, since the
// player kicks by running into the ball.
void ball::onTriggerEnter(engine::Collider& other) {
  if (timer > 0 || other.object().name() != "RightFoot") return;
  const Character* kicker = other.object().root()->getComponent<Character>();
  if (!kicker) return;
  timer = kCoolDown;
  if (kicker->no != people::player) passOn(*kicker);
}

void ball::passOn(const Character& kicker) {
  const Vec3 at = transform().position();
  const Vec3 from = kicker.transform().position(), facing = kicker.transform().forward();
  const Character* to = nullptr;
  float nearest = kPassFar;
  forEachPresentLiving([&](const Character& c) {
    const float d = glm::distance(at, c.transform().position());
    if (d <= kPassNear || d >= nearest) return;
    if (glm::dot(facing, c.transform().position() - from) <= kPassAhead) return;
    nearest = d;
    to = &c;
  });
  if (!to || !rb) return;
  const Vec3 way = glm::normalize(glm::normalize(to->transform().position() - at) + Vec3(0, kKickUp, 0));
  rb->addForce(way * kPass, engine::ForceMode::Impulse);
}
