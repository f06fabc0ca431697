// The evening and the night at home: the places by the hour and the draw, sitting and sleeping in
// rounds, the flats by number, and the people who have no home here.
#include "game/schedule/home.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/vocab/clock_time.h"
#include "game/world/one_room.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using st = Character::st;
using ObjectRef = engine::Ref<engine::SceneObject>;

class Home : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    // The scene's director is switched off here: its point list is copied to the test's own.
    director.points.clear();
    for (engine::SceneObject* root : world->scene.roots())
      if (root->name() == "Main")
        for (engine::SceneObject* holder : root->children())
          if (holder->name() == "points")
            for (engine::SceneObject* p : holder->children()) director.points.push_back(p);
    ASSERT_EQ(director.points.size(), 26u);
    Main::speed4 = kSpeed;
  }

  ObjectRef point(size_t i) { return director.points.at(i); }
  static ObjectRef flatPart(const std::string& flat, const char* part) {
    return world->find("/OneRooms/" + flat + "/" + part);
  }

  // Lets the next round begin: arrives where the walk was going and steps until a new walk is planned,
  // or a sleeper's round has passed.
  static void nextRound(Character* c) {
    arrive(c);
    for (int i = 0; i < kLongestRoundFrames && c->isGoal; ++i) world->step();
  }

  static constexpr float kSpeed = 10;                 // waits are a tenth as long
  static constexpr int kLongestRoundFrames = 30 * 4;  // 30 s of the game's, and more
};

TEST_F(Home, TheDrawAndTheHourChooseThePlace) {
  Character* c = person(0);
  giveAnimator(c);
  const ObjectRef bed = point(6), sofa = point(7), before = flatPart("OneRoomM4", "home");
  struct Case {
    const char* what;
    int draw;
    bool night, ownPlaces;
    ObjectRef expected;  // none: a point nearby
  };
  const Case cases[] = {
      {"a day draw below 200: the day place", 150, false, true, sofa},
      {"a day draw of 250: the bed", 250, false, true, bed},
      {"any draw at night: the bed", 650, true, true, bed},
      {"350: the first shared place", 350, false, true, point(1)},
      {"450: the second", 450, false, true, point(20)},
      {"550: the third", 550, false, true, point(21)},
      {"650: a point nearby", 650, false, true, {}},
      {"no own day place: the goal stays", 150, false, false, before},
      {"no own bed at night: the goal stays", 450, true, false, before},
  };
  for (const Case& k : cases) {
    c->goal = before;
    c->anim->setBool("Sleep", true);
    c->anim->setBool("SitDown", true);
    const engine::Vec3 here = c->transform().position();
    chooseHomePlace(*c, k.draw, k.night, k.ownPlaces ? bed : ObjectRef{}, k.ownPlaces ? sofa : ObjectRef{});
    EXPECT_EQ(c->goal.get(), k.expected.get()) << k.what;
    if (!k.expected) {
      EXPECT_LE(glm::distance(c->goalPos, here), 4.5f) << k.what;
    }
    // The bed keeps the sleeper lying; every other place but the day place gets it up.
    EXPECT_EQ(c->anim->getBool("Sleep"), k.night || (k.draw >= 200 && k.draw < 300)) << k.what;
    EXPECT_EQ(c->anim->getBool("SitDown"), !k.night && k.draw < 200) << k.what;
  }
}

TEST_F(Home, AtElevenAtNightThePersonLiesDownAndSleepsInRoundsUntilSix) {
  director.datetime = at(23);
  Character* c = person(1);
  giveAnimator(c);
  dispatch(c, st::home);
  ASSERT_EQ(c->goal.get(), point(13).get());
  ASSERT_NE(point(13)->name().find("bed"), std::string::npos);
  arrive(c);
  world->step();
  EXPECT_TRUE(c->anim->getBool("Sleep"));
  EXPECT_LT(glm::distance(c->transform().position(), point(13)->transform().position()), 0.01f);

  // Asleep, each round only waits: no walk is planned and the sleeper stays in bed.
  seconds(1);
  c->CacheUpdate();  // the animator's state, as the per-frame core reads it
  ASSERT_TRUE(c->isAnime("Sleep"));
  for (int i = 0; i < 30 * 12; ++i) {
    world->step();
    c->CacheUpdate();
    ASSERT_TRUE(c->isGoal) << "a walk was planned in the night";
  }
  EXPECT_LT(glm::distance(c->transform().position(), point(13)->transform().position()), 0.01f);
  EXPECT_EQ(c->state, st::home);

  // In the morning the rounds take it elsewhere again.
  director.datetime = at(6);
  for (int i = 0; i < 30 * 30 && c->isGoal; ++i) {
    world->step();
    c->CacheUpdate();
  }
  EXPECT_FALSE(c->isGoal) << "still asleep after the night";
}

TEST_F(Home, ThePersonSitsOnTheSofaAndLiesInTheBed) {
  director.datetime = at(12);
  Character* c = person(0);
  giveAnimator(c);
  dispatch(c, st::home);
  bool sat = false, lay = false, stood = false;
  for (int round = 0; round < 60 && !(sat && lay && stood); ++round) {
    world->step();
    const ObjectRef goal = c->goal;
    arrive(c);
    world->step();
    if (goal && goal->name().find("sofa") != std::string::npos) {
      sat = true;
      EXPECT_TRUE(c->anim->getBool("SitDown"));
      EXPECT_TRUE(c->isSitdown);
    } else if (goal && goal->name().find("bed") != std::string::npos) {
      lay = true;
      EXPECT_TRUE(c->anim->getBool("Sleep"));
    } else {
      stood = true;
      EXPECT_FALSE(c->anim->getBool("SitDown"));
      EXPECT_FALSE(c->anim->getBool("Sleep"));
    }
    if (goal) {
      EXPECT_LT(glm::distance(c->transform().position(), goal->transform().position()), 0.01f);
    }
    nextRound(c);
  }
  EXPECT_TRUE(sat && lay && stood) << "sofa " << sat << ", bed " << lay << ", standing " << stood;
  EXPECT_EQ(c->state, st::home);
}

TEST_F(Home, AFlatIsLookedUpByThePersonsNumber) {
  director.datetime = at(23);
  struct Case {
    int no;
    const char* flat;
  };
  Character* c = nullptr;
  for (const Case& k : {Case{4, "OneRoomM4"}, Case{5, "OneRoomL5"}, Case{6, "OneRoomR6"}, Case{7, "OneRoomM7"}}) {
    c = person(k.no);
    giveAnimator(c);
    dispatch(c, st::home2);
    EXPECT_EQ(c->goal.get(), flatPart(k.flat, "bed").get()) << k.no;
    arrive(c);
    world->step();
    EXPECT_TRUE(c->anim->getBool("Sleep")) << k.no;
  }
  // By day the flat's chair is sat on.
  director.datetime = at(12);
  c = world->person(5);
  bool sat = false;
  for (int round = 0; round < 60 && !sat; ++round) {
    world->step();
    if (c->goal.get() == flatPart("OneRoomL5", "chair").get()) {
      arrive(c);
      world->step();
      sat = c->isSitdown && c->anim->getBool("SitDown");
    }
    nextRound(c);
  }
  EXPECT_TRUE(sat);
}

TEST_F(Home, APersonWithoutItsFlatKeepsToTheSharedPlaces) {
  director.datetime = at(23);
  engine::SceneObject* flat = world->find("/OneRooms/OneRoomL5");
  flat->setActive(false);
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::home2);
  EXPECT_TRUE(engine::log::contains("#5 has no flat"));
  for (int round = 0; round < 8; ++round) {
    world->step();
    const bool shared = c->goal == point(1) || c->goal == point(20) || c->goal == point(21);
    EXPECT_TRUE(shared || !c->goal) << (c->goal ? c->goal->name() : "");
    nextRound(c);
  }
  flat->setActive(true);
  EXPECT_EQ(c->state, st::home2);
}

TEST_F(Home, PeopleWithoutAHomeHereLeaveTheWorld) {
  for (int state : {st::home, st::home2}) {
    Character* c = person(9);
    dispatch(c, state);
    world->step();
    EXPECT_TRUE(c->isExit) << st::name(state);
    dropWorld();
  }
}

TEST_F(Home, TheHolidayRoutineTakesTheBusAfterOneFrame) {
  Character* c = person(5);
  c->state = st::freetime;
  c->startRoutine(c->stateHoliday());
  EXPECT_EQ(c->state, st::freetime);
  world->step();
  EXPECT_EQ(c->state, st::busStop1);
  EXPECT_TRUE(c->newGoalTanomu);
}

}  // namespace
