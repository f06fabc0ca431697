#pragma once
// Conversions between our math and Bullet's, for the physics sources only (Bullet is a private dependency).
#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace engine::bt {

inline btVector3 vec(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion quat(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat quat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform pose(const Vec3& p, const Quat& q) { return btTransform(quat(q), vec(p)); }

// What a btCollisionObject's user pointer holds.
enum OwnerKind { kNone = 0, kColliderOwner = 1, kBodyOwner = 2 };

inline int layerBit(int layer) { return static_cast<int>(1u << (layer & 31)); }

}  // namespace engine::bt
