// Traffic cars on the road graph: how many the setting makes, the way they choose their exits, what
// stops them, whom they run over, and the standstill of a wreck or a machine too slow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "game/director/object_names.h"
#include "game/world/bus.h"
#include "game/world/car.h"
#include "game/world/car_ai.h"
#include "tests/game/danger/damage_world.h"

namespace test {
namespace {

using engine::Vec3;

class Traffic : public DamageWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(DamageWorld::makeWorld());
    engine::SceneObject* holder = world->find("/CarAI");
    ASSERT_TRUE(holder);
    traffic = holder->getComponent<CarAI>();
    ASSERT_TRUE(traffic);
    ASSERT_EQ(traffic->pt.size(), 16u);
    main->fpsNow = 30;
    // The bus keeps out of the way unless a test brings it.
    if (main->bus0) main->bus0->greenTimer = 1e6f;
  }

  // A car as the traffic manager makes it, after its first frame.
  Car* makeCar() {
    auto made = engine::Templates::create("Car", Vec3(0), engine::kIdentity, traffic->my.get());
    removeCloneSuffix(made.get());
    world->step();
    return made ? made->getComponent<Car>() : nullptr;
  }
  Vec3 roadPoint(int p) const { return traffic->pt[p]->transform().position(); }
  // The car `back` metres before road point `to` on the road from `from`, heading there.
  void driveFrom(Car& car, int from, int to, float back) {
    const Vec3 dir = engine::normalized(roadPoint(to) - roadPoint(from));
    car.transform().setPosition(roadPoint(to) - dir * back);
    car.transform().setRotation(engine::lookRotation(dir));
    car.old = from;
    car.next = to;
    car.brake = 1;
    car.timer = 0.1f;
    car.stopFlag = false;
  }
  Vec3 ahead(const Car& car, float metres) const {
    return car.transform().position() + car.transform().forward() * metres;
  }

  CarAI* traffic = nullptr;
  static constexpr Vec3 kAway{0, -50, 0};  // out of everybody's reach
};

bool isExitOf(int from, int to) {
  for (int slot = 0; slot < road::exits; ++slot)
    if (road::graph[from * road::exits + slot] == to) return true;
  return false;
}

TEST_F(Traffic, TheCarCountSettingGivesThatManyCars) {
  for (int count : {0, 3, 5, 7, 10, 15}) {
    SCOPED_TRACE(count);
    main->env1.cars = count;
    traffic->makeCars();
    EXPECT_EQ(static_cast<int>(traffic->cars.size()), count);
    EXPECT_EQ(traffic->carMax, count);
    for (const auto& car : traffic->cars) {
      ASSERT_TRUE(car);
      EXPECT_TRUE(car->name() == "Car" || car->name() == "Car2");
      EXPECT_EQ(car->transform().parent(), &traffic->my->transform());
    }
    for (auto& car : traffic->cars) engine::destroy(car.get());
  }
}

TEST_F(Traffic, ACarStartsOnARoadPointAndDrivesOnlyAlongTheGraphWithoutTurningBack) {
  Main::speed4 = 2;
  Car* car = makeCar();
  ASSERT_TRUE(car);
  EXPECT_GE(car->speed, 8);
  EXPECT_LE(car->speed, 12);
  // Its first frame also makes its first, slow move.
  EXPECT_LT(engine::distance(car->transform().position(), roadPoint(car->old)), 0.5f);
  EXPECT_TRUE(isExitOf(car->old, car->next));
  std::vector<int> reached{car->old};
  for (int frame = 0; frame < 60 * 30 && reached.size() < 12; ++frame) {
    world->step();
    if (car->old != reached.back()) reached.push_back(car->old);
  }
  ASSERT_GE(reached.size(), 8u) << "the car got stuck";
  for (size_t i = 1; i < reached.size(); ++i) {
    EXPECT_TRUE(isExitOf(reached[i - 1], reached[i])) << reached[i - 1] << " to " << reached[i];
    if (i >= 2) {
      EXPECT_NE(reached[i], reached[i - 2]) << "turned back at " << reached[i - 1];
    }
  }
}

TEST_F(Traffic, APersonInFrontStopsTheCarTwoSecondsUnhurtAndASecondTouchDoesNotProlongIt) {
  Car* car = makeCar();
  ASSERT_TRUE(car);
  driveFrom(*car, 0, 7, 30);
  Character& walker = person(0);
  walker.type = kind::crowd;
  object(0).transform().setPosition(ahead(*car, 1.5f));
  world->step();
  EXPECT_TRUE(car->stopFlag);
  EXPECT_NEAR(car->timer, 2, 0.05f);
  EXPECT_FLOAT_EQ(walker.hp, 100);

  // A second person walking in while the car stands changes nothing.
  const float left = car->timer;
  object(1).transform().setPosition(ahead(*car, 1.5f) + Vec3(0.5f, 0, 0));
  world->step();
  EXPECT_LT(car->timer, left);

  // It comes to a standstill, stands, and drives on once the stop is over.
  object(0).transform().setPosition(Vec3(-120, 0, 60));
  object(1).transform().setPosition(Vec3(-120, 0, 66));
  world->step(25);
  const Vec3 standing = car->transform().position();
  EXPECT_FLOAT_EQ(car->brake, 0.1f);
  world->step(10);
  EXPECT_EQ(car->transform().position(), standing);
  world->step(60);
  EXPECT_FALSE(car->stopFlag);
  EXPECT_GT(engine::distance(car->transform().position(), standing), 1);
}

TEST_F(Traffic, TheCarRunsThePlayerOverAndDrivesOnButSparesThePlayerOnADeck) {
  for (bool onDeck : {false, true}) {
    SCOPED_TRACE(onDeck);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    Car* car = makeCar();
    ASSERT_TRUE(car);
    driveFrom(*car, 0, 7, 30);
    Character& p = player();
    ready(p);
    p.isBus = onDeck;
    object(people::player).transform().setPosition(ahead(*car, 1.5f));
    world->step();
    EXPECT_FALSE(car->stopFlag);
    if (onDeck) {
      EXPECT_FLOAT_EQ(p.hp, 100);
    } else {
      EXPECT_LT(p.hp, 100);
    }
  }
}

// A car driving past the player standing by the road, its body clear of the car but its pick-up reach
// (a sensor that stands out from the body) brushing the car's side, does not hurt the player.
TEST_F(Traffic, ACarPassingClearOfThePlayersBodyDoesNotHurtIt) {
  Car* car = makeCar();
  ASSERT_TRUE(car);
  driveFrom(*car, 0, 7, 30);
  Character& p = player();
  ready(p);
  constexpr float kCarHalfWidth = 0.9f, kGap = 0.4f;
  const float aside = kCarHalfWidth + kGap + p.cc->radius();
  engine::Transform& body = object(people::player).transform();
  body.setPositionAndRotation(ahead(*car, 3) + car->transform().right() * aside, car->transform().rotation());
  for (int i = 0; i < 30; ++i) {
    world->step();
    ASSERT_FLOAT_EQ(p.hp, 100) << "frame " << i << ", the car "
                               << engine::distance(car->transform().position(), body.position()) << " m away";
  }
  EXPECT_LT(glm::dot(body.position() - car->transform().position(), car->transform().forward()), 0.0f)
      << "the car did not pass";
}

TEST_F(Traffic, AVehicleMoreThanHalfAMetreAheadStopsTheCarOneSecondAndOneBesideItDoesNot) {
  struct Case {
    const char* what;
    float ahead, aside;
    bool stops;
  } cases[] = {{"a car ahead", 3, 0, true}, {"a car beside", 0.4f, 1.5f, false}, {"a car behind", -3, 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ASSERT_NO_FATAL_FAILURE(freshWorld());
    Car* other = makeCar();
    ASSERT_TRUE(other);
    other->hp = 0;  // a wreck stands where it is put
    other->transform().setPosition(kAway);
    Car* car = makeCar();
    ASSERT_TRUE(car);
    driveFrom(*car, 0, 7, 30);
    car->speed = 0.01f;  // holds its place for the contact
    other->transform().setPosition(ahead(*car, k.ahead) + car->transform().right() * k.aside);
    world->step();
    EXPECT_EQ(car->stopFlag, k.stops);
    if (k.stops) {
      EXPECT_NEAR(car->timer, 1, 0.05f);
    }
  }
}

TEST_F(Traffic, TheBusAheadStopsTheCar) {
  Car* car = makeCar();
  ASSERT_TRUE(car);
  driveFrom(*car, 0, 7, 30);
  car->speed = 0.01f;
  ASSERT_TRUE(main->bus);
  main->bus->transform().setPosition(ahead(*car, 6));
  world->step();
  EXPECT_TRUE(car->stopFlag);
  EXPECT_NEAR(car->timer, 1, 0.05f);
}

TEST_F(Traffic, AWreckAndEveryCarOnAMachineBelowFiveFramesASecondStandStill) {
  Car* car = makeCar();
  ASSERT_TRUE(car);
  driveFrom(*car, 0, 7, 30);
  main->fpsNow = 4;
  Vec3 at = car->transform().position();
  world->step(10);
  EXPECT_EQ(car->transform().position(), at);
  main->fpsNow = 30;
  world->step(10);
  EXPECT_GT(engine::distance(car->transform().position(), at), 1);

  for (int hit = 0; hit < 4; ++hit) car->fire(Vec3(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(car->hp, 0);
  at = car->transform().position();
  world->step(30);
  EXPECT_EQ(car->transform().position(), at);
  // Nor does anything stop it or run it into anyone.
  Character& p = player();
  ready(p);
  object(people::player).transform().setPosition(at);
  world->step();
  EXPECT_FLOAT_EQ(p.hp, 100);
  EXPECT_FALSE(car->stopFlag);
}

}  // namespace
}  // namespace test
