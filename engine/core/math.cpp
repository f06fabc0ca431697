/*
 * Builds, measures and blends rotations and vectors on top of glm, with angles in degrees at the
 * interface. normalized() returns an exact zero vector for input too short to have a direction,
 * and the functions that build rotations from directions test for that zero. The lerp and slerp
 * functions clamp their factor to 0..1, so they do not run past either end.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat angleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, normalized(axis)); }

Quat euler(float x, float y, float z) {
  // Quaternion products apply from right to left: first the turn about z, then x, then y.
  // eulerAngles() undoes exactly this order.
  return angleAxis(y, vec3::up) * angleAxis(x, vec3::right) * angleAxis(z, vec3::forward);
}

namespace {
float wrap360(float a) {
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270. A tiny negative value can round up to
  // 360 itself, which the next line turns into 0.
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}
}  // namespace

Vec3 eulerAngles(const Quat& q) {
  const Vec3 f = q * vec3::forward;
  const Vec3 r = q * vec3::right;
  const Vec3 u = q * vec3::up;
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = std::clamp(-f.y, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Within about 0.26 degrees of vertical, y and z turn about nearly the same axis, and the atan2
  // arguments get too small to separate them.
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: put the whole turn into y.
    z = 0;
    y = std::atan2(-r.z, r.x);
  }
  return {wrap360(x * kRad2Deg), wrap360(y * kRad2Deg), wrap360(z * kRad2Deg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = normalized(forward);
  if (sqrLength(f) == 0) return kIdentity;
  Vec3 r = glm::cross(up, f);
  if (sqrLength(r) < 1e-12f) {
    // Forward is parallel to up: pick any right.
    r = glm::cross(std::abs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
    // For a forward of straight up, the first product gives z and this one x, so right stays the
    // world's right.
    r = glm::cross(f, r);
  }
  r = normalized(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(const Vec3& a, const Vec3& b) {
  const Vec3 na = normalized(a), nb = normalized(b);
  if (sqrLength(na) == 0 || sqrLength(nb) == 0) return kIdentity;
  const float d = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  // Nearly equal directions have a cross product too short to give an axis.
  if (d > 0.999999f) return kIdentity;
  if (d < -0.999999f) {
    // Opposite directions allow any perpendicular axis for the half turn; crossing with right
    // fails when na lies along right, so up takes over.
    Vec3 axis = glm::cross(vec3::right, na);
    if (sqrLength(axis) < 1e-6f) axis = glm::cross(vec3::up, na);
    return glm::angleAxis(glm::pi<float>(), normalized(axis));
  }
  return glm::angleAxis(std::acos(d), normalized(glm::cross(na, nb)));
}

float angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is ignored.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

float angle(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(sqrLength(a) * sqrLength(b));
  if (denom < 1e-15f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float signedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
  const float un = angle(a, b);
  // The turn from x to y is +90 about z and -90 about -z.
  const float s = glm::dot(axis, glm::cross(a, b));
  return s < 0 ? -un : un;
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, clamp01(t)); }

Quat lerp(const Quat& a, const Quat& b, float t) {
  // Flipping the sign keeps the rotation but blends along the shorter way.
  const Quat to = glm::dot(a, b) < 0 ? -b : b;
  const float k = clamp01(t);
  return glm::normalize(a * (1 - k) + to * k);
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float a = angle(from, to);
  if (a == 0) return to;
  // With 90 degrees between them and a maxDegrees of 30, the factor is 1/3.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / a));
}

float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
float length(const Vec3& v) { return glm::length(v); }
float sqrLength(const Vec3& v) { return glm::dot(v, v); }

Vec3 normalized(const Vec3& v) {
  const float l = glm::length(v);
  return l > 1e-5f ? v / l : Vec3(0);
}

Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }

Vec3 slerp(const Vec3& a, const Vec3& b, float t) {
  constexpr float kTiny = 1e-6f;
  t = clamp01(t);
  const float la = glm::length(a), lb = glm::length(b);
  if (la < kTiny || lb < kTiny) return lerp(a, b, t);
  const Vec3 ua = a / la;
  const float cosine = std::clamp(glm::dot(ua, b / lb), -1.0f, 1.0f);
  const float theta = std::acos(cosine);
  // The unit vector at right angles to a in the plane that turns a towards b; any one for opposites.
  Vec3 across = b / lb - ua * cosine;
  if (glm::length(across) < kTiny) {
    // Same direction: only the length is blended.
    if (cosine > 0) return ua * (la + (lb - la) * t);
    across = glm::cross(ua, std::abs(ua.y) < 0.9f ? vec3::up : vec3::right);
  }
  across = glm::normalize(across);
  const Vec3 direction = ua * std::cos(theta * t) + across * std::sin(theta * t);
  // Direction and length blend separately: halfway from (2,0,0) to (0,4,0) points at 45 degrees
  // with length 3.
  return direction * (la + (lb - la) * t);
}

Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const Vec3 d = to - from;
  const float l = glm::length(d);
  // The zero test still matters for a negative maxStep, where d / l would divide by zero.
  if (l <= maxStep || l == 0) return to;
  return from + d / l * maxStep;
}

Vec3 rotateTowards(const Vec3& from, const Vec3& to, float maxDegrees, float maxLengthStep) {
  const float length = moveTowards(glm::length(from), glm::length(to), maxLengthStep);
  const Vec3 target = normalized(to);
  // A zero start has no direction to turn from, so it takes the target's at once.
  if (sqrLength(normalized(from)) == 0) return target * length;
  const float a = angle(from, to);
  if (a <= maxDegrees) return target * length;
  return glm::slerp(kIdentity, fromToRotation(from, to), maxDegrees / a) * normalized(from) * length;
}

Vec3 projectOnPlane(const Vec3& v, const Vec3& normal) {
  const float n2 = sqrLength(normal);
  // Dividing by the squared length lets the normal have any length; one near zero defines no
  // plane, so v is returned unchanged.
  if (n2 < 1e-15f) return v;
  return v - normal * (glm::dot(v, normal) / n2);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float moveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

float deltaAngle(float from, float to) {
  // The result lies in (-180, 180]: from 350 to 10 the difference -340 becomes 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

}  // namespace engine
