#pragma once
// What the tennis serve and the ball throw share: where the shot goes and how a ball is set flying.
#include "engine/core/math.h"

class Character;
class ball2;
namespace engine {
class SceneObject;
}  // namespace engine

// Straight ahead while the person faces the camera; otherwise from a metre above its position toward
// its aim point.
engine::Vec3 shotDirection(const Character& c);
// A ball with a rigid body flies straight at `velocity`, solid, gravity off, thrown by `owner`; its
// flight behaviour is returned for the thrower's timer. Nothing, and null, without a rigid body.
ball2* launchBall(engine::SceneObject& ball, int owner, const engine::Vec3& velocity);
