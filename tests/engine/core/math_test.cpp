#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Vec3;

void expectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(MathTest, EulerFollowsTheWorldConventions) {
  expectNear(engine::euler(0, 90, 0) * engine::vec3::forward, {1, 0, 0});
  expectNear(engine::euler(90, 0, 0) * engine::vec3::forward, {0, -1, 0});
  expectNear(engine::euler(0, 0, 90) * engine::vec3::right, {0, 1, 0});
  // z first, then x, then y about fixed axes.
  const engine::Quat q = engine::euler(30, 60, 45);
  const engine::Quat composed = engine::euler(0, 60, 0) * engine::euler(30, 0, 0) * engine::euler(0, 0, 45);
  expectNear(q * Vec3(0.3f, -0.5f, 0.8f), composed * Vec3(0.3f, -0.5f, 0.8f));
}

TEST(MathTest, EulerAnglesReadBackTheRotation) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 90, 0}, {45, 270, 180}, {0, 0, 0}, {80, 10, 300}};
  for (const Vec3& e : cases) {
    const engine::Quat q = engine::euler(e);
    const Vec3 back = engine::eulerAngles(q);
    expectNear(engine::euler(back) * Vec3(1, 2, 3), q * Vec3(1, 2, 3));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(MathTest, LookRotationPointsForwardAtTheDirection) {
  const Vec3 dir = engine::normalized(Vec3(1, 0.5f, -2));
  expectNear(engine::lookRotation(dir) * engine::vec3::forward, dir);
  expectNear(engine::lookRotation({0, 0, 0}) * engine::vec3::forward, engine::vec3::forward);
  expectNear(engine::lookRotation({0, 1, 0}) * engine::vec3::forward, {0, 1, 0});  // parallel to up
}

TEST(MathTest, AnglesAndSteps) {
  EXPECT_NEAR(engine::deltaAngle(350, 10), 20, 1e-4f);
  EXPECT_NEAR(engine::deltaAngle(10, 350), -20, 1e-4f);
  EXPECT_NEAR(engine::angle(Vec3(1, 0, 0), Vec3(0, 0, 1)), 90, 1e-3f);
  EXPECT_EQ(engine::angle(Vec3(0), Vec3(1, 0, 0)), 0);
  expectNear(engine::moveTowards(Vec3(0), Vec3(10, 0, 0), 3), {3, 0, 0});
  expectNear(engine::moveTowards(Vec3(0), Vec3(1, 0, 0), 3), {1, 0, 0});
  expectNear(engine::normalized(Vec3(0)), {0, 0, 0});
}

TEST(MathTest, QuaternionLerpBlendsStraightTheShorterWayRound) {
  const engine::Quat from = engine::euler(0, 10, 0);
  EXPECT_NEAR(engine::angle(engine::lerp(from, engine::euler(0, 90, 0), 0.5f), engine::euler(0, 50, 0)), 0, 0.1f);
  // 350 degrees is 20 degrees the other way from 10: halfway is 0, not 180.
  EXPECT_NEAR(engine::angle(engine::lerp(from, engine::euler(0, 350, 0), 0.5f), engine::kIdentity), 0, 0.1f);
  EXPECT_NEAR(engine::angle(engine::lerp(from, engine::euler(0, 90, 0), 3), engine::euler(0, 90, 0)), 0, 0.1f);
  EXPECT_NEAR(engine::angle(engine::lerp(from, engine::euler(0, 90, 0), -1), from), 0, 0.1f);
}

TEST(MathTest, VectorSlerpTurnsTheDirectionAndBlendsTheLength) {
  // A quarter turn: halfway lies on the bisector, its length between the two.
  const Vec3 half = engine::slerp(Vec3(2, 0, 0), Vec3(0, 0, 4), 0.5f);
  expectNear(half, Vec3(3 * 0.70710678f, 0, 3 * 0.70710678f));
  EXPECT_NEAR(engine::angle(half, Vec3(1, 0, 0)), 45, 1e-3f);
  // Along one direction it is a straight blend; from a zero vector too.
  expectNear(engine::slerp(Vec3(0, 1, 0), Vec3(0, 3, 0), 0.25f), {0, 1.5f, 0});
  expectNear(engine::slerp(Vec3(0), Vec3(0, 2, 0), 0.5f), {0, 1, 0});
  // Opposite directions still turn through a half circle at right angles to them.
  const Vec3 opposite = engine::slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f);
  EXPECT_NEAR(engine::length(opposite), 1, 1e-4f);
  EXPECT_NEAR(opposite.x, 0, 1e-4f);
  // The ends, and t kept within 0..1.
  expectNear(engine::slerp(Vec3(1, 0, 0), Vec3(0, 5, 0), 0), {1, 0, 0});
  expectNear(engine::slerp(Vec3(1, 0, 0), Vec3(0, 5, 0), 1), {0, 5, 0});
  expectNear(engine::slerp(Vec3(1, 0, 0), Vec3(0, 5, 0), 2), {0, 5, 0});
}

TEST(MathTest, AVectorTurnsTowardAnotherByAtMostTheAngle) {
  const float free = 1e9f;
  // A quarter turn asked for, 30 degrees allowed; the length is taken at once.
  expectNear(engine::rotateTowards(Vec3(0, 0, 1), Vec3(4, 0, 0), 30, free), {2, 0, 2 * std::sqrt(3.f)});
  expectNear(engine::rotateTowards(Vec3(0, 0, 1), Vec3(4, 0, 0), 90, free), {4, 0, 0});
  expectNear(engine::rotateTowards(Vec3(0, 0, 2), Vec3(0, 0, 5), 10, 1), {0, 0, 3});
  expectNear(engine::rotateTowards(Vec3(0), Vec3(0, 3, 0), 1, free), {0, 3, 0});
  EXPECT_NEAR(engine::angle(engine::rotateTowards(Vec3(0, 0, 1), Vec3(0, 0, -1), 45, free), Vec3(0, 0, 1)), 45, 1e-3f);
}

}  // namespace
