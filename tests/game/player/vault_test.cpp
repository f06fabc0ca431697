// The vaulting box in the gym: the player runs over the horse frame by frame and lands on its floor.
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

constexpr float kFrame = GameWorld::kFrameMicros * 1e-6f;

class VaultingBox : public PlayerWorld {
 protected:
  engine::SceneObject* horse() {
    engine::SceneObject* h = world->find("/SCHOOL_ALL/gym/vaulting horse");
    EXPECT_NE(h, nullptr);
    return h;
  }
  // The player somewhere in the gym, the horse in reach, the stick still pushed.
  Character& beforeTheHorse() {
    Character& p = *player();
    p.transform().setPosition(Vec3(-118, 0, -16));
    p.transform().setRotation(engine::euler(0, 200, 0));
    p.pickupItemObj = horse();
    p.ax = 0.5f;
    p.ay = 1;
    return p;
  }
};

TEST_F(VaultingBox, TheHorseStandsOnTheGymFloorAndIsOfferedByItsName) {
  engine::SceneObject* h = horse();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->transform().position().y, 0) << "its origin is its foot, on the floor";
  EXPECT_NE(h->getComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(VaultingBox, TheRunStartsAMetreBeforeTheHorseFacingItsWay) {
  Character& p = beforeTheHorse();
  engine::Audio::clearPlays();
  p.startRoutine(p.tobibako());
  const engine::Transform& h = horse()->transform();
  EXPECT_TRUE(p.freeze);
  EXPECT_EQ(p.ax, 0);
  EXPECT_EQ(p.ay, 0);
  EXPECT_NEAR(std::abs(glm::dot(p.transform().rotation(), h.rotation())), 1, 1e-5f);
  const float rise = (1.15f - 1.3f * kFrame) * kFrame;
  const Vec3 expected = h.position() - h.forward() + h.forward() * (1.5f * kFrame) + Vec3(0, rise, 0);
  EXPECT_NEAR(glm::distance(p.transform().position(), expected), 0, 1e-4f);
  ASSERT_FALSE(engine::Audio::plays().empty());
  EXPECT_EQ(engine::Audio::plays().back().clip, main->se27);
}

// The body rises and falls over the horse; it never sinks below the floor, and the run ends on the
// first landing frame that brings it down, within the ten landing frames.
TEST_F(VaultingBox, TheRunEndsOnTheFirstLandingFrameThatReachesTheFloor) {
  Character& p = beforeTheHorse();
  const engine::Transform& h = horse()->transform();
  const float floor = h.position().y;
  p.startRoutine(p.tobibako());
  int frames = 1;
  float highest = floor;
  while (p.freeze && frames < 100) {
    EXPECT_GE(p.transform().position().y, floor) << "frame " << frames;
    highest = std::max(highest, p.transform().position().y);
    step();
    ++frames;
  }
  EXPECT_FALSE(p.freeze);
  EXPECT_GT(frames, 45);
  EXPECT_LE(frames, 55);
  EXPECT_EQ(p.transform().position().y, floor);
  EXPECT_NEAR(highest - floor, 1.15f * 1.15f / (2 * 1.3f), 0.05f);
  const float ahead = glm::dot(p.transform().position() - (h.position() - h.forward()), h.forward());
  EXPECT_NEAR(ahead, 45 * kFrame * 1.5f + (frames - 45) * kFrame * 1.6f, 1e-3f);
  step(10);
  EXPECT_EQ(p.transform().position().y, floor) << "the run is over";
}

TEST_F(VaultingBox, NothingInReachLeavesThePlayerAsItWas) {
  Character& p = beforeTheHorse();
  p.pickupItemObj = nullptr;
  const Vec3 at = p.transform().position();
  p.startRoutine(p.tobibako());
  EXPECT_FALSE(p.freeze);
  EXPECT_EQ(p.ay, 1);
  EXPECT_EQ(p.transform().position(), at);
}

TEST_F(VaultingBox, StoppedFromElsewhereTheRunLetsThePlayerGo) {
  Character& p = beforeTheHorse();
  p.startRoutine(p.tobibako());
  step(10);
  ASSERT_TRUE(p.freeze);
  p.stopAllRoutines();
  step();
  EXPECT_FALSE(p.freeze);
}

}  // namespace
}  // namespace test
