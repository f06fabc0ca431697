// The batting ball over the ball ground: pitches judged by the strike zone and the backstop, balls,
// strikes, walks and strike-outs, fouls, hits that land, roll out or leave the park, and what the bat's
// contact makes of a swing. The pitch and the swing are set by the tests, as the pitcher and the
// player's swing set them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/collision.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/scene/areas.h"
#include "game/world/base_ball.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

class Batting : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    pitcher = Main::personAt(0);
    ASSERT_TRUE(pitcher);
    main->pitcherNo = 0;
    ASSERT_TRUE(main->baseBall);
    ball = main->baseBall->getComponent<baseBall>();
    ASSERT_TRUE(ball);
  }

  // A direction in the field's frame (+z from the plate to centre field) in world terms.
  static Vec3 fieldWay(const Vec3& local) { return scene::onBallField(local) - scene::onBallField(Vec3(0)); }

  // The ball leaving the mound at speed v and crossing the plate `across` metres to the side.
  void pitch(float across, int state = 1, float v = 6) {
    const Vec3 from = scene::onBallField(Vec3(0, 1, scene::kMoundDistance - 1));
    const Vec3 to = scene::onBallField(Vec3(across, scene::kPitchHeight, 0));
    main->baseBall->transform().setPosition(from);
    ball->speed = glm::normalize(to - from) * v;
    main->pitcherBallSpeed = static_cast<int>(v * 10);
    main->stateBaseBall = state;
  }

  // The ball leaving the plate in play at `local` velocity (field frame).
  void batted(const Vec3& local, int state = 3) {
    main->baseBall->transform().setPosition(scene::onBallField(Vec3(0, 0.9f, 0.5f)));
    ball->speed = fieldWay(local);
    main->stateBaseBall = state;
  }

  // Frames until the ball is out of play; false when it never is.
  bool played(int limit = 900) {
    for (int i = 0; i < limit && main->stateBaseBall != 0; ++i) world->step();
    return main->stateBaseBall == 0;
  }

  std::string message() const { return p->gameMessage ? p->gameMessage->text() : "(no message line)"; }
  static std::string balloon(const Character* c) { return c->fukidasi ? c->fukidasi->text() : "(no balloon)"; }

  // A collider of that name where the ball can be handed it, as a contact would.
  engine::Collider& zoneNamed(const char* name, const Vec3& at = Vec3(0, -50, 0)) {
    auto o = world->scene.create(name, at);
    o->setActive(true);
    return *o->addComponent<engine::BoxCollider>();
  }

  Character* pitcher = nullptr;
  baseBall* ball = nullptr;
};

TEST_F(Batting, APitchThroughTheZoneIsAStrikeAndTheThirdStrikesOut) {
  main->outCount = 1;
  pitch(0);
  ASSERT_TRUE(played());
  EXPECT_EQ(main->strikeBall, 1);
  EXPECT_EQ(message(), "好球 60公里/小时");
  pitch(0.1f);
  ASSERT_TRUE(played());
  EXPECT_EQ(main->strikeBall, 2);
  main->unfairBall = 2;
  pitch(-0.1f, 1, 7.5f);
  ASSERT_TRUE(played());
  EXPECT_EQ(main->strikeBall, 0);
  EXPECT_EQ(main->unfairBall, 0);
  EXPECT_EQ(main->outCount, 2);
  EXPECT_EQ(message(), "三振出局 75公里/小时");
  EXPECT_EQ(balloon(pitcher), "太好了");
}

TEST_F(Batting, FourPitchesOutsideTheZoneWalkTheBatter) {
  main->strikeBall = 2;
  for (int i = 1; i <= 3; ++i) {
    pitch(i % 2 ? 0.6f : -0.5f);
    ASSERT_TRUE(played());
    EXPECT_EQ(main->unfairBall, i);
    EXPECT_EQ(message(), "坏球 60公里/小时");
  }
  pitch(0.7f, 1, 5);
  ASSERT_TRUE(played());
  EXPECT_EQ(main->unfairBall, 0);
  EXPECT_EQ(main->strikeBall, 0);
  EXPECT_EQ(message(), "四坏球 50公里/小时");
}

TEST_F(Batting, ASwingAndAMissOutsideTheZoneIsAStrike) {
  pitch(0.6f, 2);
  ASSERT_TRUE(played());
  EXPECT_EQ(main->strikeBall, 1);
  EXPECT_EQ(main->unfairBall, 0);
  EXPECT_EQ(message(), "好球 60公里/小时");
}

TEST_F(Batting, AFoulAddsAStrikeOnlyUpToTwo) {
  const struct { int strikesBefore, strikesAfter; } table[] = {{0, 1}, {1, 2}, {2, 2}};
  for (const auto& row : table) {
    freshWorld();
    main->strikeBall = row.strikesBefore;
    batted(Vec3(8, 0.5f, 2));  // down the right side, past the foul line
    ASSERT_TRUE(played()) << row.strikesBefore;
    EXPECT_EQ(main->strikeBall, row.strikesAfter) << row.strikesBefore;
    EXPECT_EQ(main->outCount, 0);
    EXPECT_EQ(message(), "界外球");
  }
}

TEST_F(Batting, AFairBallThatRollsToAStopClearsTheCountButNotOutsOrHomeRuns) {
  main->unfairBall = 2;
  main->strikeBall = 1;
  main->outCount = 1;
  main->homeRun = 3;
  batted(Vec3(0, -1, 5));
  world->step(25);
  EXPECT_EQ(main->stateBaseBall, 5);  // it has landed
  ASSERT_TRUE(played());
  EXPECT_EQ(main->unfairBall, 0);
  EXPECT_EQ(main->strikeBall, 0);
  EXPECT_EQ(main->outCount, 1);
  EXPECT_EQ(main->homeRun, 3);
  EXPECT_NEAR(main->baseBall->transform().position().y, 0.1f, 1e-4f);
}

TEST_F(Batting, AFlyOverTheFarNetIsAHomeRun) {
  p->emotion = 95;
  batted(Vec3(0, 4.5f, 9));
  ASSERT_TRUE(played());
  EXPECT_EQ(main->homeRun, 1);
  EXPECT_EQ(message(), "本垒打");
  EXPECT_EQ(balloon(p), "太好了!");
  EXPECT_FLOAT_EQ(p->emotion, 100);
}

TEST_F(Batting, ABallThatHasLandedOrGoneFoulBouncesOffTheNet) {
  for (int phase : {4, 5}) {
    main->stateBaseBall = phase;
    ball->speed = Vec3(2, 0, -3);
    ball->onTriggerEnter(zoneNamed("Ami"));
    EXPECT_EQ(main->stateBaseBall, phase);
    EXPECT_EQ(main->homeRun, 0);
    EXPECT_FLOAT_EQ(ball->speed.x, -1.8f);
    EXPECT_FLOAT_EQ(ball->speed.z, 2.7f);
  }
}

TEST_F(Batting, GroundTheInfieldAndTheMoundBounceTheBallAndLandIt) {
  for (const char* ground : {"Ground", "infield", "pitching_mound"}) {
    main->stateBaseBall = 3;
    ball->speed = Vec3(5, -2, 1);
    engine::Collider& touched = zoneNamed(ground);
    if (std::string(ground) == "Ground") {
      ball->onTriggerEnter(touched);
    } else {
      engine::Collision contact;
      contact.collider = &touched;
      contact.object = &touched.object();
      ball->onContactEnter(contact);
    }
    EXPECT_EQ(main->stateBaseBall, 5) << ground;
    EXPECT_FLOAT_EQ(ball->speed.x, 4) << ground;
    EXPECT_FLOAT_EQ(ball->speed.y, 0.8f) << ground;
  }
}

TEST_F(Batting, TheBallStaysWhereItIsWithoutAPitcherOrAPitch) {
  for (int pitcherNo : {-1, 0}) {
    main->pitcherNo = pitcherNo;
    pitch(0, pitcherNo < 0 ? 1 : 0);
    const Vec3 was = main->baseBall->transform().position();
    world->step(5);
    EXPECT_EQ(main->baseBall->transform().position(), was) << pitcherNo;
  }
}

TEST_F(Batting, APitchFliesStraightAndABattedBallFalls) {
  pitch(0);
  const Vec3 v = ball->speed;
  world->step(3);
  EXPECT_EQ(ball->speed, v);
  batted(Vec3(0, 1, 4));
  world->step(3);
  EXPECT_LT(ball->speed.y, 1);
}

TEST_F(Batting, APitcherOnTheMoundThrowsAPitchThatTheZoneOrTheBackstopJudges) {
  main->pitcherNo = 0;
  pitcher->object().transform().setPosition(scene::onBallField(Vec3(1, 0, scene::kMoundDistance)));
  pitcher->state = Character::st::toBaseBallClub;
  pitcher->newGoal();
  world->step();
  pitcher->isGoal = true;  // there, as the path follower reports it
  main->inBatterBox = true;
  for (int i = 0; i < 30 * 20 && main->stateBaseBall == 0; ++i) world->step();
  ASSERT_EQ(main->stateBaseBall, 1);
  ASSERT_TRUE(played(30 * 6));
  EXPECT_EQ(main->strikeBall + main->unfairBall, 1);
  const std::string said = message();
  EXPECT_TRUE(said.starts_with("好球 ") || said.starts_with("坏球 ")) << said;
}

class BatContact : public Batting {
 protected:
  // The bat at the plate turned to yaw a, with the pitched ball d metres off it, swung at.
  engine::Collider& swungAt(float a, float d) {
    if (!bat) {
      bat = &zoneNamed("bat0", scene::onBallField(Vec3(0, 0.9f, 0)));
    }
    bat->object().transform().setRotation(engine::euler(0, a, 0));
    main->baseBall->transform().setPosition(bat->object().transform().position() + Vec3(0, d, 0));
    ball->speed = fieldWay(Vec3(0, 0, -6));
    main->stateBaseBall = 2;
    return *bat;
  }
  engine::Collider* bat = nullptr;
};

TEST_F(BatContact, AWellTimedSquareSwingHitsSevenInTenBackOverTheMound) {
  p->sex = 1;
  const Vec3 centre = glm::normalize(fieldWay(Vec3(0, 0, 1)));
  int hits = 0;
  constexpr int kSwings = 400;
  for (int i = 0; i < kSwings; ++i) {
    ball->onTriggerEnter(swungAt(scene::kBallFieldYaw - 180, 0.1f));
    if (main->stateBaseBall != 3) {
      EXPECT_EQ(main->stateBaseBall, 2);  // a miss flies on as pitched
      continue;
    }
    ++hits;
    const float c = glm::length(ball->speed);
    EXPECT_GE(c, 9.1f * 0.85f - 1e-3f);
    EXPECT_LE(c, 9.1f * 1.1f + 1e-3f);
    Vec3 flat = ball->speed;
    flat.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(flat), centre), std::cos(glm::radians(15.5f)));
  }
  EXPECT_GT(hits, kSwings * 0.62);
  EXPECT_LT(hits, kSwings * 0.78);
}

TEST_F(BatContact, AnEdgeOfTheBatOrABadlyTimedGirlsSwingNeverHits) {
  const struct {
    int sex, model;
    float yaw, d;
  } table[] = {
      {1, 0, 85, 0.45f},   // a boy's best timing, off the bat's end: 9.1 × 0.2
      {0, 2, 120, 0.38f},  // a girl of model 2, late and near the end: 7 × 0.85 × 0.3 × 0.7
  };
  for (const auto& row : table) {
    p->sex = row.sex;
    p->model = row.model;
    for (int i = 0; i < 50; ++i) {
      ball->onTriggerEnter(swungAt(row.yaw, row.d));
      ASSERT_EQ(main->stateBaseBall, 2) << row.yaw;
    }
  }
}

TEST_F(BatContact, OnlyASwingMeetsTheBall) {
  for (int phase : {1, 3}) {
    engine::Collider& b = swungAt(85, 0.1f);
    main->stateBaseBall = phase;
    const Vec3 v = ball->speed;
    ball->onTriggerEnter(b);
    EXPECT_EQ(main->stateBaseBall, phase);
    EXPECT_EQ(ball->speed, v);
  }
}

}  // namespace
