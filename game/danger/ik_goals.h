#pragma once
// What both forms of the body's IK pass do with an animator: hands and feet onto points and anchors,
// the head toward a person, and the automatic look that fades in on someone close in front.
#include "engine/anim/ik.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

class Character;

namespace ik_goals {

// Look-at weights: overall, body, head, eyes, clamp.
struct LookWeights {
  float overall, body, head, eyes, clamp;
};
inline constexpr LookWeights kAtPerson{1, 0.2f, 0.5f, 0.6f, 1};
inline constexpr LookWeights kAtRest{0, 0.2f, 0.8f, 0.9f, 1};
void setLook(engine::Animator& anim, const LookWeights& w, float overall);
void setLook(engine::Animator& anim, const LookWeights& w);

// The goal at the point, fully.
void setAt(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 point);
// The goal moved by the offset from where it is now, fully; with a rotation, the end turned to it too.
void moveBy(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 offset);
void moveBy(engine::Animator& anim, engine::IKGoal goal, engine::Vec3 offset, engine::Quat rotation);
// A hand onto an anchor's position and rotation; a foot onto its position. Nothing without one.
void handTo(engine::Animator& anim, engine::IKGoal goal, const engine::SceneObject* anchor);
void footTo(engine::Animator& anim, engine::IKGoal goal, const engine::SceneObject* anchor);

// Seated on a seat: the look goes 4 m ahead of the person's top-level object.
void lookSeatedAhead(engine::Animator& anim, const engine::Transform& top);
// A seated man's hips sit back and down on the seat; the player's own body (without auto-play) a little less.
engine::Vec3 seatedHips(const engine::Transform& top, bool playersOwn);
// The hips below the water line, lower when crouching.
engine::Vec3 underWater(engine::Vec3 origin, bool crouching);
// The left hand under the umbrella's canopy.
engine::Vec3 umbrellaGrip(const engine::SceneObject& umbrella, const engine::Transform& top);

// The tray's place before a body: low when crouching, lying or on a low seat, else at the lap when seated
// or riding, else at the chest.
engine::Vec3 trayPlace(bool low, bool seated);

// Where a head looks at person p: just above its head, lower while p stands or crouches in water.
engine::Vec3 headPoint(const Character& p);

// The automatic look of a head on `from` toward person lookTarget: it fades in over a second while the
// person is 1 to 4 m ahead and on the same level, four fade-ins at most, drops at once when the
// person leaves that window and forgets the person beyond 10 m. `lowered` takes the look point down
// further. Nothing when there is no target, it has no head, or it is 2 m or more above or below.
void autoLook(engine::Animator& anim, const engine::Transform& from, int& lookTarget, float& lookWeight, int& lookCount,
              float lowered = 0);

}  // namespace ik_goals
