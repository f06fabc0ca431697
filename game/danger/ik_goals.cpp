/*
 * Computes where hands, feet, hips and gaze belong and writes these goals to the animator. The
 * hand and foot helpers all end in setAt, which gives the goal full weight. The place functions
 * only return points, which the caller applies. autoLook keeps no state of its own: the target,
 * weight and count live with the caller and must persist between passes.
 */
#include "game/danger/ik_goals.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace ik_goals {

namespace {
constexpr float kSameLevel = 2;  // metres up or down within which the head turns at all
constexpr float kNear = 1, kFar = 4;
constexpr int kLookIns = 4;
constexpr float kGiveUp = 10;  // beyond this, outside the look, the target is dropped
constexpr float kAboveHead = 0.2f;
constexpr float kInWater = 0.6f, kInWaterCrouching = 1.4f;
constexpr LookWeights kSeatedAhead{1, 0.4f, 0.3f, 0.3f, 1};
constexpr float kSeatedLookAhead = 4;
constexpr float kSeatBack = 0.165f, kSeatUp = 0.71f, kPlayerSeatBack = 0.155f, kPlayerSeatUp = 0.62f;
constexpr float kHipsInWater = 0.8f, kHipsInWaterCrouching = 1.35f;
constexpr float kUmbrellaBelow = 0.72f, kUmbrellaBack = 0.2f;
const engine::Vec3 kUp{0, 1, 0};
const engine::Vec3 kTrayLow{0, 0.31f, 0.36f}, kTraySeated{0, 0.71f, 0.06f}, kTrayStanding{0, 1.21f, 0.36f};
}  // namespace

void lookSeatedAhead(engine::Animator& anim, const engine::Transform& top) {
  setLook(anim, kSeatedAhead);
  anim.setLookAtPosition(top.position() + top.forward() * kSeatedLookAhead);
}

// Returns a world point built from the top-level object, not from the animated hips. With that
// object at height 0, the hips go to 0.71 up and 0.165 back, or 0.62 and 0.155 for playersOwn.
engine::Vec3 seatedHips(const engine::Transform& top, bool playersOwn) {
  return top.position() - top.forward() * (playersOwn ? kPlayerSeatBack : kSeatBack) +
         kUp * (playersOwn ? kPlayerSeatUp : kSeatUp);
}

engine::Vec3 underWater(engine::Vec3 origin, bool crouching) {
  return origin - kUp * (crouching ? kHipsInWaterCrouching : kHipsInWater);
}

engine::Vec3 umbrellaGrip(const engine::SceneObject& umbrella, const engine::Transform& top) {
  return umbrella.transform().position() - kUp * kUmbrellaBelow - top.forward() * kUmbrellaBack;
}

// Low wins over seated, so someone crouching and seated at once gets the 0.31 height. The result
// is an offset for a local position, not a world point.
engine::Vec3 trayPlace(bool low, bool seated) { return low ? kTrayLow : seated ? kTraySeated : kTrayStanding; }

void setLook(engine::Animator& anim, const LookWeights& w, float overall) {
  anim.setLookAtWeight(overall, w.body, w.head, w.eyes, w.clamp);
}
void setLook(engine::Animator& anim, const LookWeights& w) { setLook(anim, w, w.overall); }

void setAt(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 point) {
  anim.setIKPosition(goal, point);
  anim.setIKPositionWeight(goal, 1);
}

void moveBy(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 offset) {
  setAt(anim, goal, anim.getIKPosition(goal) + offset);
}

void moveBy(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 offset, engine::Quat rotation) {
  anim.setIKRotation(goal, rotation);
  moveBy(anim, goal, offset);
  anim.setIKRotationWeight(goal, 1);
}

// moveBy adds the offset to the goal's present position, so passing the difference lands exactly
// on the anchor: a hand at 1.0 with the anchor at 1.3 moves by 0.3.
void handTo(engine::Animator& anim, engine::IKGoal goal, const engine::SceneObject* anchor) {
  if (!anchor) return;
  const engine::Transform& t = anchor->transform();
  moveBy(anim, goal, t.position() - anim.getIKPosition(goal), t.rotation());
}

void footTo(engine::Animator& anim, engine::IKGoal goal, const engine::SceneObject* anchor) {
  if (anchor) moveBy(anim, goal, anchor->transform().position() - anim.getIKPosition(goal));
}

// The caller must have checked playerHead, which is used unguarded. A head at 1.6 gives 1.8 on
// land, 1.2 standing in water and 0.4 crouching in it.
engine::Vec3 headPoint(const Character& p) {
  engine::Vec3 at = p.playerHead->transform().position() + engine::Vec3(0, kAboveHead, 0);
  if (p.inWater) at.y -= p.isCrouch ? kInWaterCrouching : kInWater;
  return at;
}

void autoLook(engine::Animator& anim, const engine::Transform& from, int& lookTarget, float& lookWeight, int& lookCount,
              float lowered) {
  if (lookTarget == -1) return;
  const Character* target = Main::personAt(lookTarget);
  if (!target || !target->playerHead) return;
  const engine::Vec3 here = from.position();
  const engine::Vec3 there = target->transform().position();
  // Leaves before anything is written, so the weight, count and target stay as they were while the
  // two are on different levels.
  if (there.y - here.y >= kSameLevel || here.y - there.y >= kSameLevel) return;

  const float d = engine::distance(here, there);
  // Only the sign is used, so the vector needs no normalizing: above 0 means anywhere in the front
  // half.
  const float dot = glm::dot(from.forward(), there - here);
  if (kNear < d && d < kFar && dot > 0 && lookCount <= kLookIns - 1) {
    const float dt = engine::Time::frameTime();
    // Counts a fade-in only on the pass where the weight reaches 1; one broken off at 0.7 costs
    // nothing. At a count of 4 the branch above stays closed, and nothing here lowers the count.
    if (lookWeight < 1 && lookWeight + dt >= 1) ++lookCount;
    lookWeight = std::min(1.0f, lookWeight + dt);
    setLook(anim, kAtPerson, lookWeight);
    anim.setLookAtPosition(headPoint(*target) - engine::Vec3(0, lowered, 0));
    return;
  }
  // At 6 m the weight is zeroed but the target kept, so coming back within 4 m fades in from the
  // start. Past 10 m the target is cleared as well.
  lookWeight = 0;
  if (d > kGiveUp) lookTarget = -1;
  setLook(anim, kAtRest);
}

}  // namespace ik_goals
