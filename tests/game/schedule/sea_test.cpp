// The day at the beach: the swimsuits by kind, sex and model, the walk back onto the beach, the lover
// visited only on the beach, and the sea chairs: taken on arrival, given up after a hundred tries,
// never walked to while every one is taken.
#include "game/schedule/sea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "game/director/main2.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using st = Character::st;

constexpr int kChairs = 10;
constexpr int kSomeoneElse = 69;

class SeaOuting : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    Main::speed4 = 7;  // the pastimes' waits, shortened
    spots = world->find("/Main2")->getComponent<Main2>();
    // The test says who holds a chair; the registry's sweep would free chairs of people not there.
    spots->setEnabled(false);
    spots->SeaChairsOwn.assign(spots->SeaChairs.size(), -1);
  }
  void dropWorld() override {
    spots->SeaChairsOwn.assign(spots->SeaChairs.size(), -1);
    spots->setEnabled(true);
    RoutineWorld::dropWorld();
  }

  Vec3 beach() const { return spots->wayPoints[sea::kBeachPoint]->transform().position(); }
  Vec3 chairAt(int i) const { return spots->SeaChairs[i]->transform().position(); }
  // Walking to that chair: the goal is the chair's place on the nav mesh.
  bool headingFor(const Character* c, int chair) const { return glm::distance(c->goalPos, chairAt(chair)) < 0.2f; }
  void takeAllChairsBut(int free) {
    for (int i = 0; i < kChairs; ++i) spots->SeaChairsOwn[i] = i == free ? -1 : kSomeoneElse;
  }

  Character* visitor(int no, int type = kind::student, Vec3 at = Vec3(-40, 0, -200)) {
    Character* c = person(no, type, at);
    giveAnimator(c);
    return c;
  }

  // Sent to the sea and walked there and on to its first spot: the main loop runs from the next frame.
  void settle(Character* c) {
    dispatch(c, st::sea);
    for (int walk = 0; walk < 2; ++walk) {
      arrive(c);
      for (int f = 0; f < 3; ++f) world->step();
    }
  }

  // Steps `s` seconds; every walk planned arrives at once after `watch` has seen it.
  void playArriving(Character* c, float s, const std::function<void()>& watch) {
    for (int f = 0; f < static_cast<int>(s * 30); ++f) {
      world->step();
      watch();
      if (!c->isGoal && !c->isGoal2) arrive(c);
    }
  }

  Main2* spots = nullptr;
};

TEST_F(SeaOuting, SwimsuitsGoByKindSexAndModel) {
  struct Case {
    const char* who;
    int type, sex, model;
    std::set<int> suits;
  };
  const Case cases[] = {
      {"boy", kind::student, 1, 0, {1}},
      {"girl of model 1", kind::student, 0, 1, {32}},
      {"other girl", kind::student, 0, 0, {3, 32, 33, 35}},
      {"man teacher", kind::classTeacher, 1, 0, {1}},
      {"woman teacher", kind::classTeacher, 0, 1, {34}},
      {"nurse", kind::nurse, 0, 0, {34}},
      {"lecturer", kind::lecturer, 1, 0, {1}},
      {"crowd", kind::crowd, 0, 0, {-1}},
      {"police", kind::vuruzu, 1, 0, {-1}},
      {"delinquent", kind::badGirl, 0, 0, {-1}},
  };
  Character* c = visitor(5);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.who);
    c->type = k.type;
    c->sex = k.sex;
    c->model = k.model;
    std::set<int> seen;
    int school = 0;
    for (int i = 0; i < 400; ++i) {
      const int suit = sea::swimsuit(*c);
      seen.insert(suit);
      school += suit == 3;
    }
    EXPECT_EQ(seen, k.suits);
    if (k.suits.count(3)) {
      EXPECT_NEAR(school / 400.0f, 0.4f, 0.08f);
    }
  }
}

TEST_F(SeaOuting, StudentsChangeOnArrivalAndOtherKindsKeepTheirClothes) {
  struct Case {
    int type, sex, suit;
  };
  for (const Case& k : {Case{kind::student, 1, 1}, Case{kind::crowd, 1, 6}}) {
    freshWorld();
    Character* c = visitor(5, k.type, beach());
    c->sex = k.sex;
    c->cosNo = 6;
    dispatch(c, st::sea);
    EXPECT_EQ(balloon(c), "去海边");
    arrive(c);
    for (int f = 0; f < 3; ++f) world->step();
    EXPECT_EQ(c->cosNo, k.suit) << k.type;
    EXPECT_EQ(balloon(c), k.type == kind::student ? "换上泳衣" : "去海边");
  }
}

TEST_F(SeaOuting, APersonOffTheBeachWalksBackToTheBeachWayPoint) {
  takeAllChairsBut(-1);
  Character* c = visitor(5);
  settle(c);
  // Kept north of the beach line until its next choice takes it back.
  const Vec3 north(-40, 0, -150);
  c->transform().setPosition(north);
  bool back = false;
  playArriving(c, 60, [&] {
    if (back) return;
    if (c->transform().position().z <= sea::kBeachLine) c->transform().setPosition(north);
    back = glm::distance(c->goalPos, beach()) < 1.6f;  // the state's own spread of the goal
  });
  EXPECT_TRUE(back);
}

TEST_F(SeaOuting, TheLoverIsVisitedOnlyWhileOnTheBeach) {
  for (bool loverOnBeach : {false, true}) {
    SCOPED_TRACE(loverOnBeach);
    freshWorld();
    takeAllChairsBut(-1);
    Character* lover = visitor(6, kind::student, loverOnBeach ? Vec3(-45, 0, -200) : Vec3(-45, 0, -150));
    Character* c = visitor(5);
    c->lover = lover->no;
    settle(c);
    bool visited = false;
    playArriving(c, 60, [&] {
      if (c->goalNo == lover->no) {
        visited = true;
        EXPECT_EQ(balloon(c), "我没有爱上谁");
      }
    });
    EXPECT_EQ(visited, loverOnBeach);
  }
}

TEST_F(SeaOuting, WithEveryChairTakenNobodyWalksToOne) {
  takeAllChairsBut(-1);
  Character* c = visitor(5);
  settle(c);
  EXPECT_FALSE(c->seaChairFree());
  // Kept at a place on the beach far from the chairs: a walk toward one is a walk to it.
  const Vec3 place(-40, 0, -200);
  int walks = 0;
  Vec3 last = c->goalPos;
  playArriving(c, 120, [&] {
    c->transform().setPosition(place);
    if (c->goalPos == last) return;
    last = c->goalPos;
    ++walks;
    for (int i = 0; i < kChairs; ++i) EXPECT_GT(glm::distance(c->goalPos, chairAt(i)), 10) << "walked to chair " << i;
  });
  EXPECT_GT(walks, 10);
  for (int owner : spots->SeaChairsOwn) EXPECT_EQ(owner, kSomeoneElse);
}

TEST_F(SeaOuting, AFreeChairIsTakenOnArrivalByItsName) {
  struct Case {
    int chair;
    bool lounge;
  };
  for (const Case& k : {Case{2, true}, Case{8, false}}) {
    SCOPED_TRACE(k.chair);
    freshWorld();
    takeAllChairsBut(k.chair);
    ASSERT_EQ(spots->SeaChairs[k.chair]->name(), k.lounge ? "loungeChair" : "arbor_bench");
    Character* c = visitor(5, kind::student, chairAt(k.chair) + Vec3(3, 0, 3));
    c->startRoutine(c->takeSeaChair());
    for (int f = 0; f < 300 && !headingFor(c, k.chair); ++f) world->step();
    ASSERT_TRUE(headingFor(c, k.chair)) << "never set out for the free chair";
    c->transform().setPosition(chairAt(k.chair));
    c->isGoal = true;
    world->step();
    EXPECT_EQ(spots->SeaChairsOwn[k.chair], c->no);
    EXPECT_TRUE(c->isSitdown);
    EXPECT_TRUE(c->wait);
    const Vec3 at = c->transform().position();
    EXPECT_NEAR(at.y - chairAt(k.chair).y, k.lounge ? 0.29f : 0, 1e-4f);
    if (k.lounge) {
      EXPECT_GT(std::abs(c->transform().forward().y), 0.1f) << "lies tilted";
    } else {
      EXPECT_TRUE(c->anim->getBool("SitDown"));
    }
  }
}

TEST_F(SeaOuting, AChairTakenFirstByAnotherCostsATryAndAHundredTriesEndTheSearch) {
  takeAllChairsBut(4);
  Character* c = visitor(5, kind::student, chairAt(4) + Vec3(3, 0, 3));
  engine::RoutineHandle search = c->startRoutine(c->takeSeaChair());
  int frames = 0;
  for (; frames < 300 && !headingFor(c, 4); ++frames) world->step();
  ASSERT_TRUE(headingFor(c, 4));
  spots->SeaChairsOwn[4] = kSomeoneElse;  // another visitor sits down first
  for (; frames < 400 && !search.done(); ++frames) world->step();
  EXPECT_TRUE(search.done()) << "still searching";
  EXPECT_GE(frames, 100) << "one frame a try, the taken chairs drawn before the walk included";
  EXPECT_LT(frames, 110);
  EXPECT_FALSE(c->isSitdown);
  EXPECT_EQ(spots->SeaChairsOwn[4], kSomeoneElse);
}

}  // namespace
