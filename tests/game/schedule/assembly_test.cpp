// The all-school assembly: everybody to its place in the gym, the principal's ceremony, and the
// dismissal into free time.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/schedule/routine_world.h"

namespace {

using test::RoutineWorld;
using st = Character::st;
using engine::Vec3;

class Assembly : public RoutineWorld {
 protected:
  static Vec3 placeOf(const char* name) { return world->find(std::string("WayPoint/") + name)->transform().position(); }
  // Both vectors are passed by value, so clearing the heights leaves the caller's positions alone.
  static float flatDistance(Vec3 a, Vec3 b) {
    a.y = b.y = 0;
    return glm::distance(a, b);
  }
};

TEST_F(Assembly, EachKindWalksToItsPlaceAndTheClerkAndTownspeopleHaveFreeTime) {
  struct Case {
    int no, type;
    const char* origin;
    Vec3 offset;
  };
  // The student offsets fit eight seats to a class: number 47 is 5 * 8 + 7, which gives 7 * -1.5 =
  // -10.5 in x and 5 * 1.2 = 6 in z. The staff at Gym2 stand half a metre apart along z, from the
  // nurse at 3 to the second teacher at 4.5.
  const Case cases[] = {
      {0, kind::student, "Gym1", Vec3(0)},
      {9, kind::student, "Gym1", Vec3(-1.5f, 0, 1.2f)},  // class 2, seat 1
      {47, kind::student, "Gym1", Vec3(-10.5f, 0, 6)},
      {people::lecturer, kind::lecturer, "Gym2", Vec3(0, 0, 3.5f)},
      {48, kind::classTeacher, "Gym2", Vec3(0, 0, 4)},
      {49, kind::classTeacher, "Gym2", Vec3(0, 0, 4.5f)},
      {people::nurse, kind::nurse, "Gym2", Vec3(0, 0, 3)},
      {people::principal, kind::principal, "Gym0", Vec3(0)},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character* c = person(k.no, k.type);
    dispatch(c, st::allSchoolMeetings);
    SCOPED_TRACE("person " + std::to_string(k.no));
    EXPECT_EQ(c->state, st::allSchoolMeetings);
    EXPECT_LT(flatDistance(c->goalPos, placeOf(k.origin) + k.offset), 0.05f);
    // The principal walks to the waypoint object itself at a fixed speed, and the class teachers
    // have a fixed speed too. For the others a range is checked instead of one value.
    if (k.type == kind::principal) {
      EXPECT_EQ(c->goal.get(), world->find("WayPoint/Gym0"));
      EXPECT_EQ(c->speed, 1);
    } else if (k.type == kind::classTeacher) {
      EXPECT_EQ(c->speed, 2.5f);
    } else {
      EXPECT_GE(c->speed, 1.5f);
      EXPECT_LE(c->speed, 2.5f);
    }
  }
  // Free time may send the townspeople on at once (the shop staff to the cafe).
  for (int type : {kind::clerk, kind::crowd, kind::naoko}) {
    freshWorld();
    Character* c = person(people::clerk, type);
    dispatch(c, st::allSchoolMeetings);
    EXPECT_NE(c->state, st::allSchoolMeetings) << "kind " << type;
    if (type == kind::clerk) {
      EXPECT_EQ(c->state, st::freetime);
    }
  }
}

TEST_F(Assembly, OnArrivalEachStandsOnItsSpotFacingTheWayOfItsPlace) {
  const struct {
    int no, type;
    const char* facing;
  } cases[] = {{9, kind::student, "Gym1"}, {people::nurse, kind::nurse, "Gym2"}};
  for (const auto& k : cases) {
    freshWorld();
    Character* c = person(k.no, k.type);
    dispatch(c, st::allSchoolMeetings);
    const Vec3 spot = c->goalPos;
    // The person is put 0.3 m off its spot on purpose: the check to a millimetre below then holds
    // only if the routine moves it the rest of the way.
    c->transform().setPosition(spot + Vec3(0.3f, 0, 0));  // within the path follower's reach
    c->isGoal = true;
    world->step();
    EXPECT_LT(glm::distance(c->transform().position(), spot), 1e-3f) << k.no;
    const Vec3 forward = world->find(std::string("WayPoint/") + k.facing)->transform().forward();
    // A dot product above 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(glm::dot(c->transform().forward(), forward), 0.99f) << k.no;
    // Longer than the whole ceremony, which is over after some 68 s. No principal is in this
    // world, so nothing dismisses the person.
    seconds(90);
    EXPECT_EQ(c->state, st::allSchoolMeetings) << "stands until dismissed";
  }
}

TEST_F(Assembly, AStuckWalkIsTriedAgainToTheSameSpot) {
  // The game speed shortens the wait before a new try to 5 / 5 + 1 = 2 s. The checks at 1.9 s and
  // 2.2 s lie on either side of it, and a cleared isGoal2 shows that the walk was planned again.
  Main::speed4 = 5;
  Character* c = person(9);
  dispatch(c, st::allSchoolMeetings);
  const Vec3 spot = c->goalPos;
  c->speed = 0;
  c->isGoal = false;
  c->isGoal2 = true;
  seconds(1.9f);  // 5 s / game speed 5 + 1 s
  EXPECT_TRUE(c->isGoal2);
  seconds(0.3f);
  EXPECT_FALSE(c->isGoal2);
  EXPECT_LT(flatDistance(c->goalPos, spot), 0.05f);
}

TEST_F(Assembly, ThePrincipalHoldsTheCeremonyAndDismissesEverybody) {
  Character* principal = person(people::principal, kind::principal);
  Character* master = person(people::principal - 2, kind::classTeacher);
  Character* student = person(5);
  Character* player = person(people::player);  // not at the assembly; greets all the same
  // Numbered after the principal: the principal's own dismissal stops its routine only at its next wait.
  Character* nurse = person(people::nurse, kind::nurse);
  for (Character* c : {principal, master, student, nurse}) dispatch(c, st::allSchoolMeetings);
  // Only the principal is made to arrive, and the times in the table count from here. The ceremony
  // has to start without waiting for an arrival call for the others.
  arrive(principal);
  world->step();
  EXPECT_EQ(principal->state, st::allSchoolMeetings);

  // (seconds after the arrival, what is said then)
  const struct {
    float at;
    Character* who;
    const char* says;
  } timeline[] = {
      {10.2f, master, "开始全校集会"},
      {13.2f, master, "校长有话要跟您说"},
      {16.2f, principal, "各位好!"},
      {16.2f, master, ""},
      {18.2f, student, "你好"},
      {18.2f, player, "你好"},
      {25.2f, principal, "没有精神 再来一次!！"},
      {28.2f, principal, "各位好！"},
      {29.2f, student, "你好！"},
      {34.2f, principal, "好"},
      {37.2f, student, ""},
      {40.2f, principal, "(校长的演讲)"},
      {53.2f, principal, "这就是我的演讲"},
      {56.2f, master, "全校集会到此结束"},
      {59.2f, master, "一同礼！"},
      {65.2f, master, "解散！"},
  };
  float now = 0;
  for (const auto& line : timeline) {
    // Advances by the difference to the line before, so the table must stay in ascending order.
    // Two lines with the same time, as at 16.2 s, give a step of 0 s and are checked in the same
    // frame.
    seconds(line.at - now);
    now = line.at;
    EXPECT_EQ(balloon(line.who), line.says) << "at " << line.at << " s";
    // Still held at 65.2 s, when the dismissal is called out: the state may change only after that
    // line, and by 68.3 s it must have.
    EXPECT_EQ(student->state, st::allSchoolMeetings) << "at " << line.at << " s";
  }
  seconds(68.3f - now);
  for (Character* c : {principal, master, student, nurse}) {
    EXPECT_NE(c->state, st::allSchoolMeetings) << c->no;
    // A little under 20, because the timer may already have run for a moment between the dismissal
    // and this check.
    EXPECT_GT(c->timer2, 19) << "nobody starts a conversation for 20 s: " << c->no;
  }
  EXPECT_EQ(student->state, st::freetime);
}

}  // namespace
