// Blood painted on the player and washed off, and the pools left under victims.
#include "game/world/blood.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/decal_painter.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;
using engine::render::DecalPainter;

// Two fixtures over the effects world test blood on the player and on the ground. The first sends
// splashes through the director's getBloodFlush and reads them back twice, as painted marks on the
// body and as the running count in bloody. The second creates pools from the "Blood" template,
// steps the world and watches their timers, width and presence. A splash sticks only with both
// blood switches on and paintTimer run out, so the first fixture sets all three.
class BloodPaint : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::EffectsWorld::makeWorld());
    ASSERT_TRUE(p->playerTorso);
    // BloodOk is static and outlives a world, so it is set again for each one; a test that
    // switched it off would otherwise spoil the next.
    Main::BloodOk = true;
    main->env1.BloodOK2 = true;
    main->paintTimer = 0;
  }
  // Marks are counted on the animated model where the player has one, otherwise on the person's
  // own object.
  engine::SceneObject& body() { return p->mecanim ? *p->mecanim : p->object(); }
  void splash() { main->getBloodFlush(Vec3(0), nullptr); }
};

TEST_F(BloodPaint, SplashesStickToThePlayerAtMostEveryThirdOfASecond) {
  splash();
  EXPECT_EQ(DecalPainter::marks(body()), 1);
  EXPECT_EQ(p->bloody, 1);
  EXPECT_FLOAT_EQ(main->paintTimer, 0.3f);
  splash();  // refused whoever calls
  EXPECT_EQ(p->bloody, 1);
  // Ten frames of 1/30 s make 0.33 s, just past the 0.3 s cool-down.
  world->step(10);  // the director counts the cool-down down
  splash();
  splash();
  EXPECT_EQ(DecalPainter::marks(body()), 2);
  EXPECT_EQ(p->bloody, 2);
  ASSERT_TRUE(p->Baloon);
  EXPECT_TRUE(p->Baloon->activeSelf());
}

TEST_F(BloodPaint, NothingIsPaintedOrWashedWithBloodOrPaintSwitchedOff) {
  const struct { bool blood, paint; } offs[] = {{false, true}, {true, false}, {false, false}};
  for (const auto& off : offs) {
    SCOPED_TRACE(testing::Message() << off.blood << off.paint);
    freshWorld();
    splash();  // one splash while both are on
    Main::BloodOk = off.blood;
    main->env1.BloodOK2 = off.paint;
    // The cool-down has run out by now, so only the switches can refuse the next splash.
    world->step(10);
    splash();
    EXPECT_EQ(p->bloody, 1);
    EXPECT_EQ(DecalPainter::marks(body()), 1);
    main->fullRestore();
    EXPECT_EQ(DecalPainter::marks(body()), 1);
  }
}

TEST_F(BloodPaint, TheBathWashesEverySplashButKeepsTheCount) {
  for (int i = 0; i < 3; ++i) {
    splash();
    world->step(10);
  }
  ASSERT_EQ(DecalPainter::marks(body()), 3);
  main->fullRestore();
  EXPECT_EQ(DecalPainter::marks(body()), 0);
  EXPECT_EQ(p->bloody, 3);
}

class BloodPool : public test::EffectsWorld {
 protected:
  Blood* pour(const Vec3& at) {
    auto pool = engine::Templates::create("Blood", at);
    return pool ? pool->getComponent<Blood>() : nullptr;
  }
};

TEST_F(BloodPool, SpreadsForItsFirstSecondsThenLies) {
  const Vec3 at(-80, 0.01f, -10);
  Blood* pool = pour(at);
  ASSERT_TRUE(pool);
  engine::Transform& t = pool->object().transform();
  world->step();
  // The spreading time starts between 4 and 7 s; the 0.1 allows for the frame already counted off.
  EXPECT_GE(pool->timer, 4 - 0.1f);
  EXPECT_LE(pool->timer, 7.0f);
  EXPECT_NEAR(t.localScale().y, 0.001f, 1e-6f);
  EXPECT_LE(std::abs(t.position().x - at.x), 0.2f + 1e-3f);
  const float startWidth = t.localScale().x;
  EXPECT_NEAR(startWidth, 0.03f, 0.01f);
  world->step(8 * 30);  // past the spreading time
  EXPECT_EQ(pool->timer <= 0, true);
  const float width = t.localScale().x;
  // At least the slowest rate for 4 s, at most the full rate for 7 s.
  EXPECT_GE(width - startWidth, 0.1f * 0.2f * 4 - 0.01f);
  EXPECT_LE(width - startWidth, 0.1f * 7);
  EXPECT_GE(pool->speed, 0.2f);
  world->step(30);
  EXPECT_FLOAT_EQ(t.localScale().x, width);
}

TEST_F(BloodPool, GoesAfterFifteenMinutes) {
  Blood* pool = pour(Vec3(-80, 0.01f, -10));
  ASSERT_TRUE(pool);
  world->step();
  EXPECT_NEAR(pool->timer2, 900 - engine::Time::frameTime(), 1e-3f);
  // At 1/30 s a frame, 0.05 s runs out during the second step. The pool may still be there then,
  // but must be gone two steps later.
  pool->timer2 = 0.05f;  // the last moments of its 900 s
  world->step(2);
  EXPECT_EQ(countNamed("Blood(Clone)"), 1);
  world->step(2);
  EXPECT_EQ(countNamed("Blood(Clone)"), 0);
}

TEST_F(BloodPool, ABroomOrADeckBrushSweepsItAwayAndNothingElseDoes) {
  const struct {
    const char* name;
    bool sweeps;
  } tools[] = {{"Broom", true}, {"deckbrush", true}, {"Mop", false}, {"broom", false}};
  for (const auto& tool : tools) {
    SCOPED_TRACE(tool.name);
    freshWorld();
    const Vec3 at(-80, 0.01f, -10);
    Blood* pool = pour(at);
    ASSERT_TRUE(pool);
    world->step();
    // Read after the first step, because a pool can settle up to 0.2 m from where it was poured.
    const Vec3 spot = pool->object().transform().position();
    // The tool starts 3 m away and is then moved onto the pool, so the touch begins while both
    // exist.
    auto held = world->scene.create(tool.name, spot + Vec3(3, 0.02f, 0));
    held->addComponent<engine::BoxCollider>()->setSize(Vec3(0.2f));
    held->addComponent<engine::RigidBody>()->setKinematic(true);
    world->step(2);
    held->transform().setPosition(spot + Vec3(0, 0.02f, 0));
    world->step(3);
    EXPECT_EQ(countNamed("Blood(Clone)"), tool.sweeps ? 0 : 1);
  }
}

}  // namespace
