// The ball-passing clubs: gathering on the ground, chasing the shared ball and passing it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "game/vocab/activities.h"
#include "game/vocab/people.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

// Each club plays with a ball that belongs to the scene, so a pass in one test would move it for
// the next. The fixture notes where the balls lie when a world is made and puts them back when it
// is dropped.
class BallClubs : public RoutineWorld {
 protected:
  // The balls are the scene's own and outlive the test: each goes back where it lay.
  void makeWorld() override {
    for (const char* path : {"/ball", "/ball2", "/ball3"}) {
      engine::SceneObject* b = world->find(path);
      // A missing ball ends the set-up here, before its position would be read through a null
      // pointer.
      ASSERT_NE(b, nullptr) << path;
      lying.push_back({b, b->transform().position()});
    }
  }
  void dropWorld() override {
    // The balls go back before the base class drops its world. The list is then cleared because
    // makeWorld appends to it, and a test that calls freshWorld would otherwise collect the same
    // balls again.
    for (auto& [b, at] : lying) putBall(b.get(), at);
    lying.clear();
    RoutineWorld::dropWorld();
  }

  static void putBall(engine::SceneObject* b, Vec3 at) {
    b->transform().setPosition(at);
    // A ball struck in an earlier pass would keep rolling from its new place if its velocity were
    // not cleared as well.
    if (auto* body = b->getComponent<engine::RigidBody>()) body->setVelocity(Vec3(0));
  }
  // The ball at rest on the ground, `offset` from the point.
  void placeBall(engine::SceneObject* b, Vec3 near, Vec3 offset) {
    // Takes x and z from the point and the offset but the height from where the ball lay at the
    // start, so it ends up on the ground even if the point is a person's position. A ball that is
    // not in the list stays where it is.
    for (auto& [ball, at] : lying)
      if (ball.get() == b) putBall(b, Vec3(near.x + offset.x, at.y, near.z + offset.z));
  }
  static Vec3 ground(const char* path) { return world->find(path)->transform().position(); }
  static float level(Vec3 a, Vec3 b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }
  // The wander's reach: the reachable-point search draws along each axis.
  static float alongAxes(Vec3 a, Vec3 b) { return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z)); }

  // A club member carries the activity in clubNo and a pupil of the lesson carries it in taikuNo.
  // The routines tell the two apart by these fields, since the state is the same for both.
  Character* member(int no, int clubNo, int taikuNo = activity::none) {
    Character* c = person(no);
    c->clubNo = clubNo;
    c->taikuNo = taikuNo;
    return c;
  }
  // Dispatched and arrived at the ground; the first decision comes with the next frame, so every
  // member is made before the first arrives.
  static void gather(std::initializer_list<Character*> members, int state) {
    for (Character* c : members) dispatch(c, state);
    for (Character* c : members) arrive(c);
  }
  // Arrived half a metre short of the ball, clear of it.
  static void arriveBeside(Character* c, engine::SceneObject* b) {
    const Vec3 at = b->transform().position();
    c->transform().setPosition(Vec3(at.x - 0.5f, c->transform().position().y, at.z));
    c->isGoal = true;
  }

  // Each ball with its resting place, used both to restore it and to find the right height in
  // placeBall.
  std::vector<std::pair<engine::Ref<engine::SceneObject>, Vec3>> lying;
};

TEST_F(BallClubs, EachClubSetsOffForItsGroundSayingWhereItGoes) {
  struct Case {
    int state, activity;
    bool lesson, english;
    const char* ground;
    const char* balloon;
    float slowest, fastest;
  };
  const Case cases[] = {
      {st::toTennisClub, activity::tennis, false, false, "/WayPoint/tennis", "我要去网球俱乐部", 2, 2.2f},
      {st::toTennisClub, activity::tennis, true, false, "/WayPoint/tennis", "我要去上网球课", 2, 2.2f},
      {st::toSwimmingClub, activity::swimming, true, true, "/WayPoint/pool", "I'll go to\n the swimming class", 1.8f,
       2.3f},
      {st::toSwimmingClub, activity::swimming, false, false, "/WayPoint/pool", "我要去游泳俱乐部", 1.8f, 2.3f},
      {st::toBaskeClub, activity::basketball, false, true, "/WayPoint/baske", "I'll go to\n the basketball club", 2.4f,
       2.6f},
      {st::toBaskeClub, activity::basketball, true, false, "/WayPoint/baske", "我要去上篮球课", 2.4f, 2.6f},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = k.english;
    // The same activity goes into one field or the other, so each pair of cases differs in what
    // the balloon says while the state and the ground stay the same.
    Character* c = k.lesson ? member(5, activity::none, k.activity) : member(5, k.activity);
    dispatch(c, k.state);
    const std::string label = std::string(st::name(k.state)) + (k.lesson ? " lesson" : " club");
    EXPECT_EQ(c->state, k.state) << label;
    EXPECT_EQ(balloon(c), k.balloon) << label;
    EXPECT_GE(c->speed, k.slowest) << label;
    EXPECT_LE(c->speed, k.fastest) << label;
    // The walk goes to a bare point on the ground, so no object is set as goal and no goal number
    // is left.
    EXPECT_FALSE(c->goal) << label;
    EXPECT_EQ(c->goalNo, -1) << label;
    EXPECT_LT(level(c->goalPos, ground(k.ground)), 2) << label << ": the dispatcher's spread around the ground";
    EXPECT_FALSE(c->isGoal) << label;
  }
}

TEST_F(BallClubs, AStuckWalkToTheGroundKeepsWaiting) {
  Character* c = member(5, activity::tennis);
  dispatch(c, st::toTennisClub);
  const Vec3 going = c->goalPos;
  // Reports the path as ended short. For this walk that must change nothing: the target stays the
  // same and the state is kept.
  c->isGoal2 = true;
  seconds(2);
  EXPECT_EQ(c->goalPos, going);
  EXPECT_FALSE(c->goal);
  EXPECT_EQ(c->state, st::toTennisClub);
}

TEST_F(BallClubs, OnlyTheMemberNearestAFarBallChasesItTheOthersWander) {
  Character* a = member(5, activity::tennis);
  Character* b = member(6, activity::tennis);
  Character* c = member(7, activity::tennis);
  gather({a, b, c}, st::toTennisClub);
  const Vec3 field = ground("/WayPoint/tennis");
  engine::SceneObject* ball = world->find("/ball");
  // The ball lies 8 m from the middle of the ground and b will stand at 3 m, which leaves 5 m
  // between them. The others start within the dispatcher's spread of 2 m, so they are at least 6 m
  // from the ball and b is the nearest. All are beyond the 3 m within which everybody chases.
  placeBall(ball, field, Vec3(8, 0, 0));
  b->transform().setPosition(field + Vec3(3, 0, 0));  // nearer the ball, still 5 m from it
  // Kept before the step, because planning the wander overwrites goalPos.
  const Vec3 aHome = a->goalPos, cHome = c->goalPos;
  world->step();

  EXPECT_EQ(b->goal.get(), ball);
  EXPECT_EQ(b->speed, 3);
  EXPECT_EQ(balloon(b), "我会跟着球走");
  for (auto [wanderer, home] : {std::pair{a, aHome}, std::pair{c, cHome}}) {
    EXPECT_FALSE(wanderer->goal) << wanderer->no;
    EXPECT_EQ(wanderer->speed, 1.5f) << wanderer->no;
    EXPECT_LE(alongAxes(wanderer->goalPos, home), 4.05f) << wanderer->no;
    EXPECT_FALSE(wanderer->isGoal) << wanderer->no;
  }
}

TEST_F(BallClubs, EveryMemberWithTheBallWithinThreeMetresChasesIt) {
  Character* a = member(5, activity::swimming);
  Character* b = member(6, activity::swimming);
  gather({a, b}, st::toSwimmingClub);
  engine::SceneObject* ball = world->find("/ball2");
  placeBall(ball, a->transform().position(), Vec3(1, 0, 0));
  // The ball is 1 m from a and, as b stands at 3 m on the same side, 2 m from b. Both are within
  // three metres, so b must chase too although a is nearer.
  b->transform().setPosition(a->transform().position() + Vec3(3, 0, 0));
  world->step();
  for (Character* c : {a, b}) {
    EXPECT_EQ(c->goal.get(), ball) << c->no;
    EXPECT_EQ(c->speed, 2) << c->no;
    // The line ends in a full stop that the tennis line does not have, and the chase is slower, 2
    // instead of 3: both belong to the club, so the values cannot be shared between the tests.
    EXPECT_EQ(balloon(c), "我会跟着球走。") << c->no;
  }
}

// A ball flung where no walk reaches: the chaser's walk ends short of it, and the ball is fetched back
// to the ground instead of holding the chaser at the end of its walk.
TEST_F(BallClubs, ABallOutOfReachIsFetchedBackToTheGround) {
  Character* a = member(5, activity::basketball);
  gather({a}, st::toBaskeClub);
  const Vec3 home = a->goalPos;
  engine::SceneObject* ball = world->find("/ball3");
  placeBall(ball, home, Vec3(1, 0, 0));
  world->step();
  // The rest means something only if the chase has begun, so the test stops here otherwise.
  ASSERT_EQ(a->goal.get(), ball);
  a->isGoal2 = true;  // the path ended short of the ball
  world->step();
  world->step();
  EXPECT_LT(level(ball->transform().position(), home), 0.3f) << "back on the ground, where it lay 1 m off";
  EXPECT_EQ(a->state, st::toBaskeClub);
}

// The player's person under auto-play passes only to members, so the pass is not left to the draw.
TEST_F(BallClubs, TheBallIsStruckAfterItsAnimationAndTheReceiverNamedAndItStaysOnTheGrounds) {
  struct Case {
    int state, activity;
    const char* ball;
    // Seconds from the balloon that names the receiver to the moment the ball is struck.
    float delay;
  };
  const Case cases[] = {
      {st::toTennisClub, activity::tennis, "/ball", 0.4f},
      {st::toSwimmingClub, activity::swimming, "/ball2", 0.6f},
      {st::toBaskeClub, activity::basketball, "/ball3", 0.4f},
  };
  for (const Case& k : cases) {
    freshWorld();
    // With auto-play on, the player's person runs the club routine like any member and can be the
    // passer.
    Main::Auto = true;
    Main::English = true;
    const std::string label = st::name(k.state).data();
    Character* passer = member(people::player, k.activity);
    Character* receiver = member(6, k.activity);
    gather({passer, receiver}, k.state);
    // The receiver stands 2.5 m away along z and the ball lies 0.6 m off along x, so the passer is
    // the one beside the ball.
    receiver->transform().setPosition(passer->transform().position() + Vec3(0, 0, 2.5f));
    engine::SceneObject* ball = world->find(k.ball);
    placeBall(ball, passer->transform().position(), Vec3(0.6f, 0, 0));
    engine::Random::seed(1);  // the draws of the pass, whatever the scene drew before
    world->step();
    ASSERT_EQ(passer->goal.get(), ball) << label;
    // Put beside the ball by hand, so that the pass is decided in the next frame and the delay can
    // be timed from there.
    arriveBeside(passer, ball);
    world->step();
    EXPECT_EQ(balloon(passer), "Pass the ball\n to " + passer->getLname(6)) << label;
    EXPECT_FALSE(passer->isCrouch) << label;
    auto* body = ball->getComponent<engine::RigidBody>();
    // The two waits enclose the strike: with a delay of 0.4 s the ball is checked at 0.3 s, still
    // at rest, and at 0.5 s, moving. For swimming the times are 0.5 s and 0.7 s.
    seconds(k.delay - 0.1f);
    EXPECT_LT(glm::length(body->velocity()), 0.5f) << label << ": not yet struck";
    seconds(0.2f);
    const float pace = glm::length(body->velocity());
    EXPECT_GT(pace, 2) << label << ": struck";
    EXPECT_LT(pace, 9) << label << ": a pass, not a shot off the grounds";
    // Taken just after the strike, so the later distance measures how far the pass carried the
    // ball in the following 10 s.
    const Vec3 struckAt = ball->transform().position();
    seconds(10);
    EXPECT_GT(ball->transform().position().y, -0.5f) << label << ": still on the ground";
    EXPECT_LT(glm::distance(ball->transform().position(), struckAt), 40) << label;
  }
}

TEST_F(BallClubs, AfterAPassToThePlayerThePasserWandersOnce) {
  Main::English = true;
  Character* player = person(people::player);
  player->sex = 1;
  Character* a = member(5, activity::tennis);
  gather({a}, st::toTennisClub);
  engine::SceneObject* ball = world->find("/ball");
  // The player is named through getName, while other receivers are named through getLname, so the
  // balloon tells a pass to the player from any other.
  const std::string toPlayer = "Pass the ball\n to " + a->getName(people::player);
  // A lone member: every pass that is not the player's finds nobody and starts again at once.
  int passes = 0;
  // Each round lays the ball at the passer's feet, lets the chase start, ends it beside the ball
  // and lets the pass be decided. With three chances in ten, 200 rounds without a pass to the
  // player have a probability of about 1e-31.
  for (int tries = 0; tries < 200 && passes == 0; ++tries) {
    placeBall(ball, a->transform().position(), Vec3(0.6f, 0, 0));
    world->step();
    ASSERT_EQ(a->goal.get(), ball);
    arriveBeside(a, ball);
    world->step();
    if (balloon(a) == toPlayer) ++passes;
  }
  ASSERT_EQ(passes, 1) << "the player's pass comes three times in ten";
  // The ball is back within easy reach, where it would normally be chased at once. That the passer
  // walks off all the same shows the wander comes from the pass and not from the distance.
  placeBall(ball, a->transform().position(), Vec3(0.6f, 0, 0));
  seconds(1.6f);
  EXPECT_FALSE(a->goal) << "wanders though the ball lies at its feet";
  EXPECT_EQ(a->speed, 1.5f);
  arrive(a);
  // Two metres is inside the range in which every member chases, so only the pause after the
  // wander still holds the chase back.
  placeBall(ball, a->transform().position(), Vec3(2, 0, 0));
  seconds(3.1f);  // the wanderer arrived away from the ball and looks on a while
  EXPECT_EQ(a->goal.get(), ball) << "and chases again after that";
}

TEST_F(BallClubs, TheLessonCountsOnlyItsPupilsButPassesToAnyMember) {
  Main::Auto = true;
  Main::English = true;
  Character* passer = member(people::player, activity::none, activity::basketball);
  dispatch(passer, st::toBaskeClub);
  Character* clubMember = member(9, activity::basketball);  // on the ground, not in the lesson
  // The state is written directly and no routine is started: this member is present on the ground
  // by its state and club alone, and does not chase or pass by itself.
  clubMember->state = st::toBaskeClub;
  arrive(passer);
  engine::SceneObject* ball = world->find("/ball3");
  placeBall(ball, passer->transform().position(), Vec3(0.6f, 0, 0));
  world->step();
  arriveBeside(passer, ball);
  world->step();
  // Number 9 has the activity as its club and not as its lesson, yet it is named as the receiver:
  // the count of players and the choice of a receiver go by different conditions.
  EXPECT_EQ(balloon(passer), "Pass the ball\n to " + passer->getLname(9))
      << "the lesson counted nobody else, and the first member is the receiver";
}

TEST_F(BallClubs, AStateWrittenWithoutASwitchEndsTheGameAtTheNextDecision) {
  Character* a = member(5, activity::tennis);
  Character* b = member(6, activity::tennis);
  gather({a, b}, st::toTennisClub);
  engine::SceneObject* ball = world->find("/ball");
  placeBall(ball, ground("/WayPoint/tennis"), Vec3(9, 0, 0));
  // From here b is 5 m from the ball and a, near the middle, at least 7 m, so b chases and a
  // wanders. The test needs a in the middle of a walk when its state is changed.
  b->transform().setPosition(ground("/WayPoint/tennis") + Vec3(4, 0, 0));
  world->step();
  ASSERT_FALSE(a->goal) << "wanders";
  // Written past the dispatcher, so the running routine is not told. It has to find out by itself
  // when it next decides what to do, which is after the walk and the look-around that follows.
  a->state = st::freetime;
  world->step();
  EXPECT_TRUE(a->routine.running()) << "walking on";
  arrive(a);
  seconds(3.2f);
  EXPECT_FALSE(a->routine) << "ended at the decision after the look-around, without handing over";
  // The routine ends without dispatching anything, so the state written from outside must still be
  // there.
  EXPECT_EQ(a->state, st::freetime);
}

}  // namespace
