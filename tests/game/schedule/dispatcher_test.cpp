// Every switch of activity goes through newGoal and the dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/schedule/state_routines.h"
#include "game/vocab/activities.h"
#include "game/world/chair.h"
#include "game/world/trump.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

// Nothing in the dispatcher writes this speed, so it shows whether a dispatch got that far.
constexpr float kUntouched = -5;

class Dispatcher : public ScheduleWorld {};

TEST_F(Dispatcher, NewGoalLeavesTheDeadTheGoneAndThePlayerWithoutAutoPlayAlone) {
  struct Case {
    const char* who;
    bool dead, gone, player, autoPlay;
    bool dispatched;
  };
  const Case cases[] = {
      {"dead", true, false, false, false, false},         {"gone", false, true, false, false, false},
      {"player", false, false, true, false, false},       {"player under auto-play", false, false, true, true, true},
      {"anybody else", false, false, false, false, true},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(5);
    c->isDead = k.dead;
    c->isExit = k.gone;
    if (k.player) c->playerNo = c->no;
    Main::Auto = k.autoPlay;
    c->speed = kUntouched;
    c->wait = true;
    dispatch(c, st::gotoGate);
    EXPECT_EQ(c->speed != kUntouched, k.dispatched) << k.who;
    EXPECT_EQ(!c->wait, k.dispatched) << k.who;
  }
}

TEST_F(Dispatcher, NewGoalEndsTheConversationAndTheOldRoutines) {
  Character* a = person(5);
  Character* b = person(6);
  a->isCommunicate = b->isCommunicate = true;
  a->talkingNo = 6;
  b->talkingNo = 5;
  const auto walk = a->startRoutine(a->gotoPos(scene::kGate + engine::Vec3(20, 0, 0)));
  ASSERT_TRUE(walk.running());

  dispatch(a, st::freetime);
  world->step();
  EXPECT_TRUE(walk.done());
  EXPECT_FALSE(a->isCommunicate);
  EXPECT_FALSE(b->isCommunicate);
  EXPECT_EQ(b->talkingNo, -1);
}

// The walking speed of each state (before the common draw of 0.9 to 1.2) and whether its goal spreads.
TEST_F(Dispatcher, EachStateWalksAtItsSpeedWithItsGoalSpread) {
  struct Case {
    int state, type;
    float slowest, fastest;
    bool spread;
  };
  const Case cases[] = {
      {st::freetime, kind::student, 0.6f, 1.4f, false},
      {st::escape, kind::student, 3.5f, 3.5f, false},
      {st::escape2, kind::student, 3.5f, 3.5f, false},
      {st::gotoAccident, kind::classTeacher, 4, 4, false},
      {st::gotoCapture, kind::classTeacher, 4, 4, true},
      {st::gotoCapture, kind::vuruzu, 1.5f, 1.5f, true},
      {st::gotoLocker, kind::student, 3.5f, 3.5f, false},
      {st::gotoLocker2, kind::student, 1, 1, false},
      {st::gotoGate, kind::student, 1, 1.8f, false},
      {st::gotoGate2, kind::classTeacher, 1, 1.8f, false},
      // The ball club's routine sets its own pace to the ground as soon as it starts.
      {st::toTennisClub, kind::classTeacher, 2, 2.2f, true},
      {st::gotoClassRoom, kind::classTeacher, 4.2f, 4.2f, false},
      {st::gotoClassRoom, kind::student, 4, 4, false},
      {st::gotoClassRoom, kind::principal, 1, 1, false},
      {st::gotoShop, kind::student, 1, 3.6f, false},
      {st::actToilet, kind::student, 2, 2, true},
      {st::FollowMe, kind::student, 2.5f, 2.5f, true},
      {st::Call, kind::student, 2.5f, 2.5f, true},
      {st::gotoShop2, kind::student, 0.7f, 1.8f, false},
      // A girl of the measurement sets her own pace to her locker as soon as her routine starts.
      {st::physicalMeasure, kind::student, 1, 2.5f, true},
      {st::mensToilet, kind::student, 3, 3, true},
      {st::library, kind::student, 1.8f, 1.8f, true},
      {st::council, kind::student, 2.5f, 2.5f, false},
      {st::sea, kind::student, 3, 3, true},
      // The bus stop's routine sets its own pace to the stop as soon as it starts.
      {st::busStop2, kind::student, 2, 3, true},
      {st::cleanSchool, kind::student, 1, 1, false},
      // The hunt stands its zombie still first, whatever walking speed the dispatcher gave.
      {st::zombie, kind::zombieMan, 0, 0, false},
      {st::toSoccerClub, kind::zombieMan, 0.7f, 0.7f, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(5, k.type);
    c->speed = kUntouched;
    // A swimmer in the gym suit: the locker routines walk to the locker instead of handing over at
    // once, which would draw the next state's speed.
    c->clubNo = activity::swimming;
    c->cosNo = 5;
    // A chaser with a culprit to chase, an attendant with a body to see to and a follower with a
    // leader: without one they hand over at once.
    if (k.state == st::gotoCapture || k.state == st::gotoAccident || k.state == st::FollowMe) person(6);
    if (k.state == st::gotoCapture) c->murderNo = 6;
    if (k.state == st::gotoAccident) c->deadNo = 6;
    if (k.state == st::FollowMe) c->goalNo = 6;
    // Without the need the toilets hand over to free time at once.
    if (k.state == st::actToilet || k.state == st::mensToilet) c->urine = 90;
    dispatch(c, k.state);
    const std::string label = std::string(st::name(k.state)) + " kind " + std::to_string(k.type);
    if (kind::isZombie(k.type) && k.state != st::zombie) {
      EXPECT_EQ(c->speed, kUntouched) << label << ": a zombie is dispatched only as a zombie";
    } else {
      EXPECT_GE(c->speed, k.slowest * 0.9f - 1e-4f) << label;
      EXPECT_LE(c->speed, k.fastest * 1.2f + 1e-4f) << label;
    }
    const float spread = glm::length(c->goalBias);
    if (k.spread) {
      EXPECT_GT(spread, 0.7f) << label;
      EXPECT_LT(spread, 1.5f * 1.8f) << label;
    } else {
      EXPECT_EQ(spread, 0) << label;
    }
  }
}

TEST_F(Dispatcher, BoysWalkFasterAndCrouchersSlower) {
  Character* c = person(5);
  // The same seed gives the same common draw, so only the person's own factors differ.
  auto speedOf = [&](int sex, bool crouch) {
    c->sex = sex;
    c->isCrouch = crouch;
    engine::Random::seed(7);
    dispatch(c, st::escape);
    return c->speed;
  };
  const float girl = speedOf(0, false);
  EXPECT_FLOAT_EQ(speedOf(1, false), girl * 1.1f);
  EXPECT_FLOAT_EQ(speedOf(0, true), girl * 0.5f);
  EXPECT_FLOAT_EQ(speedOf(1, true), girl * 1.1f * 0.5f);
}

TEST_F(Dispatcher, AVisitToAPersonInFreeTimeStopsBesideIt) {
  Character* c = person(5);
  person(6);
  c->goal = {};
  c->goalNo = 6;
  dispatch(c, st::freetime);
  EXPECT_GT(glm::length(c->goalBias), 0.3f);
}

TEST_F(Dispatcher, StatesWithoutARoutineAreLoggedAndKept) {
  struct Case {
    int state;
    int kept;
    const char* line;
  };
  const Case cases[] = {
      {st::talking, st::talking, "#5 statetalking clubNo=3type=0 no=5"},
      {st::idle, st::idle, "#5 stateidle clubNo=3type=0 no=5"},
      {77, 77, "#5 state77 clubNo=3type=0 no=5"},
      {-1, st::freetime, "state is -1 error"},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(5);
    c->clubNo = activity::game;
    dispatch(c, k.state);
    EXPECT_EQ(c->state, k.kept) << k.line;
    EXPECT_TRUE(engine::log::contains(k.line)) << k.line;
  }
}

TEST_F(Dispatcher, EveryStateTheTableOwnsHasItsRoutine) {
  Character* c = person(5);
  for (int state = 0; state < 200; ++state) {
    if (!stateHasOwnRoutine(state)) continue;
    EXPECT_TRUE(createStateRoutine(*c, state)) << st::name(state);
  }
}

TEST_F(Dispatcher, AZombieOutsideItsStatesIsTidiedButNotDispatched) {
  Character* z = person(5, kind::zombieMan);
  z->wait = true;
  z->cafeState = 2;
  z->speed = kUntouched;
  dispatch(z, st::freetime);
  EXPECT_FALSE(z->wait);
  EXPECT_EQ(z->cafeState, 0);
  EXPECT_EQ(z->speed, kUntouched);
}

TEST_F(Dispatcher, IcedStoneAndCardPlayersAreNotDispatched) {
  for (int which = 0; which < 3; ++which) {
    freshWorld();
    Character* c = person(5);
    c->isIced = which == 0;
    c->isRocked = which == 1;
    if (which == 2) {
      auto* game = world->find("/School")->addComponent<trump>();
      game->member = {2, 5, 7, 9};
      director.trumpGame = game;
      director.MiniGameMode = 1;
    }
    c->wait = true;
    dispatch(c, st::gotoGate);
    EXPECT_TRUE(c->wait) << which;
    EXPECT_EQ(c->state, st::gotoGate) << which;
    director.MiniGameMode = 0;
  }
}

TEST_F(Dispatcher, AFrozenPersonIsTidiedAtOnceAndLeavesItsRideWhenFreed) {
  Character* c = person(5);
  auto ride = world->scene.create("sled");
  c->object().transform().setParent(&ride->transform());
  c->isSki = true;
  c->cafeState = 1;
  c->freeze = true;
  c->speed = kUntouched;
  dispatch(c, st::gotoGate);
  world->step(3);
  EXPECT_EQ(c->cafeState, 0);
  EXPECT_TRUE(c->isSki);
  EXPECT_EQ(c->speed, kUntouched);

  c->freeze = false;
  world->step();
  EXPECT_FALSE(c->isSki);
  EXPECT_EQ(c->object().transform().parent(), nullptr);
  EXPECT_NE(c->speed, kUntouched);
}

TEST_F(Dispatcher, FreesCafeChairsOfPeopleNoLongerInTheCafe) {
  Character* c = person(5);
  Character* guest = person(6);
  person(7);  // has left the cafe: its cafeState is 0
  guest->cafeState = 2;
  auto seat = [&](const char* name, int holder) {
    auto o = world->scene.create(name);
    o->addComponent<chair>()->reserveNo = holder;
    director.CafeChair.push_back(o);
    return o->getComponent<chair>();
  };
  chair* mine = seat("mine", 5);
  chair* guests = seat("guests", 6);
  chair* left = seat("left", 7);
  chair* zombies = seat("zombies", 9);  // a removed zombie's slot stays empty
  Main::ch.resize(10);
  Main::chcc.resize(10);
  c->lastSittingChair = mine;

  dispatch(c, st::gotoGate);
  EXPECT_EQ(mine->reserveNo, -1);
  EXPECT_EQ(guests->reserveNo, 6);
  EXPECT_EQ(left->reserveNo, -1);
  EXPECT_EQ(zombies->reserveNo, 9);
  EXPECT_TRUE(engine::log::contains("is held by person 9, who is not there"));
}

TEST_F(Dispatcher, ShopPostsAreKeptOnlyWithTheirTicket) {
  struct Case {
    const char* held;
    bool keepsClothes, keepsBarber;
  };
  const Case cases[] = {
      {nullptr, false, false},     {"ClothTicket", true, false},    {"ClothUndoTicket", true, false},
      {"HairTicket", false, true}, {"HairUndoTicket", false, true},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(5);
    if (k.held) c->holdItem = world->scene.create(k.held);
    director.clothes = director.barber = 5;
    dispatch(c, st::gotoGate);
    EXPECT_EQ(director.clothes == 5, k.keepsClothes) << (k.held ? k.held : "nothing");
    EXPECT_EQ(director.barber == 5, k.keepsBarber) << (k.held ? k.held : "nothing");
    if (c->holdItem) engine::destroy(c->holdItem.get());
  }
}

TEST_F(Dispatcher, LetsGoOfThePitchTheStraddleThePropAndTheMarks) {
  Character* player = person(people::player);
  Character* c = person(5);
  ASSERT_TRUE(c->SmileImage && c->WarnImage);
  c->SmileImage->setEnabled(true);
  c->WarnImage->setEnabled(true);
  player->isStraddle = 5;
  c->wait = true;
  c->tempItem = world->scene.create("broom");
  director.pitcherNo = 5;
  dispatch(c, st::toBaseBallClub);
  EXPECT_EQ(director.pitcherNo, 5);
  EXPECT_EQ(player->isStraddle, -1);
  EXPECT_FALSE(c->wait);
  EXPECT_FALSE(c->SmileImage->enabled());
  EXPECT_FALSE(c->WarnImage->enabled());
  world->step();
  EXPECT_FALSE(c->tempItem);

  dispatch(c, st::gotoGate);
  EXPECT_EQ(director.pitcherNo, -1);
}

// A walk waits while its walker sits: whoever is switched away from a seat gets up, or it would sit
// there for good; a rider on a moving deck stays as it is.
TEST_F(Dispatcher, APersonSwitchedAwayFromASeatGetsUp) {
  for (const bool onDeck : {false, true}) {
    SCOPED_TRACE(onDeck ? "on a deck" : "on a chair");
    Character* c = person(5);
    if (!c->anim) giveAnimator(c);
    c->isBus = onDeck;
    c->isSitdown = true;
    c->anim->setBool("SitDown", true);
    c->anim->setBool("SitDown2", true);
    dispatch(c, st::liftStop1);
    EXPECT_EQ(c->anim->getBool("SitDown"), onDeck);
    EXPECT_EQ(c->anim->getBool("SitDown2"), onDeck);
    EXPECT_EQ(c->isSitdown, onDeck);
  }
}

TEST_F(Dispatcher, APersonOnADeckInFreeTimeRidesOn) {
  Character* c = person(5);
  c->isBus = true;
  dispatch(c, st::freetime);
  EXPECT_EQ(c->state, st::mobile);
}

}  // namespace
