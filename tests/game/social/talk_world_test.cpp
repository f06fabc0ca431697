// Two people in the running world meet, talk and part again.
#include <gtest/gtest.h>

#include "game/scene/areas.h"
#include "tests/game/person/person_world.h"

namespace test {
namespace {

using st = Character::st;

class TalkInTheWorld : public PersonWorld {};

TEST_F(TalkInTheWorld, TwoPeopleWhoMeetTalkAndPartAgain) {
  player();
  main->loadComplete = main->loadComplete3 = true;  // the people's frames run in full
  Character* a = spawn(kind::student);
  Character* b = spawn(kind::student);
  // One frame runs before the positions and states are set, so the set-up overrides whatever that
  // frame did to the people.
  world->step();
  const engine::Vec3 at = scene::kGate + engine::Vec3(0, 0, 5);
  a->object().transform().setPosition(at);
  b->object().transform().setPosition(at + engine::Vec3(0, 0, 0.8f));
  for (Character* c : {a, b}) {
    // Stops routines already under way, which could otherwise change the state written next.
    c->stopAllRoutines();
    c->state = st::freetime;
    c->timer2 = 0;
    c->lastCommunicateNo = -1;
  }
  a->LookAtNow(b->no);
  b->LookAtNow(a->no);

  // Nothing here starts the talk directly; the people's own frames must do it within 90 steps.
  int frames = 0;
  while (!a->isCommunicate && frames++ < 90) world->step();
  ASSERT_TRUE(a->isCommunicate);
  EXPECT_TRUE(b->isCommunicate);
  EXPECT_EQ(a->talkingNo, b->no);
  EXPECT_EQ(b->talkingNo, a->no);
  EXPECT_EQ(a->state, st::talking);
  EXPECT_EQ(b->state, st::talking);

  // 21 seconds at 30 frames each, one more than the talkTimer of 20. The cool-down of at least 40
  // is then still running.
  world->step(21 * 30);
  for (Character* c : {a, b}) {
    EXPECT_FALSE(c->isCommunicate) << c->no;
    EXPECT_EQ(c->talkingNo, -1) << c->no;
    EXPECT_EQ(c->state, st::freetime) << c->no;
    EXPECT_EQ(c->stackPoint, 0) << c->no;
    EXPECT_GT(c->timer2, 0) << c->no << ": not at once again";
  }
}

}  // namespace
}  // namespace test
