#include "game/danger/look_at.h"

#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace {
constexpr float kRefresh = 5;                   // seconds between taking a new point
constexpr float kTurnRadiansPerSecond = 6.28f;  // the look turns about a full turn a second at most
constexpr float kAnyLength = std::numeric_limits<float>::infinity();
// Overall weight first, then body, head, eyes and clamp.
constexpr float kBody = 0.2f, kHead = 0.5f, kEyes = 0.6f, kClamp = 0.5f;
}  // namespace

void LookAt::onStart() {
  if (!head) {
    engine::log::error("No head transform - LookAt disabled");
    setEnabled(false);
    return;
  }
  animator = object().getComponent<engine::Animator>();
  lookAtTargetPosition = lookAtPosition = head->transform().position() + transform().forward();
}

void LookAt::onIK(int layer) {
  if (layer != 0 || !animator || !head) return;
  const float dt = engine::Time::frameTime();
  if (timer > 0) timer -= dt;
  if (!looking && timer <= 0) {
    animator->setLookAtWeight(0, kBody, kHead, kEyes, kClamp);
    return;
  }
  if (timer <= 0) {
    timer = kRefresh;
    lookAtTargetPosition0 = lookAtTargetPosition;
  }
  const engine::Vec3 from = head->transform().position();
  // The look takes the followed point's distance at once and only turns gradually.
  lookAtPosition = from + engine::rotateTowards(lookAtPosition - from, lookAtTargetPosition0 - from,
                                                glm::degrees(kTurnRadiansPerSecond * dt), kAnyLength);
  const float goal = looking ? 1.f : 0.f;
  lookAtWeight = engine::moveTowards(lookAtWeight, goal, dt / (goal > lookAtWeight ? lookAtHeatTime : lookAtCoolTime));
  animator->setLookAtWeight(lookAtWeight, kBody, kHead, kEyes, kClamp);
  animator->setLookAtPosition(lookAtPosition);
}
