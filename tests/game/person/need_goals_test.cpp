/*
 * Tests needsToGoals(), which turns bladder, hunger, stamina and pain into a new state, a speech
 * balloon or a meal. The tests set the needs of person 3 by hand, call the method once per case
 * and read the state and the balloon. Cases share that one person, so whatever an earlier case
 * left behind has to be overwritten or cleared before the next call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/vocab/clock_time.h"
#include "tests/game/person/stage_world.h"

namespace test {
namespace {

using st = Character::st;

class NeedGoals : public StageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    Main::startStudy.assign(7, false);
    for (int n = 0; n < 6; ++n) person(n).distCamera = 50;  // no complaints unless a test asks
  }
};

// The limit is 80: a bladder of 79.9 leaves the state alone, 80 starts the trip. Asking the
// teacher takes both the way to the classroom and a lesson that has begun; with either one missing
// the ordinary line is spoken.
TEST_F(NeedGoals, ToiletByBladderSexKindAndLesson) {
  struct Case {
    const char* what;
    int sex, kind, state;
    float bladder;
    bool lessonBegun;
    int goesTo;
    const char* says;
  } cases[] = {
      {"just below", 0, kind::student, st::freetime, 79.9f, false, st::freetime, ""},
      {"girl", 0, kind::student, st::freetime, 80, false, st::actToilet, "去厕所吧"},
      {"girl in the lesson", 0, kind::student, st::gotoClassRoom, 80, true, st::actToilet, "老师\n我去\n一下厕所"},
      {"girl before the lesson", 0, kind::student, st::gotoClassRoom, 80, false, st::actToilet, "去厕所吧"},
      {"nurse", 0, kind::nurse, st::freetime, 80, false, st::actToilet, "去厕所吧"},
      // The men's toilet announces itself as soon as it starts.
      {"boy", 1, kind::student, st::freetime, 80, false, st::mensToilet, "去男厕所。"},
      {"Divaz boy", 1, kind::divaz, st::freetime, 80, false, st::mensToilet, "去男厕所。"},
      {"Naoko never looks for one", 0, kind::naoko, st::freetime, 99, false, st::freetime, ""},
      {"already there", 0, kind::student, st::actToilet, 90, false, st::actToilet, ""},
      {"fleeing", 0, kind::student, st::escape2, 90, false, st::escape2, ""},
  };
  Character& c = person(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Clears the line spoken in the previous row, which would otherwise fail the rows that expect
    // silence.
    c.showTalkText("");
    c.sex = k.sex, c.type = k.kind, c.state = k.state, c.urine = k.bladder;
    Main::startStudy.assign(7, k.lessonBegun);
    const bool ends = c.needsToGoals();
    EXPECT_EQ(c.state, k.goesTo);
    // The return value tells whether the person was sent somewhere new. Someone already in
    // actToilet with a bladder of 90 gets false and keeps the state.
    EXPECT_EQ(ends, k.goesTo != k.state);
    EXPECT_EQ(balloon(3), k.says);
    // Only a trip that starts in this row has to set the goal; a person already on the way keeps
    // whatever goal it had.
    if (k.goesTo == st::actToilet && k.state != st::actToilet) {
      EXPECT_EQ(c.goal.get(), c.toilet03.get());
    }
  }
}

TEST_F(NeedGoals, AccidentAtAFullBladder) {
  Character& c = person(3);
  // This kind does not set out for a toilet even at 99, so a true result below cannot come from an
  // ordinary trip.
  c.sex = 0, c.type = kind::naoko, c.urine = 100;
  c.wait = true;  // waiting holds it in
  EXPECT_FALSE(c.needsToGoals());
  c.wait = false;
  // Fleeing holds the accident back just as waiting does, even with wait cleared.
  c.state = st::escape;
  EXPECT_FALSE(c.needsToGoals());
  c.state = st::freetime;
  EXPECT_TRUE(c.needsToGoals());
  EXPECT_TRUE(c.wait);  // the accident routine has begun
  EXPECT_EQ(balloon(3), "我发生了事故");
}

// The limits are strict for the needs and inclusive for the distance: hunger 76 complains and 75
// does not, stamina 14 does and 15 does not, and the camera may be 15 away but not 15.1. A bladder
// of 76 is enough for a complaint yet below the 80 that starts a trip. When everything is wrong at
// once, pain speaks first.
TEST_F(NeedGoals, ComplaintsNearTheCamera) {
  struct Case {
    const char* what;
    float camera, hunger, stamina, bladder;
    int pain;
    const char* says;
  } cases[] = {
      {"hungry", 15, 76, 50, 0, 0, "好饿啊"},     {"tired", 15, 0, 14, 0, 0, "好累"},
      {"bursting", 15, 0, 50, 76, 0, "想去厕所"}, {"pain first", 15, 76, 14, 76, 1, "好痛"},
      {"too far", 15.1f, 76, 14, 76, 1, ""},      {"content", 5, 75, 15, 75, 0, ""},
  };
  Character& c = person(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.showTalkText("");
    c.sex = 0, c.distCamera = k.camera, c.hungry = k.hunger, c.power = k.stamina, c.urine = k.bladder;
    c.isBarabara = k.pain;
    c.emotion = 0;
    c.needsToGoals();
    EXPECT_EQ(balloon(3), k.says);
    // Pain alone lowers the mood here, and only within the camera range; hunger, tiredness and a
    // full bladder leave it at 0.
    EXPECT_EQ(c.emotion<0, k.pain> 0 && k.camera <= 15);
  }
}

TEST_F(NeedGoals, FoodByMoneyTimeAndWhatIsInHand) {
  Character& c = person(3);
  c.hungry = 90;
  // Too little money to set out for food, so hunger of 90 changes nothing; the 500 set further
  // down is enough.
  c.money = 119;
  EXPECT_FALSE(c.needsToGoals());
  EXPECT_EQ(c.state, st::freetime);

  // Food in the hand is eaten at once, and the frame goes on.
  c.money = 500;
  auto food = world->scene.create("Cake");  // no drink: the bladder stays as it was
  c.holdItem = food;
  EXPECT_FALSE(c.needsToGoals());
  world->step(35);  // the bite comes a second later
  EXPECT_NEAR(c.hungry, 40, 1);
  EXPECT_EQ(c.state, st::freetime);
  // The hand has to be empty and the hunger back at 90, since the bite took it down to about 40;
  // otherwise the choice of a place to eat would not be reached.
  c.holdItem = {};
  c.hungry = 90;

  // After 18:00 about half go to the town shop and the rest to the cafe.
  main->datetime = at(19, 26) + 40;
  // A fixed seed makes the 200 draws repeatable. The lower bounds of 70 leave wide room around an
  // even split of 100 each.
  engine::Random::seed(7);
  int shop = 0, cafe = 0;
  for (int i = 0; i < 200; ++i) {
    // Put back before each call, so that every round decides afresh instead of starting from the
    // place chosen last.
    c.state = st::freetime;
    c.needsToGoals();
    if (c.state == st::gotoShop2) ++shop;
    if (c.state == st::cafe) {
      ++cafe;
      EXPECT_EQ(c.cafeType, -1);
    }
  }
  EXPECT_EQ(shop + cafe, 200);
  EXPECT_GT(shop, 70);
  EXPECT_GT(cafe, 70);

  // Before 18:00 with no school clerk, everyone goes to the cafe.
  main->datetime = at(11, 6) + 40;
  Main::shopperNo = -1;
  for (int i = 0; i < 20; ++i) {
    c.state = st::freetime;
    c.needsToGoals();
    EXPECT_EQ(c.state, st::cafe);
  }
}

}  // namespace
}  // namespace test
