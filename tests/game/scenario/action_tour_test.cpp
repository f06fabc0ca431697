// The tour of the player's situations, from the top menu, with the keys alone.
#include "tests/game/scenario/action_tour.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "tests/support/people.h"

namespace test {

std::vector<TourStop>& tourStops() {
  static std::vector<TourStop> stops;
  return stops;
}

bool addTourStop(int order, const char* name, TourStopFn run) {
  tourStops().push_back({order, name, run});
  return true;
}

void ActionTour::enterPlay() {
  start();
  world->scriptInput();
  ASSERT_TRUE(world->click("/Canvas/TopMenu/Button1"));
  ASSERT_TRUE(world->click("/Canvas/Kakunin/Button1"));
  for (int i = 0; i < 300 && !(main->loadComplete3 && !main->isTopMenu); ++i) world->step();
  ASSERT_TRUE(main->loadComplete3) << "play never became ready";
  ASSERT_FALSE(main->isTopMenu);
}

void ActionTour::standAt(engine::Vec3 at, float yawDegrees) {
  Character& p = me();
  p.transform().setPosition(at);
  p.transform().setRotation(engine::Quat(glm::radians(engine::Vec3(0, yawDegrees, 0))));
  p.wait = p.sleep = p.freeze = p.isCommunicate = false;
  world->step();
}

Character& ActionTour::personAt(int kind, engine::Vec3 at) {
  Character& c = spawnAs(*main, static_cast<int>(Main::ch.size()), kind);
  world->step();
  c.transform().setPosition(at);
  return c;
}

namespace {

class TheTour : public ActionTour {};

TEST_F(TheTour, EverySituationWorkedWithTheKeysFromTheTopMenu) {
  ASSERT_NO_FATAL_FAILURE(enterPlay());
  auto stops = tourStops();
  std::stable_sort(stops.begin(), stops.end(), [](const TourStop& a, const TourStop& b) { return a.order < b.order; });
  ASSERT_FALSE(stops.empty());
  for (const TourStop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.run(*this);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace test
