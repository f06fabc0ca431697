// The player's shots: the batting game's bat swing, the tennis serve off a held racket and the throw or
// kick of a held ball.
#include <cmath>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/world/base_ball.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// One simulated frame in seconds, used to turn the delays below into a number of steps.
constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;

// Turns the forward axis and measures it in the ground plane: +z gives 0 and +x gives atan2(1, 0)
// = 90 degrees. Half a turn may come out as 180 or -180, so the tests compare its absolute value.
float yawOf(const engine::Transform& t) {
  const Vec3 f = t.localRotation() * engine::vec3::forward;
  return std::atan2(f.x, f.z) * engine::kRad2Deg;
}

class BallShots : public PlayerWorld {
 protected:
  // The player in the open facing +x, a camera behind it looking the same way, the aim point ahead and
  // to the left, up high.
  Character& shooter() {
    Character& p = *player();
    p.transform().setPosition(Vec3(-92, 0, -45));
    p.transform().setRotation(engine::euler(0, 90, 0));
    if (!viewer) viewer = world->scene.create("viewer");
    // Set on each call, not just at creation, because the serve test turns the shared camera round
    // for its second case.
    viewer->transform().setRotation(engine::euler(0, 90, 0));
    p.cameraTransform = viewer;
    if (!aimPoint) aimPoint = world->scene.create("aim point", Vec3(-80, 4, -40));
    p.gunTarget = aimPoint;
    return p;
  }
  engine::Ref<engine::SceneObject> viewer, aimPoint;
  // A loose item of that template in the player's hand, as the hand holds it.
  engine::SceneObject& inHand(Character& p, const std::string& name) {
    auto item = engine::Templates::create(name, p.transform().position() + Vec3(0.3f, 1, 0));
    EXPECT_TRUE(item);
    item->setName(name);
    item->transform().setParent(&p.transform(), true);
    // Held items don't move by physics, so the later check that the body is no longer kinematic
    // shows that the shot released it.
    item->getComponent<engine::RigidBody>()->setKinematic(true);
    p.holdItem = item;
    p.isItemHave = 1;
    step();
    return *item;
  }
  static Vec3 towardTheAim(const Character& p) {
    // Measured from 1 m above the player's position, the height where the served ball appears.
    // With the points above this is (12, 4, 5) - (0, 1, 0) = (12, 3, 5) before normalizing.
    return engine::normalized(p.gunTarget->transform().position() - p.transform().position() - Vec3(0, 1, 0));
  }
};

TEST_F(BallShots, TheBatTurnsFromCockedTowardZeroAndEndsCocked) {
  Character& p = *player();
  ASSERT_TRUE(main->bat0);
  engine::Transform& bat = main->bat0->transform();
  // Neither the cocked 180 degrees nor zero, so the first yaw check proves that the routine itself
  // cocks the bat.
  bat.setLocalRotation(engine::euler(0, 30, 0));
  main->stateBaseBall = batting::pitched;
  p.startRoutine(p.bat0Swing());
  // Read before any step: startRoutine already runs the routine up to its first wait.
  EXPECT_EQ(main->stateBaseBall, batting::swung);
  EXPECT_NEAR(std::abs(yawOf(bat)), 180, 1e-3f);
  // Time remaining after the coming step. The yaw shrinks in proportion to it over 1.3 s, so with
  // 0.65 s left the bat stands at 90 degrees.
  float left = 1.3f - kFrame;
  int frames = 0;
  for (; left > 0; left -= kFrame, ++frames) {
    step();
    ASSERT_NEAR(yawOf(bat), left * 180 / 1.3f, 1e-2f) << "frame " << frames;
  }
  EXPECT_EQ(frames, 38);
  step();
  EXPECT_NEAR(std::abs(yawOf(bat)), 180, 1e-3f) << "cocked again";
}

TEST_F(BallShots, TheServeSendsANewTennisBallWhereThePlayerAims) {
  const struct { bool facingTheCamera; } cases[] = {{false}, {true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.facingTheCamera ? "facing the camera" : "facing away");
    Character& p = shooter();
    // Must follow shooter(), which points the camera the player's way again. At 270 degrees it
    // looks back along -x, and the ball then follows the player's own forward, not the aim point.
    if (k.facingTheCamera) p.cameraTransform->transform().setRotation(engine::euler(0, 270, 0));
    inHand(p, "Racket");
    const Vec3 from = p.transform().position();
    const Vec3 aim = k.facingTheCamera ? p.transform().forward() : towardTheAim(p);
    p.startRoutine(p.serveTennis(5.5f));
    // Stops one frame short of the delay, so the single step after the check is the one that must
    // bring the ball.
    step(static_cast<int>(std::ceil(5.5f / kFrame)) - 1);
    ASSERT_EQ(world->find("tball"), nullptr) << "not before the delay";
    step();
    engine::SceneObject* ball = world->find("tball");
    ASSERT_NE(ball, nullptr);
    // Checked on the frame the ball appears, since the next step already moves it.
    EXPECT_NEAR(glm::distance(ball->transform().position(), from + Vec3(0, 1, 0)), 0, 1e-4f);
    step();
    auto* rb = ball->getComponent<engine::RigidBody>();
    EXPECT_FALSE(rb->useGravity());
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(ball->getComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_NEAR(glm::distance(rb->velocity(), aim * 10.0f), 0, 1e-3f);
    auto* flight = ball->getComponent<ball2>();
    EXPECT_EQ(flight->owner, p.no);
    // The extra step may already have taken one frame off the 3 s, hence the wider tolerance.
    EXPECT_NEAR(flight->timer, 3, kFrame + 1e-4f);
    EXPECT_TRUE(p.holdItem) << "the racket stays in the hand";
    // The lookup goes by name, so a ball left over would break the next case's check that none
    // exists yet.
    engine::destroy(ball);
    step();
  }
}

TEST_F(BallShots, AThrownBallFliesByItsKind) {
  const struct {
    const char* name;
    float delay, speed, timer;
  } cases[] = {{"sball", 0.5f, 10, 4}, {"vball", 0.5f, 10, 3}, {"bball", 1, 5, 3}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    Character& p = shooter();
    engine::SceneObject& ball = inHand(p, k.name);
    // Switched on beforehand so that finding it off later shows that the shot made the ball solid.
    ball.getComponent<engine::SphereCollider>()->setTrigger(true);
    const Vec3 aim = towardTheAim(p);
    p.startRoutine(p.shootBall(k.delay));
    step(static_cast<int>(std::ceil(k.delay / kFrame)) - 1);
    ASSERT_EQ(p.holdItem.get(), &ball) << "still in the hand";
    step();
    EXPECT_FALSE(p.holdItem);
    EXPECT_EQ(p.isItemHave, -1);
    EXPECT_EQ(ball.transform().parent(), nullptr);
    auto* rb = ball.getComponent<engine::RigidBody>();
    EXPECT_FALSE(rb->useGravity());
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(ball.getComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_NEAR(glm::length(rb->velocity()), k.speed, 1e-3f);
    EXPECT_NEAR(glm::distance(engine::normalized(rb->velocity()), aim), 0, 1e-3f);
    auto* flight = ball.getComponent<ball2>();
    EXPECT_EQ(flight->owner, p.no);
    // No step has passed since the release, so the timer is still at its full value, unlike in the
    // serve test.
    EXPECT_NEAR(flight->timer, k.timer, 1e-4f);
    engine::destroy(&ball);
    step();
  }
}

// A shot whose racket or ball has left the hand during the delay does nothing.
TEST_F(BallShots, AnEmptyHandAtTheEndOfTheDelayCancelsTheShot) {
  Character& p = shooter();
  inHand(p, "Racket");
  p.startRoutine(p.serveTennis(1));
  // Only the reference is dropped, after the routine has started, so the hand is found empty when
  // the delay runs out. 40 frames outlast the 1 s delay.
  p.holdItem = {};
  step(40);
  EXPECT_EQ(world->find("tball"), nullptr);

  engine::SceneObject& ball = inHand(p, "sball");
  p.startRoutine(p.shootBall(0.5f));
  p.holdItem = {};
  step(20);
  // The ball object was never detached by the test, so a parent still in place and an owner of -1
  // show that the shot left it alone.
  EXPECT_EQ(ball.transform().parent(), &p.transform());
  EXPECT_EQ(ball.getComponent<ball2>()->owner, -1);
}

}  // namespace
}  // namespace test
