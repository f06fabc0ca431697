#pragma once
// Vectors and rotations over glm, in the world's conventions: y up, forward +z, right +x, left-handed,
// angles in degrees, Euler (x, y, z) composed as R = Ry * Rx * Rz.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
}  // namespace vec3

inline const Quat kIdentity{1, 0, 0, 0};

// Rotation from Euler angles in degrees.
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
// Euler angles in degrees, each in [0, 360), that give back the rotation.
Vec3 eulerAngles(const Quat& q);
// Rotation whose forward is `forward` and whose up is as near `up` as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = vec3::up);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation that turns direction a into direction b.
Quat fromToRotation(const Vec3& a, const Vec3& b);
// Angle between two rotations, in degrees.
float angle(const Quat& a, const Quat& b);
// Angle between two vectors, in degrees (0 for a zero vector).
float angle(const Vec3& a, const Vec3& b);
// Signed angle from a to b about the axis, in degrees.
float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
Quat slerp(const Quat& a, const Quat& b, float t);
// The straight blend of the two rotations (the shorter way round), normalised; t is kept within 0..1.
Quat lerp(const Quat& a, const Quat& b, float t);
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);

float distance(const Vec3& a, const Vec3& b);
float length(const Vec3& v);
float sqrLength(const Vec3& v);
// Unit vector, or zero for a vector too short to normalise.
Vec3 normalized(const Vec3& v);
Vec3 lerp(const Vec3& a, const Vec3& b, float t);
// The vectors taken as directions: the direction turns by the angle between them at t, the length goes
// linearly from one length to the other. A zero vector has no direction, so that case is a straight lerp.
Vec3 slerp(const Vec3& a, const Vec3& b, float t);
Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep);
// The direction of `from` turned toward that of `to` by at most maxDegrees, its length moved toward
// `to`'s by at most maxLengthStep; a zero `from` gives `to`'s direction at once.
Vec3 rotateTowards(const Vec3& from, const Vec3& to, float maxDegrees, float maxLengthStep);
Vec3 projectOnPlane(const Vec3& v, const Vec3& normal);

float clamp01(float v);
float lerp(float a, float b, float t);
float moveTowards(float from, float to, float maxStep);
// Shortest signed difference between two angles in degrees, in (-180, 180].
float deltaAngle(float from, float to);
float lerpAngle(float a, float b, float t);
inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

}  // namespace engine
