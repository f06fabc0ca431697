// Changing at the lockers: into the costume of the activity, and back into the uniform.
#include <gtest/gtest.h>

#include "game/vocab/activities.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using Lockers = RoutineWorld;
using st = Character::st;

// Sends students to the locker and follows the change through time. A girl changes in two stages
// with costume 4 in between, for example 0, 4, 3 for swimming, while a boy goes straight to the
// activity's costume, for example 2 to 1.
TEST_F(Lockers, StudentsChangeIntoTheirActivitysCostume) {
  struct Case {
    const char* what;
    int no, sex, clubNo, taikuNo, cosNo;
    int towel, costume, state;  // towel: the costume seen halfway, -1 none
  };
  const Case cases[] = {
      {"girl to swimming", 5, 0, activity::swimming, activity::none, 0, 4, 3, st::toSwimmingClub},
      {"boy to swimming in his jersey", 6, 1, activity::swimming, activity::none, 2, -1, 1, st::toSwimmingClub},
      {"girl to PE karate", 5, 0, activity::none, activity::karate, 0, 4, 11, st::toKarateClub},
      {"boy to PE tennis", 6, 1, activity::none, activity::tennis, 0, -1, 2, st::toTennisClub},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.no);
    c->sex = k.sex;
    c->clubNo = k.clubNo;
    c->taikuNo = k.taikuNo;
    c->cosNo = k.cosNo;
    dispatch(c, st::gotoLocker);
    // Must hold before `arrive`: a student already dressed for the activity would have been handed
    // on by the dispatch and would have no walk to the locker to finish.
    ASSERT_EQ(c->state, st::gotoLocker) << k.what;
    arrive(c);
    // Long enough for one stage. A girl needs a second wait of 6 s before her final costume and
    // the club state can be checked.
    seconds(6.2f);
    if (k.towel >= 0) {
      EXPECT_EQ(c->cosNo, k.towel) << k.what;
      seconds(6);
    }
    EXPECT_EQ(c->cosNo, k.costume) << k.what;
    EXPECT_EQ(c->state, k.state) << k.what;
  }
}

TEST_F(Lockers, TheLockerOfABoyFollowsTheMensTable) {
  struct Case {
    int no;
    const char* locker;
  };
  // The lockers follow no simple count: 7 and 14 have neighbouring lockers, and 34 and 44 share
  // one.
  const Case cases[] = {{7, "locker2"}, {14, "locker3"}, {34, "locker7"}, {44, "locker7"}};
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.no);
    c->sex = 1;
    c->clubNo = activity::swimming;
    // Costume 2 is not the boys' swimming costume, which is 1, so he stays in the locker state and
    // the dispatch sets a walk target to compare.
    c->cosNo = 2;
    dispatch(c, st::gotoLocker);
    engine::SceneObject* locker = world->find(std::string("/SCHOOL_ALL/Menslockers/") + k.locker);
    const engine::Vec3 front = locker->transform().position() + locker->transform().forward() * 0.5f;
    EXPECT_LT(glm::distance(c->goalPos, front), 0.3f) << k.no;
  }
}

TEST_F(Lockers, BackIntoUniformBeforeLeaving) {
  Character* girl = person(5);
  girl->cosNo = 5;
  dispatch(girl, st::gotoLocker2);
  EXPECT_EQ(balloon(girl), "我要去我的储物柜");
  arrive(girl);
  seconds(6.2f);
  EXPECT_EQ(girl->cosNo, 4);
  seconds(6);
  // The uniform has to be on before `gotoGate2` follows, because that state sends a student out of
  // uniform back to the locker.
  EXPECT_TRUE(girl->isUniform(5));
  EXPECT_EQ(girl->state, st::gotoGate2);
}

TEST_F(Lockers, WhoHasNothingToChangeIntoDoesNotLoopAtTheLocker) {
  struct Case {
    const char* what;
    int clubNo, taikuNo, cosNo, state;
  };
  const Case cases[] = {
      {"tea ceremony in uniform", activity::none, activity::teaCeremony, 0, st::sadouClub},
      {"no club and no PE", activity::none, activity::none, 5, st::freetime},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(5);
    c->clubNo = k.clubNo;
    c->taikuNo = k.taikuNo;
    c->cosNo = k.cosNo;
    dispatch(c, st::gotoLocker);
    // One frame is needed: straight after the dispatch the state may still be `gotoLocker`, and
    // the routine moves on from there.
    world->step();
    EXPECT_EQ(c->state, k.state) << k.what;
  }
}

}  // namespace
