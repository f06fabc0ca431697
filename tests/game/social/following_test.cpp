// The player's follow me, call and bye-bye, and how followers and called people behave.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/schedule/routine_world.h"

namespace {

using st = Character::st;
using test::RoutineWorld;

class Following : public RoutineWorld {
 protected:
  // Sets free time by hand so that each test starts with a player who is not in some other state
  // when it gives a command.
  Character* leader() {
    Character* p = person(people::player);
    p->state = st::freetime;
    return p;
  }
  // A person at `distance` metres from the player, in the direction `degrees` around it.
  Character* around(int no, float distance, float degrees = 0) {
    // Zero degrees points along +z and 90 along +x, so distance 5.9 at 90 degrees lands at about
    // (5.9, 0, 0) from the gate. The offset is taken from scene::kGate and not from the player, so
    // place people before moving the player.
    const float a = glm::radians(degrees);
    Character* c = person(no, kind::student, scene::kGate + engine::Vec3(std::sin(a), 0, std::cos(a)) * distance);
    c->state = st::freetime;
    return c;
  }
  // Starts the following state directly, without the command, so the six metre range and the "OK"
  // answer play no part. The leader goes into goalNo before the dispatch, so the state never
  // begins with an old goal.
  static void follow(Character* c, int leader) {
    c->goalNo = leader;
    dispatch(c, st::FollowMe);
  }
};

TEST_F(Following, FollowMeReachesEveryoneFreeWithinSixMetres) {
  Character* player = leader();
  // Numbers 5 to 8 stand in front, right, behind and left at 5.9 m, which shows that the range is
  // a circle and not a view cone. Number 9 at 6.1 m is just past the limit.
  for (int i = 0; i < 4; ++i) around(5 + i, 5.9f, 90.0f * i);
  Character* far = around(9, 6.1f);
  player->sendFollowMe();
  EXPECT_EQ(balloon(player), "跟我来");
  for (int i = 5; i < 9; ++i) {
    Character* c = Main::personAt(i);
    EXPECT_EQ(c->state, st::FollowMe) << i;
    EXPECT_EQ(c->goalNo, people::player) << i;
    EXPECT_EQ(balloon(c), "OK") << i;
  }
  EXPECT_EQ(far->state, st::freetime);
  EXPECT_EQ(balloon(far), "");
}

TEST_F(Following, TheGroupCommandsPassOverWhoCannotHearOrIsBusyWithThem) {
  struct Case {
    const char* what;
    std::function<void(Character& player, Character& c)> set;
  };
  const Case cases[] = {
      {"carried by the player", [](Character& p, Character& c) { p.isDakko = c.no; }},
      {"lying", [](Character&, Character& c) { c.isSleep = true; }},
      {"asleep", [](Character&, Character& c) { c.sleep = true; }},
      {"stone", [](Character&, Character& c) { c.isRocked = true; }},
      {"frozen in ice", [](Character&, Character& c) { c.isIced = true; }},
      {"a zombie", [](Character&, Character& c) { c.type = kind::zombified; }},
      {"dead", [](Character&, Character& c) { c.isDead = true; }},
      {"already called", [](Character&, Character& c) { c.state = st::Call; }},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* player = leader();
    Character* c = around(5, 2);
    k.set(*player, *c);
    // Read after set, because the last row itself changes the state to Call. A follow me that took
    // this person would then show as a change from Call to FollowMe.
    const int before = c->state;
    player->sendFollowMe();
    player->sendCall();
    EXPECT_EQ(c->state, before) << k.what;
    EXPECT_NE(balloon(c), "OK") << k.what;
  }
}

TEST_F(Following, CallSendsThePeopleNearToThePlayersSpotToLookAtIt) {
  Character* player = leader();
  Character* c = around(5, 4);
  Character* far = around(6, 6.1f);
  player->sendCall();
  EXPECT_EQ(balloon(player), "过来这边");
  EXPECT_EQ(c->state, st::Call);
  EXPECT_EQ(c->reportNo, people::player);
  // A called person walks to a spot and not to a person, so goalNo stays -1 and the caller's
  // number is kept in reportNo. The spot may differ from the player's own position by up to 2 m.
  EXPECT_EQ(c->goalNo, -1);
  EXPECT_LT(glm::distance(c->goalPos, player->transform().position()), 2);
  EXPECT_EQ(far->state, st::freetime);
}

TEST_F(Following, ByeByeReleasesThePlayersFollowersAndTheCalledAtAnyDistance) {
  Character* player = leader();
  Character* follower = around(5, 30);
  // At 30 and 40 m both are far outside the reach of the commands, so their states are started
  // directly.
  follow(follower, people::player);
  Character* called = around(6, 40);
  called->startCall(people::player, player->transform().position());
  Character* other = around(7, 3);
  Character* othersFollower = around(8, 4);
  // This follower stands nearer to the player than the two who are released, so it is the leader's
  // number in goalNo that decides, not the distance.
  follow(othersFollower, other->no);
  player->sendByeBye();
  EXPECT_EQ(balloon(player), "拜拜");
  EXPECT_EQ(follower->state, st::freetime);
  EXPECT_EQ(called->state, st::freetime);
  EXPECT_EQ(othersFollower->state, st::FollowMe);
  EXPECT_EQ(othersFollower->goalNo, other->no);
}

TEST_F(Following, AFollowerWalksFasterTheFartherBehind) {
  struct Case {
    float distance;
    bool riding;
    float speed;
  };
  // One distance from each speed band; riding doubles the walking speed, as at 7 m, where 2
  // becomes 4.
  const Case cases[] = {{25, false, 4}, {15, false, 3}, {7, false, 2}, {4, false, 1.5f},
                        {25, true, 8},  {15, true, 6},  {7, true, 4},  {4, true, 3}};
  for (const Case& k : cases) {
    freshWorld();
    leader();
    Character* c = around(5, k.distance);
    c->isMobile = k.riding;
    follow(c, people::player);
    // Long enough for the state to set a speed, short enough that the gap is still close to the
    // row's distance.
    seconds(0.2f);
    EXPECT_EQ(c->speed, k.speed) << k.distance << " riding " << k.riding;
  }
}

TEST_F(Following, AFollowerWhoCatchesUpStandsCopiesTheCrouchAndSetsOffAgain) {
  for (float away : {5.0f, 9.0f}) {
    freshWorld();
    Character* player = leader();
    Character* c = around(5, 3);
    follow(c, people::player);
    // Position and isGoal are set by hand to stand for an arrival, so the test does not depend on
    // the walk itself.
    c->transform().setPosition(scene::kGate + engine::Vec3(0, 0, 1));
    c->isGoal = true;
    seconds(0.3f);
    EXPECT_EQ(balloon(c), "") << away;
    EXPECT_GT(c->getDot(people::player), 0) << away;
    player->isCrouch = true;
    // 0.4 s is longer than the 0.3 s between two checks, so at least one check sees the change.
    seconds(0.4f);
    EXPECT_TRUE(c->isCrouch) << away;
    EXPECT_EQ(c->state, st::FollowMe) << away;

    // The follower stands 1 m along z, so this makes the gap exactly `away`. Both gaps make it
    // walk again, but only the 9 m one, being over 8, also makes it ask the leader to wait.
    player->transform().setPosition(scene::kGate + engine::Vec3(0, 0, 1 + away));
    seconds(0.4f);
    EXPECT_FALSE(c->isGoal) << away << ": walks again";
    EXPECT_EQ(balloon(c), away > 8 ? "等一下呀" : "") << away;
  }
}

TEST_F(Following, FollowingEndsInFreeTimeWhenItsTimeRunsOutOrItHasNobody) {
  leader();
  Character* c = around(5, 1);
  follow(c, people::player);
  c->isGoal = true;
  // Standing near the leader, 30 to 60 s counted a frame at each check every 0.3 s: nine times as long.
  seconds(9 * 30 - 5);
  EXPECT_EQ(c->state, st::FollowMe);
  seconds(9 * 30 + 10);
  EXPECT_EQ(c->state, st::freetime);

  Character* d = around(6, 5);
  follow(d, people::player);
  d->goalNo = -1;
  seconds(0.3f);
  EXPECT_EQ(d->state, st::freetime);
}

TEST_F(Following, ACalledPersonLooksAtTheCallerForTenToThirtySecondsAfterArriving) {
  Character* player = leader();
  Character* c = around(5, 4);
  // The goal is 1 m beside the caller, so that there is a direction to look in after arriving.
  c->startCall(people::player, player->transform().position() + engine::Vec3(1, 0, 0));
  seconds(5);
  EXPECT_EQ(c->state, st::Call) << "still on the way";
  arrive(c);
  // The 5 s on the way do not count. From the arrival, 9.8 s is just under the shortest stay, and
  // the later 20.5 s bring it to 30.3 s, just over the longest.
  seconds(9.8f);
  EXPECT_EQ(c->state, st::Call);
  player->transform().setPosition(scene::kGate + engine::Vec3(-3, 0, 0));
  world->step();
  // A dot product equal to the whole distance means that the person faces the caller squarely,
  // here after the caller has moved.
  EXPECT_NEAR(c->getDot(people::player), c->getDistance(people::player), 0.01f);
  seconds(20.5f);
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(Following, AfterTheGameEndsACalledPersonKeepsLookingAtTheCaller) {
  Character* player = leader();
  Main::isGameOver = true;
  Character* c = around(5, 4);
  c->startCall(people::player, player->transform().position() + engine::Vec3(1, 0, 0));
  arrive(c);
  // 31 s would end the longest ordinary stay, so a state still at Call shows that the time no
  // longer runs out.
  seconds(31);
  EXPECT_EQ(c->state, st::Call);
  player->transform().setPosition(scene::kGate + engine::Vec3(-3, 0, 0));
  world->step();
  EXPECT_NEAR(c->getDot(people::player), c->getDistance(people::player), 0.01f);
}

}  // namespace
