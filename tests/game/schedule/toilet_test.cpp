// The toilets: the girls' stalls, the men's places and the wetting accident.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/director/main2.h"
#include "game/world/point.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using st = Character::st;

// Both stalls start free, the men's places unowned and the game at speed 1. girl() and boy() then
// send a person into the matching state, and the tests report arrivals by hand, so the order of
// the arrivals and not the walking decides who gets which place.
class Toilets : public test::RoutineWorld {
 protected:
  void makeWorld() override {
    // A fatal failure in the base returns from the base's function alone, so the macro is what
    // stops this one before it touches a world that was not built.
    ASSERT_NO_FATAL_FAILURE(RoutineWorld::makeWorld());
    Main::speed4 = 1;
    director.Toilet01Pos = world->find("/School/Toilet/Toilet01");
    director.Toilet02Pos = world->find("/School/Toilet/Toilet02");
    // The stall fields hold the number of the person inside, such as 10, or -1 for a free stall.
    director.Toilet01 = director.Toilet02 = -1;
    spots = world->find("/Main2")->getComponent<Main2>();
    ASSERT_TRUE(spots);
    // One owner per place under the same index as mensToilets, which lets the tests write and read
    // mensToiletsOwn[j] directly; -1 is nobody.
    spots->mensToiletsOwn.assign(spots->mensToilets.size(), -1);
  }
  void dropWorld() override {
    Main::speed4 = 1;
    RoutineWorld::dropWorld();
  }

  Character* girl(int no, float bladder) {
    Character* c = person(no, kind::student, world->find("School/Toilet/Toilet03")->transform().position());
    c->sex = 0;
    c->urine = bladder;
    c->goal = c->toilet03;
    giveAnimator(c);
    dispatch(c, st::actToilet);
    return c;
  }

  Character* boy(int no, float bladder) {
    Character* c = person(no, kind::student, spots->wayPoints[1]->transform().position());
    c->sex = 1;
    c->urine = bladder;
    giveAnimator(c);
    dispatch(c, st::mensToilet);
    return c;
  }

  // The men's place the boy is walking to (his walk ends at its spread round the place, kept on the
  // walkable floor); -1 for none.
  int placeWalkedTo(const Character* c) const {
    // goalPos already contains the spread, so taking goalBias off gives back the place he chose.
    const engine::Vec3 aim = c->goalPos - c->goalBias;
    for (size_t j = 0; j < spots->mensToilets.size(); ++j) {
      const engine::Vec3 at = spots->mensToilets[j]->transform().position();
      // Heights are dropped, so a place above or below the aim still matches. An aim 0.3 off a
      // place counts as that place, one 0.5 off does not; the first match in the list wins.
      if (engine::distance(engine::Vec3(at.x, 0, at.z), engine::Vec3(aim.x, 0, aim.z)) < 0.45f)
        return static_cast<int>(j);
    }
    return -1;
  }
  // Steps until the person's need is gone (floating texts fade, so they are read at that frame).
  static void untilRelieved(const Character* c, float atMost) {
    // At 30 frames a second 12.1 s allows 363 frames. Running out of frames is no failure here, so
    // callers check urine themselves afterwards.
    for (int f = 0; f < static_cast<int>(atMost * 30) && c->urine > 0; ++f) world->step();
  }

  std::vector<std::string> floatingTexts() const {
    std::vector<std::string> texts;
    for (const auto& o : world->scene.objects())
      if (auto* p = o->getComponent<point>()) texts.push_back(p->text);
    return texts;
  }
  bool shown(const std::string& text) const {
    for (const auto& t : floatingTexts())
      if (t == text) return true;
    return false;
  }

  Main2* spots = nullptr;
};

TEST_F(Toilets, TheSceneHasTheStallsTheMensPlacesAndTheAccidentsEffect) {
  for (const char* path : {"/School/Toilet/Toilet01", "/School/Toilet/Toilet02", "School/Toilet/Toilet03"})
    EXPECT_TRUE(world->find(path)) << path;
  ASSERT_GT(spots->wayPoints.size(), 1u);
  EXPECT_TRUE(spots->wayPoints[1]) << "the men's toilet entrance";
  int seats = 0, urinals = 0;
  for (const auto& place : spots->mensToilets) {
    seats += place->name() == "wct";
    urinals += place->name() == "toilet02";
  }
  EXPECT_GT(seats, 0);
  EXPECT_GT(urinals, 0);
  EXPECT_TRUE(engine::Templates::has("Urine"));
}

TEST_F(Toilets, GirlsTakeStallOneThenTwoAndTheThirdWaits) {
  Character* first = girl(10, 85);
  Character* second = girl(11, 85);
  Character* third = girl(12, 85);
  seconds(3.1f);
  // The loop's order is the queue: 10 reports first and gets the first stall, 11 the second, and
  // 12 finds both taken.
  for (Character* c : {first, second, third}) arrive(c);
  world->step(2);
  EXPECT_EQ(director.Toilet01, 10);
  EXPECT_EQ(first->goal, director.Toilet01Pos);
  EXPECT_EQ(director.Toilet02, 11);
  EXPECT_EQ(second->goal, director.Toilet02Pos);
  EXPECT_EQ(balloon(third), "快出去!");
  seconds(5);
  EXPECT_EQ(third->state, st::actToilet);
  EXPECT_EQ(third->goal, third->toilet03);
}

TEST_F(Toilets, AGirlIsRelievedInTheStallAndLeavesForFreeTime) {
  // 84.6 tells rounding from cutting off: rounded, the floating text reads -85, cut off it would
  // read -84.
  Character* c = girl(10, 84.6f);
  seconds(3.1f);
  arrive(c);
  world->step(2);
  ASSERT_EQ(c->goal, director.Toilet01Pos);
  arrive(c);
  world->step(2);
  EXPECT_TRUE(c->isSitdown);
  EXPECT_TRUE(c->anim->getBool("SitDown"));
  EXPECT_LT(engine::distance(c->transform().position(), director.Toilet01Pos->transform().position()), 0.01f);
  untilRelieved(c, 12.1f);
  EXPECT_EQ(c->urine, 0);
  EXPECT_TRUE(shown("-85")) << "the need before the relief, as a whole number";
  EXPECT_EQ(balloon(c), "我感觉好多了");
  EXPECT_FALSE(c->anim->getBool("SitDown"));
  EXPECT_EQ(c->goal, c->toilet03);
  arrive(c);
  seconds(4.2f);
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(Toilets, AGirlWhoseNeedPassedGoesBackToFreeTime) {
  Character* c = girl(10, 85);
  // The 85 got her into the state; the 10 set now is what the state finds after its first wait, so
  // no stall is claimed.
  c->urine = 10;  // an accident on the way
  seconds(3.1f);
  EXPECT_EQ(c->state, st::freetime);
  EXPECT_EQ(director.Toilet01, -1);
}

TEST_F(Toilets, ABoyIsRelievedAtAPlaceAndHisWaitsKeepToRealTime) {
  Main::speed4 = 4;
  Character* c = boy(7, 50);
  EXPECT_EQ(balloon(c), "去男厕所。");
  world->step(8);
  const int j = placeWalkedTo(c);
  ASSERT_GE(j, 0);
  const std::string kindOfPlace = spots->mensToilets[j]->name();
  arrive(c);
  world->step(2);
  EXPECT_EQ(spots->mensToiletsOwn[j], 7);
  EXPECT_TRUE(c->wait);
  EXPECT_EQ(c->isSitdown, kindOfPlace == "wct");
  // Shortened by the speed of 4, 3 s would be 0.75 s and the need would be gone by now.
  seconds(2.5f);
  EXPECT_GT(c->urine, 49) << "3 s real even at four times the speed";
  untilRelieved(c, 0.6f);
  EXPECT_EQ(c->urine, 0);
  EXPECT_TRUE(shown("-50"));
  EXPECT_EQ(balloon(c), "好极了");
  seconds(3.6f);
  EXPECT_FALSE(c->wait);
  EXPECT_EQ(c->state, st::freetime);
}

// Whether he wants a seat is a random draw that cannot be read directly, so seeds are tried until
// a boy picks no place in eight frames while the seats are held; that boy must then go on without
// one.
TEST_F(Toilets, ABoyWhoWantsASeatWhenAllAreTakenNeverUsesAUrinal) {
  bool wantedSeat = false;
  for (uint32_t seed = 1; seed < 60 && !wantedSeat; ++seed) {
    freshWorld();
    int sitter = 20;  // every seat is held by someone sitting on it
    for (size_t j = 0; j < spots->mensToilets.size(); ++j)
      if (spots->mensToilets[j]->name() == "wct") {
        person(sitter, kind::student, spots->mensToilets[j]->transform().position());
        spots->mensToiletsOwn[j] = sitter++;
      }
    // Seeded after the set-up, so that his draws depend on the seed and not on what building the
    // world drew.
    engine::Random::seed(seed);
    Character* c = boy(7, 50);
    bool usedUrinal = false;
    for (int f = 0; f < 8; ++f) {
      world->step();
      usedUrinal = usedUrinal || placeWalkedTo(c) >= 0;
    }
    if (usedUrinal) continue;  // this draw did not want a seat
    wantedSeat = true;
    EXPECT_EQ(balloon(c), "快出去!");
    for (int f = 0; f < 30; ++f) {
      world->step();
      EXPECT_LT(placeWalkedTo(c), 0) << "frame " << f;
    }
    EXPECT_EQ(c->state, st::mensToilet);
  }
  EXPECT_TRUE(wantedSeat) << "no seed drew the wish for a seat";
}

TEST_F(Toilets, ABoyWhoSeesAGirlInTheMensToiletStopsAWhile) {
  Character* c = person(7, kind::student, spots->wayPoints[1]->transform().position());
  c->sex = 1;
  c->urine = 50;
  c->inMensToilet = true;
  giveAnimator(c);
  Character* her = person(8, kind::student, c->transform().position() + c->transform().forward() * 0.5f);
  her->sex = 0;
  her->inMensToilet = true;
  dispatch(c, st::mensToilet);
  world->step(2);
  EXPECT_TRUE(c->wait);
  EXPECT_EQ(balloon(c), "为什么？");
  // The shortest stop is 3 + 1 = 4 s, so it still holds at 3.8 s; the longest is 6 + 1 = 7 s, and
  // 3.8 + 3.3 = 7.1 s is past it.
  seconds(3.8f);
  EXPECT_TRUE(c->wait) << "3 to 6 s and 1 s more";
  seconds(3.3f);
  EXPECT_FALSE(c->wait);
}

TEST_F(Toilets, TheWettingAccidentLastsFourSecondsForThePlayerAndAboutThirtyForOthers) {
  struct Case {
    int no;
    float speed, stillHeld, over;
  };
  // stillHeld and over are seconds from the start, one just before the end and one just after. At
  // speed 5 about 30 s becomes about 10 s and not 6 s, so a part of the wait does not scale.
  const Case cases[] = {{people::player, 1, 3.8f, 4.2f}, {10, 1, 29.8f, 30.2f}, {10, 5, 9.8f, 10.2f}};
  for (const Case& k : cases) {
    freshWorld();
    Main::speed4 = k.speed;
    Character* c = person(k.no);
    c->urine = 50;
    c->emotion = 0;
    giveAnimator(c);
    const int before = c->state;
    c->startRoutine(c->statePee());
    EXPECT_EQ(balloon(c), "我发生了事故") << k.no;
    EXPECT_TRUE(c->wait);
    EXPECT_TRUE(c->anim->getBool("APPREHENDED"));
    seconds(2.1f);
    EXPECT_EQ(c->urine, 0);
    EXPECT_NE(world->find("Urine(Clone)"), nullptr);
    seconds(k.stillHeld - 2.1f);
    EXPECT_TRUE(c->wait) << k.no << " at speed " << k.speed;
    // Stops on the frame the wait ends, within a window of 0.4 s or about 12 frames, so the
    // floating text is read before it fades.
    for (int f = 0; f < static_cast<int>((k.over - k.stillHeld) * 30) && c->wait; ++f) world->step();
    EXPECT_FALSE(c->wait) << k.no << " at speed " << k.speed;
    EXPECT_FALSE(c->anim->getBool("APPREHENDED"));
    EXPECT_EQ(balloon(c), "可怕");
    EXPECT_NEAR(c->emotion, -50, 1);
    EXPECT_TRUE(shown("-50情绪"));
    EXPECT_EQ(c->state, before) << "the state is left as it was";
  }
}

}  // namespace
