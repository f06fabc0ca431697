// Waiting for the bus: the walk to the right stop, the stop's facing and the last balloon; the person
// then stays in its state, for the bus to take it.
#include <gtest/gtest.h>

#include "game/director/main2.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;

class BusStop : public test::RoutineWorld {};

TEST_F(BusStop, WalksToItsStopFacesAsItFacesAndWaitsThere) {
  const struct {
    int state;
    size_t wayPoint;
    const char* lastBalloon;
  } cases[] = {{st::busStop1, 29, "去海边"}, {st::busStop2, 30, ""}};
  const auto& w = world->find("/Main2")->getComponent<Main2>()->wayPoints;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.state);
    freshWorld();
    const engine::SceneObject& stop = *w.at(k.wayPoint);
    Character* c = person(5, kind::student, stop.transform().position() + Vec3(4, 0, 2));
    c->transform().setRotation(engine::euler(0, 70, 0));
    dispatch(c, k.state);
    world->step();
    EXPECT_EQ(balloon(c), "去公交车站");
    EXPECT_GE(c->speed, 2);
    EXPECT_LE(c->speed, 3);
    arrive(c);
    world->step(3);
    // The walk ends beside the stop, within the spread, at the stop's height.
    const Vec3 aside = c->transform().position() - stop.transform().position();
    EXPECT_LE(std::hypot(aside.x, aside.z), 1.5f);
    EXPECT_FLOAT_EQ(aside.y, 0);
    EXPECT_EQ(c->transform().rotation(), stop.transform().rotation());
    EXPECT_EQ(balloon(c), k.lastBalloon);
    EXPECT_EQ(c->state, k.state);
    EXPECT_FALSE(c->routine.running());
    EXPECT_FALSE(c->newGoalTanomu);
  }
}

TEST_F(BusStop, ABalloonInEnglishWhenTheGameIsInEnglish) {
  Main::English = true;
  const engine::SceneObject& stop = *world->find("/Main2")->getComponent<Main2>()->wayPoints.at(29);
  Character* c = person(5, kind::student, stop.transform().position() + Vec3(3, 0, 0));
  dispatch(c, st::busStop1);
  world->step();
  EXPECT_EQ(balloon(c), "I'll go to\nbus stop.");
  arrive(c);
  world->step(3);
  EXPECT_EQ(balloon(c), "I'll go to\nsea.");
}

}  // namespace
