// Particles, trails and lines as the frame moves them on, and the strips they turn into.
#include <gtest/gtest.h>

#include "engine/render/effect_geometry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/engine_world.h"

namespace {

using engine::Vec3;
using namespace engine::render;

TEST(RenderParticles, EmitAtTheirRateLiveOutTheirLifeAndStayCapped) {
  test::EngineWorld world;
  world.frameMicros = 10000;
  auto* emitter = world.scene.create("Smoke", Vec3(0, 2, 0))->addComponent<ParticleEmitter>();
  emitter->setRate(20);
  emitter->setLife(0.5f);
  emitter->setSpeed(2);
  emitter->setSpread(0);

  world.step(25);  // 0.25 s: 5 emitted, none old enough to go
  EXPECT_NEAR(static_cast<float>(emitter->particles().size()), 5, 1);
  for (const auto& p : emitter->particles()) {  // straight up
    EXPECT_EQ(p.position.x, 0);
    EXPECT_GE(p.position.y, 2.0f);
  }

  world.step(100);  // a steady state of rate * life
  EXPECT_NEAR(static_cast<float>(emitter->particles().size()), 10, 1);
  emitter->stop();
  world.step(60);
  EXPECT_TRUE(emitter->particles().empty());

  emitter->emit(ParticleEmitter::kMaxParticles + 50);
  EXPECT_EQ(emitter->particles().size(), static_cast<size_t>(ParticleEmitter::kMaxParticles));
  emitter->object().setActive(false);  // hidden emitters stand still
  world.step(100);
  EXPECT_EQ(emitter->particles().size(), static_cast<size_t>(ParticleEmitter::kMaxParticles));
}

// How one falling particle is drawn, by shape: a square the size of the particle, a streak as long
// as the way it came in the streak's time, a six-pointed flake.
TEST(RenderParticles, ShapesAreSquaresStreaksAlongTheFallAndFlakes) {
  test::EngineWorld world;
  auto* emitter = world.scene.create("Fall", Vec3(0, 10, 5))->addComponent<ParticleEmitter>();
  emitter->setRate(0);
  emitter->setSpeed(20);
  emitter->setSpread(0);
  emitter->setSize(0.1f);
  emitter->setStreakSeconds(0.05f);
  emitter->object().transform().setRotation(engine::euler(180, 0, 0));  // emitting downwards
  emitter->emit(1);
  const Viewer viewer{Vec3(0), engine::vec3::right, engine::vec3::up};
  const struct {
    ParticleShape shape;
    size_t vertices;
    float tall, wide;  // of all the vertices together
  } cases[] = {{ParticleShape::Square, 6, 0.1f, 0.1f},
               {ParticleShape::Streak, 6, 1.0f, 0.1f},
               {ParticleShape::Flake, 6, 0.1f, 0.0866f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    emitter->setShape(c.shape);
    std::vector<EffectVertex> out;
    appendParticles(*emitter, viewer, out);
    ASSERT_EQ(out.size(), c.vertices);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : out) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    EXPECT_NEAR(hi.y - lo.y, c.tall, 1e-3f);
    EXPECT_NEAR(hi.x - lo.x, c.wide, 1e-3f);
    if (c.shape == ParticleShape::Streak) {
      EXPECT_NEAR(lo.y, 10, 1e-3f) << "the drop leads; its streak trails above it, the way it came";
    }
  }
}

TEST(RenderTrail, KeepsRecentPositionsForItsTime) {
  test::EngineWorld world;
  world.frameMicros = 100000;
  auto o = world.scene.create("Bullet");
  auto* trail = o->addComponent<TrailRenderer>();
  trail->setTime(0.35f);
  for (int i = 0; i < 10; ++i) {
    o->transform().setPosition(Vec3(0, 0, static_cast<float>(i)));
    world.step();
  }
  ASSERT_EQ(trail->points().size(), 4u);  // ages 0, 0.1, 0.2, 0.3
  EXPECT_EQ(trail->points().front().position, Vec3(0, 0, 9));
  world.step(4);  // standing still adds nothing; the old points go
  EXPECT_EQ(trail->points().size(), 1u);
}

TEST(RenderLine, StripsFaceTheViewerAndBadIndicesAreIgnored) {
  test::EngineWorld world;
  auto* line = world.scene.create("Aim")->addComponent<LineRenderer>();
  line->setPositions({Vec3(0, 0, 5), Vec3(2, 0, 5), Vec3(2, 0, 5), Vec3(2, 2, 5)});
  line->setWidth(0.5f);
  std::vector<EffectVertex> out;
  appendLine(*line, Viewer{Vec3(0), engine::vec3::right, engine::vec3::up}, out);
  ASSERT_EQ(out.size(), 12u);  // two quads: the zero-length segment draws nothing
  const Vec3 eye(0);
  for (size_t i = 0; i < out.size(); i += 6) {
    // Each quad turns about its segment as far towards the eye as it can.
    const Vec3 n =
        engine::normalized(glm::cross(out[i + 1].position - out[i].position, out[i + 2].position - out[i].position));
    const Vec3 mid = (out[i].position + out[i + 2].position) * 0.5f;
    const Vec3 along = engine::normalized(out[i + 2].position - out[i + 1].position);
    EXPECT_NEAR(std::abs(glm::dot(n, engine::normalized(engine::projectOnPlane(eye - mid, along)))), 1, 1e-4f);
  }
  EXPECT_NEAR(out[1].position.y - out[0].position.y, 0.5f, 1e-4f);

  line->setPosition(9, Vec3(1));
  EXPECT_TRUE(engine::log::contains("has no point 9"));
  line->setPositionCount(6);
  EXPECT_EQ(line->positions().back(), Vec3(2, 2, 5));
}

}  // namespace
