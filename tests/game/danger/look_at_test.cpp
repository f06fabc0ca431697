// The scene's figures turn their heads with LookAt: the look follows its point only from one refresh to
// the next, turning gradually, and fades out when the figure stops looking.
#include "game/danger/look_at.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "tests/support/game_world.h"

namespace {

using engine::Vec3;

// One world serves the whole suite and its time runs on between tests, so each test makes its own
// figure and counts seconds from there.
class LookAtFigure : public ::testing::Test {
 protected:
  static test::GameWorld* world;
  static void SetUpTestSuite() { world = new test::GameWorld(); }
  static void TearDownTestSuite() {
    delete world;
    world = nullptr;
  }
  void TearDown() override {
    // The test of the scene's own figures makes none, so the reference may be empty.
    if (figure) engine::destroy(figure.get());
  }

  // A standing body of its own at (10, 0, 50), facing +z, that looks with LookAt from the next frame.
  LookAt& make(bool withHead = true) {
    figure = engine::Templates::create("Velmora/f02_h_noRag", Vec3(10, 0, 50), engine::kIdentity);
    auto* look = figure->addComponent<LookAt>();
    // The head must be set before the next frame, which is when a LookAt without one switches
    // itself off.
    if (withHead) look->head = engine::findDeepByName(figure.get(), "Head");
    return *look;
  }
  // Adding a half rounds to the nearest frame, so 0.1 s is 3 frames even if the product comes out
  // just under 3.
  static void seconds(float s) { world->step(static_cast<int>(s * 30 + 0.5f)); }
  // This is where the figure looks now, while towards gives where it would look if it had finished
  // turning to the point.
  static Vec3 lookDirection(const LookAt& look) {
    return engine::normalized(look.lookAtPosition - look.head->transform().position());
  }
  static Vec3 towards(const LookAt& look, const Vec3& point) {
    return engine::normalized(point - look.head->transform().position());
  }

  engine::Ref<engine::SceneObject> figure;
};
// The static member is only declared in the class and needs this one definition.
test::GameWorld* LookAtFigure::world = nullptr;

TEST_F(LookAtFigure, EveryFigureOfTheSceneLooksWithItsOwnHead) {
  world->step();
  for (const char* path : {"/LookAtModels/CafeGreeter", "/LookAtModels/ShopWindowFigure"}) {
    SCOPED_TRACE(path);
    engine::SceneObject* model = world->find(path);
    ASSERT_TRUE(model);
    auto* look = model->getComponent<LookAt>();
    ASSERT_TRUE(look);
    EXPECT_TRUE(look->isActiveAndEnabled());
    EXPECT_EQ(look->head.get(), engine::findDeepByName(model, "Head"));
    EXPECT_EQ(look->animator.get(), model->getComponent<engine::Animator>());
    for (auto* c : model->getComponentsInChildren<engine::Collider>())
      EXPECT_TRUE(c->isTrigger()) << "nobody bumps into it";
  }
}

TEST_F(LookAtFigure, TheFirstSecondLooksTowardTheOriginThenTheFigureFollowsItsOwnPoint) {
  LookAt& look = make();
  world->step();
  // The first frame sets the target to 1 unit ahead of the head, so a test that wants another
  // target must write it after that frame.
  const Vec3 ahead = look.lookAtTargetPosition;
  EXPECT_LT(engine::distance(ahead, look.head->transform().position() + Vec3(0, 0, 1)), 0.01f);

  seconds(0.8f);
  EXPECT_LT(engine::angle(lookDirection(look), towards(look, Vec3(0))), 1.f);
  // The origin is about 51 away (10 across, 50 along) and the looked-at point is already that far
  // out. Only the direction turns gradually.
  EXPECT_NEAR(engine::distance(look.lookAtPosition, look.head->transform().position()),
              engine::length(look.head->transform().position()), 0.05f)
      << "the distance is taken at once";

  seconds(0.8f);  // past the first refresh
  EXPECT_LT(engine::angle(lookDirection(look), towards(look, ahead)), 1.f);
  EXPECT_NEAR(look.lookAtWeight, 1, 1e-4f);

  // A new point waits for the next refresh, five seconds after the first.
  const Vec3 aside = look.head->transform().position() + Vec3(2, 0, 0);
  look.lookAtTargetPosition = aside;
  // The first refresh falls about 1 s in and the next about 6 s in. With 1.6 s gone, these 3 s
  // reach 4.6, still on the old point; the 2 s after that reach 6.6, past the refresh.
  seconds(3);
  EXPECT_LT(engine::angle(lookDirection(look), towards(look, ahead)), 1.f);
  seconds(2);
  EXPECT_LT(engine::angle(lookDirection(look), towards(look, aside)), 1.f);
}

TEST_F(LookAtFigure, TheHeadTurnsTowardThePoint) {
  LookAt& look = make();
  world->step();
  const Vec3 forwardAtRest = look.head->transform().forward();
  look.lookAtTargetPosition = look.head->transform().position() + Vec3(3, 0, 1);  // ahead to the right
  seconds(2);
  const Vec3 now = look.head->transform().forward();
  // The point lies about 72 degrees to the side. The sign of the angle about the up axis is what
  // tells right from left.
  EXPECT_GT(engine::signedAngle(forwardAtRest, now, Vec3(0, 1, 0)), 10.f) << "turned right";
}

TEST_F(LookAtFigure, AFigureThatStopsLookingFadesItsLookOut) {
  LookAt& look = make();
  seconds(1.5f);
  ASSERT_NEAR(look.lookAtWeight, 1, 1e-4f);
  look.looking = false;
  seconds(0.1f);
  // Three frames take the weight from 1 to about 0.5, a rate of roughly 5 a second, so the next
  // 0.2 s are enough to finish.
  EXPECT_NEAR(look.lookAtWeight, 0.5f, 0.1f) << "at the cool rate";
  seconds(0.2f);
  // An exact comparison: the weight must stop at 0 and not run below it or merely come close.
  EXPECT_EQ(look.lookAtWeight, 0);
}

TEST_F(LookAtFigure, WithoutAHeadItSaysSoAndSwitchesItselfOff) {
  // Cleared first, so that a message logged earlier cannot satisfy the check.
  engine::log::clear();
  LookAt& look = make(false);
  world->step();
  EXPECT_TRUE(engine::log::contains("No head transform - LookAt disabled"));
  EXPECT_FALSE(look.enabled());
}

}  // namespace
