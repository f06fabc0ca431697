// The batting game's pitcher: only the chosen person pitches; it takes the mound, waits for the batter
// and throws at the plate with the speed and spread its number, body and the count give; letting it
// go mid-pitch ends the pitch, so that the next pitcher can throw.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/scene/templates/person_controller.h"
#include "game/world/base_ball.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

class Pitcher : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    director.baseBall = world->find("/baseball_stadium01/baseball");
    ASSERT_TRUE(director.baseBall);
    ball = director.baseBall->getComponent<baseBall>();
    ASSERT_TRUE(ball);
    ball->speed = Vec3(0);
    director.pitcherNo = -1;
    director.stateBaseBall = 0;
    director.inBatterBox = false;
    const auto& w = world->find("/Main2")->getComponent<Main2>()->wayPoints;
    ASSERT_GT(w.size(), 21u);
    mound = w[20]->transform().position();
    plate = w[21]->transform().position();
  }

  // Person `no` chosen to pitch, sent to the pitcher's state and put on the mound.
  Character* onMound(int no, int sex = 0, int model = 0) {
    Character* c = person(no, kind::student, mound + Vec3(3, 0, 0));
    if (!c) return nullptr;
    c->sex = sex;
    c->model = model;
    if (!c->anim) {  // the bare template has no body; the body's controller is enough here
      c->anim = c->object().addComponent<engine::Animator>();
      c->anim->setController(scene::personController());
    }
    director.pitcherNo = no;
    dispatch(c, st::toBaseBallClub);
    world->step();
    arrive(c);
    world->step(2);
    return c;
  }

  // Steps until the pitch is out; false when none comes within `limit` seconds.
  bool pitched(float limit = 10) {
    for (int i = 0; i < static_cast<int>(limit * 30) && director.stateBaseBall == 0; ++i) world->step();
    return director.stateBaseBall == 1;
  }

  // Where along (1, 0, -1) beside the plate the pitch was aimed, from the ball's line over the ground.
  float aimedAside() const {
    const Vec3 o = director.baseBall->transform().position(), u = ball->speed, w(1, 0, -1);
    // o + t u = plate + k w, in x and z.
    const float det = u.x * -w.z + w.x * u.z;
    const Vec3 d = plate - o;
    return (u.x * d.z - u.z * d.x) / det;
  }

  baseBall* ball = nullptr;
  Vec3 mound{0}, plate{0};
};

TEST_F(Pitcher, APersonNotChosenStaysIdleInThePitchersState) {
  Character* c = person(5);
  director.pitcherNo = -1;
  const Vec3 was = c->object().transform().position();
  dispatch(c, st::toBaseBallClub);
  world->step(5);
  EXPECT_EQ(c->state, st::toBaseBallClub);
  EXPECT_FALSE(c->routine.running());
  EXPECT_EQ(c->object().transform().position(), was);
}

TEST_F(Pitcher, TakesTheMoundResetsTheCountAndWaitsForTheBatter) {
  director.unfairBall = 2;
  director.strikeBall = 1;
  director.outCount = 2;
  director.homeRun = 4;
  Character* c = onMound(5);
  ASSERT_TRUE(c);
  EXPECT_LT(glm::distance(c->object().transform().position(), mound), 1e-3f);
  EXPECT_NEAR(c->object().transform().eulerAngles().y, 135, 0.01f);
  ASSERT_TRUE(c->anim);
  EXPECT_TRUE(c->anim->getBool("Pitcher"));
  for (int count : {director.unfairBall, director.strikeBall, director.outCount, director.homeRun}) EXPECT_EQ(count, 0);
  EXPECT_FLOAT_EQ(c->speed, 2.5f);
  EXPECT_FALSE(pitched(12));  // nobody in the box
}

TEST_F(Pitcher, ThrowsFromTheHandAtThePlateOnceTheBatterIsReady) {
  Character* c = onMound(5);
  ASSERT_TRUE(c);
  director.inBatterBox = true;
  director.unfairBall = 3;
  seconds(6.3f);  // the shortest wait and the wind-up
  EXPECT_EQ(director.stateBaseBall, 0);
  ASSERT_TRUE(pitched(2.5f));
  const float v = glm::length(ball->speed);
  EXPECT_GE(v, 4);
  EXPECT_LE(v, 7);
  EXPECT_EQ(director.pitcherBallSpeed, static_cast<int>(v * 10));
  // The bare template has no hand bone: the ball leaves from chest height over the feet.
  const Vec3 hand = c->playerRightHand ? c->playerRightHand->transform().position()
                                       : c->object().transform().position() + Vec3(0, 1.2f, 0);
  EXPECT_LT(glm::distance(director.baseBall->transform().position(), hand), 0.3f);  // the hand has moved on since
  EXPECT_LE(std::abs(aimedAside()), 0.25f + 1e-3f);
  EXPECT_EQ(director.unfairBall, 3);  // the count is the ball's to keep
}

TEST_F(Pitcher, ThePitchSpeedGrowsWithTheNumberTheBodyAndDivaz) {
  const struct {
    int no, sex, model;
    float factor;
  } table[] = {
      {5, 0, 0, 1},                        // number % 3 == 2, a woman of model 0
      {6, 0, 3, 0.9f * 1.7f},              // % 3 == 0, a woman of model 3
      {4, 1, 0, 1.2f * 1.6f},              // % 3 == 1, a man
      {people::divaz, 1, 0, 1.6f * 1.9f},  // 62 % 3 == 2
  };
  for (const auto& row : table) {
    freshWorld();
    Main::speed4 = 7;  // shortens the wait before the wind-up only
    Character* c = onMound(row.no, row.sex, row.model);
    ASSERT_TRUE(c);
    director.inBatterBox = true;
    ASSERT_TRUE(pitched(4)) << row.no;
    const float v = glm::length(ball->speed);
    EXPECT_GE(v, 4 * row.factor - 1e-3f) << row.no;
    EXPECT_LE(v, 7 * row.factor + 1e-3f) << row.no;
  }
}

TEST_F(Pitcher, NoPitchWhileTheBallIsInPlayOrThePitcherIsHeld) {
  Character* c = onMound(5);
  ASSERT_TRUE(c);
  director.inBatterBox = true;
  director.stateBaseBall = 3;
  seconds(9);
  EXPECT_EQ(director.stateBaseBall, 3);
  director.stateBaseBall = 0;
  c->freeze = true;
  EXPECT_FALSE(pitched(9));
  c->freeze = false;
  EXPECT_TRUE(pitched(9));
}

TEST_F(Pitcher, LettingThePitcherGoMidPitchEndsThePitchForTheNext) {
  Character* c = onMound(5);
  ASSERT_TRUE(c);
  director.inBatterBox = true;
  ASSERT_TRUE(pitched(9));
  dispatch(c, st::freetime);
  world->step();
  EXPECT_EQ(director.pitcherNo, -1);
  EXPECT_EQ(director.stateBaseBall, 0);
  EXPECT_EQ(ball->speed, Vec3(0));
  ASSERT_TRUE(c->anim);
  EXPECT_FALSE(c->anim->getBool("Pitcher"));

  Character* next = onMound(6);
  ASSERT_TRUE(next);
  EXPECT_TRUE(pitched(9));
}

}  // namespace
