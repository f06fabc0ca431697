#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/vocab/vehicles.h"
#include "tests/game/director/population_fixture.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

// A player's person and one mover of the given kind standing on open ground, ticks held off.
class Modes : public PopulationTest {
 protected:
  void makeMover(int kind) {
    populate(3);
    mover = &spawnAs(3, kind);
    world->step();
    ground = world->find("/WayPoint/way")->transform().position();
    mover->timerFast = 100;
    mover->timer = 100;
    mover->transform().setPosition(ground);
    mover->transform().setRotation(engine::kIdentity);
    mover->path.clear();
    mover->index = 0;
    mover->isGoal = false;
    mover->isGoal2 = false;
    mover->isCommunicate = false;
    mover->wait = false;
    mover->isCrouch = false;
    mover->speed = 1;
    mover->goal = {};
    mover->goalNo = -1;
    mover->goalPos = ground + engine::Vec3(0, 0, 50);
    mover->_stateInfo = "idle";
    mover->_transitionInfo = "";
    player().isMobile = false;
    player().transform().setPosition(ground + engine::Vec3(20, 0, 0));
  }
  Character& player() { return person(people::player); }
  // The player on vehicle `vehicle` at `speed`, `away` metres from the mover.
  void drive(int vehicle, float speed, float away) {
    player().isMobile = true;
    player().mobileNo = vehicle;
    player().speed = speed;
    player().transform().setPosition(mover->transform().position() + engine::Vec3(away, 0, 0));
  }
  float step() const { return engine::Time::frameTime() * mover->speed * Main::speed2 * Main::speed4; }

  Character* mover = nullptr;
  engine::Vec3 ground;
};

using CrowdMode = Modes;

TEST_F(CrowdMode, JumpsAsideOnlyFromAFastCloseVehicle) {
  makeMover(40);
  ASSERT_TRUE(mover->fukidasi);
  const struct Case {
    bool riding;
    float speed, away;
    int state;
    bool dodges;
  } cases[] = {{true, 2.1f, 1.2f, 0, true},
               {true, 2.0f, 1.2f, 0, false},
               {true, 2.1f, 1.3f, 0, false},
               {false, 5.0f, 0.5f, 0, false},
               {true, 5.0f, 0.5f, 2, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.speed) + " at " + std::to_string(k.away));
    mover->stopAllRoutines();
    mover->state = k.state;
    mover->targetNo = -1;
    mover->reputation.assign(70, 50);
    mover->showTalkText("");
    drive(vehicle::mountainBike, k.speed, k.away);
    player().isMobile = k.riding;
    mover->Mob();
    EXPECT_EQ(mover->targetNo, k.dodges ? 2 : -1);
    EXPECT_EQ(mover->reputation[2], k.dodges ? 40 : 50);
    // Stepping aside warns at once, over the crowd's own cry.
    EXPECT_EQ(mover->fukidasi->text(), k.dodges ? "危险" : "");
    if (k.dodges) {
      EXPECT_EQ(mover->state, ScheduleStates::escape2);
    }
  }
}

TEST_F(CrowdMode, WalksTheCornersAndReportsTheirEnd) {
  makeMover(40);
  // No corners: the path is used up at once.
  mover->Mob();
  EXPECT_TRUE(mover->isGoal2);
  EXPECT_FALSE(mover->isGoal);

  // A corner ahead: one step of speed x frame time straight at it, facing it.
  mover->isGoal2 = false;
  mover->path = {ground + engine::Vec3(5, 0, 0), ground + engine::Vec3(5, 0, 0.1f)};
  mover->index = 7;  // out of range: clamped to the last corner
  mover->Mob();
  EXPECT_EQ(mover->index, 1);
  EXPECT_NEAR(engine::distance(mover->transform().position(), ground), step(), 1e-4f);
  EXPECT_NEAR(mover->transform().forward().x, 1, 1e-3f);
  EXPECT_FALSE(mover->isGoal2);

  // At the last corner without arriving: put on it, path used up.
  mover->transform().setPosition(ground + engine::Vec3(5, 0.5f, 0.05f));
  mover->Mob();
  EXPECT_EQ(mover->transform().position(), mover->path[1]);
  EXPECT_TRUE(mover->isGoal2);

  // Within 0.4 m of the goal (height within 1.5 m ignored): arrival, exactly on the goal point.
  mover->goalPos = ground + engine::Vec3(0, 1.2f, 0.3f);
  mover->transform().setPosition(ground);
  mover->Mob();
  EXPECT_TRUE(mover->isGoal);
  EXPECT_EQ(mover->transform().position(), mover->goalPos);
}

// At the highest game speed a step is longer than the corner's catch radius: the walker stops on the
// corner instead of swinging past it for ever.
TEST_F(CrowdMode, AStepLongerThanTheWayToTheCornerEndsOnTheCorner) {
  makeMover(40);
  const engine::Vec3 corner = ground + engine::Vec3(0.8f, 0, 0);
  mover->path = {ground, corner};
  mover->index = 1;
  mover->goalPos = ground + engine::Vec3(0.8f, 0, 0.6f);  // the goal lies off the path's end
  mover->speed = 2 / (engine::Time::frameTime() * Main::speed2 * Main::speed4);  // a 2 m step
  mover->Mob();
  EXPECT_NEAR(engine::distance(mover->transform().position(), corner), 0, 1e-4f);
  mover->Mob();
  EXPECT_TRUE(mover->isGoal2) << "the walk ends on the last corner";
}

TEST_F(CrowdMode, WaitsOrHoldsStillWithoutWalking) {
  makeMover(40);
  mover->path = {ground + engine::Vec3(5, 0, 0)};
  const auto seatRotation = engine::euler(0, 77, 0);
  const struct Case {
    const char* name;
    bool isGoal, communicating, waiting;
    const char* animState;
  } cases[] = {{"talking", false, true, false, "idle"},
               {"waiting", false, false, true, "idle"},
               {"greeting", false, false, false, "Greet"},
               {"seated", true, false, false, "SitDown"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    mover->transform().setPosition(ground);
    mover->transform().setRotation(engine::kIdentity);
    mover->isGoal = k.isGoal;
    mover->isCommunicate = k.communicating;
    mover->wait = k.waiting;
    mover->_stateInfo = k.animState;
    mover->goal = world->find("/School/FreeSeat/Chair (0)");
    mover->goal->transform().setRotation(seatRotation);
    mover->Mob();
    EXPECT_EQ(mover->transform().position(), ground);
    EXPECT_FALSE(mover->isGoal2);
    if (k.isGoal) {
      const float dot = std::abs(glm::dot(mover->transform().rotation(), seatRotation));
      EXPECT_NEAR(dot, 1, 1e-4f);
    }
  }
}

using ZombieMode = Modes;

TEST_F(ZombieMode, ReturnsToItsHuntingState) {
  makeMover(50);
  const struct Case {
    int kind, state, expected;
  } cases[] = {{kind::zombieMan, 0, 22},
               {kind::zombieGirl, 0, 36},
               {kind::zombified, 2, 22},
               {kind::zombieGirl, 22, 22},
               {kind::zombieMan, 36, 36}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.kind) + " in " + std::to_string(k.state));
    mover->type = k.kind;
    mover->state = k.state;
    mover->speed = 0;  // stand still: only the state is looked at
    mover->Zombie();
    EXPECT_EQ(mover->state, k.expected);
    mover->stopAllRoutines();
  }
}

TEST_F(ZombieMode, OnlyFastHeavyVehiclesRunItOver) {
  makeMover(50);
  mover->state = ScheduleStates::zombie;
  const struct Case {
    int vehicle;
    float speed, away;
    bool strikes;
  } cases[] = {{1, 3.1f, 1.4f, true},  {3, 3.1f, 1.4f, true},  {5, 3.1f, 1.4f, true},  {6, 3.1f, 1.4f, true},
               {6, 3.0f, 1.4f, false}, {6, 3.1f, 1.5f, false}, {0, 9.0f, 0.5f, false}, {2, 9.0f, 0.5f, false},
               {4, 9.0f, 0.5f, false}, {7, 9.0f, 0.5f, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(k.vehicle) + " at " + std::to_string(k.speed) + ", " +
                 std::to_string(k.away) + " m");
    drive(k.vehicle, k.speed, k.away);
    EXPECT_EQ(mover->zombieRunOver(), k.strikes);
  }
  player().isMobile = false;
  EXPECT_FALSE(mover->zombieRunOver());
}

// A crawler makes three tenths of a walker's step; walking neither tires nor rests it.
TEST_F(ZombieMode, CrawlsAtThreeTenthsAndWalkingCostsNoPower) {
  makeMover(50);
  for (bool crawling : {false, true}) {
    SCOPED_TRACE(crawling ? "crawling" : "walking");
    mover->state = ScheduleStates::zombie;
    mover->isCrouch = crawling;
    mover->power = 50;
    mover->transform().setPosition(ground);
    mover->path = {ground + engine::Vec3(0, 0, 8)};
    mover->index = 0;
    mover->Zombie();
    EXPECT_NEAR(engine::distance(mover->transform().position(), ground), step() * (crawling ? 0.3f : 1), 1e-4f);
    EXPECT_NEAR(mover->power, 50, 1e-4f);
    EXPECT_FALSE(mover->isGoal2);
  }
  // A hunting routine's pause (speed 0) stands still even with a path.
  mover->speed = 0;
  const engine::Vec3 before = mover->transform().position();
  mover->Zombie();
  EXPECT_EQ(mover->transform().position(), before);
}

TEST_F(ZombieMode, StaysOnTheDeck) {
  makeMover(50);
  auto deck = world->scene.create("deck");
  deck->transform().setPosition(ground + engine::Vec3(0, 2, 0));
  mover->transform().setParent(&deck->transform(), false);
  mover->transform().setLocalPosition(engine::Vec3(0.5f, 0.7f, 0));
  mover->isBus = true;
  mover->rideRangeX = 1;
  mover->rideRangeZ = 3;
  mover->rideFloorY = 0.2f;
  mover->goalPos = engine::Vec3(30, 0.2f, 2);  // far outside the deck
  mover->speed = 5;
  for (int i = 0; i < 60; ++i) {
    mover->state = ScheduleStates::zombie;
    mover->Zombie();
    const engine::Vec3 local = mover->transform().localPosition();
    EXPECT_LE(std::abs(local.x), 1.0f);
    EXPECT_LE(std::abs(local.z), 3.0f);
    EXPECT_FLOAT_EQ(local.y, 0.2f);
  }
  EXPECT_FLOAT_EQ(mover->transform().localPosition().x, 1.0f);
  EXPECT_FALSE(mover->isGoal);
}

}  // namespace
}  // namespace test
