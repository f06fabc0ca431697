// A traffic car worn down by hits: floating damage, smoke, then explosion and fire, and a wreck that
// is only pushed about.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/world/car.h"
#include "game/world/point.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

class CarHits : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    carObject = engine::Templates::create("Car", kAt, engine::euler(0, 90, 0)).get();
    ASSERT_TRUE(carObject);
    car = carObject->getComponent<Car>();
    ASSERT_TRUE(car);
    world->step();
    engine::Audio::clearPlays();
  }
  static constexpr Vec3 kAt{-150, 0, -100};

  int explosionSounds() const {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == main->se34 ? 1 : 0;
    return n;
  }
  // The effect of that name on the car, or null.
  engine::SceneObject* effect(const std::string& name) const {
    for (auto* child : carObject->children())
      if (child->name() == name) return child;
    return nullptr;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& o : world->scene.objects())
      if (auto* p = o->getComponent<point>()) out.push_back(p->text);
    return out;
  }

  engine::SceneObject* carObject = nullptr;
  Car* car = nullptr;
};

TEST_F(CarHits, FourBulletsSmokeThenBlowUpTheCarAndLaterHitsOnlyPushTheWreck) {
  ASSERT_TRUE(car->main);
  for (int i = 0; i < 2; ++i) car->fire(Vec3(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(car->hp, 10);
  EXPECT_FALSE(effect("Smoke(Clone)"));

  car->fire(Vec3(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(car->hp, 5);
  engine::SceneObject* smoke = effect("Smoke(Clone)");
  ASSERT_TRUE(smoke);
  EXPECT_EQ(smoke->transform().localPosition(), car->offset);
  EXPECT_FALSE(effect("Explosion(Clone)"));

  car->fire(Vec3(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(car->hp, 0);
  engine::SceneObject* blast = effect("Explosion(Clone)");
  ASSERT_TRUE(blast);
  EXPECT_EQ(blast->transform().localScale(), Vec3(5));
  EXPECT_EQ(blast->transform().localPosition(), car->offset);
  ASSERT_TRUE(effect("Eff_Fire_Fix(Clone)"));
  EXPECT_EQ(explosionSounds(), 1);
  EXPECT_EQ(texts(), std::vector<std::string>(4, "-5"));

  car->fire(Vec3(0, 0, 1), 5);
  EXPECT_FLOAT_EQ(car->hp, 0);
  EXPECT_EQ(texts().size(), 4u);
  EXPECT_EQ(explosionSounds(), 1);

  // The explosion goes after 6 s, the smoke after 20 s and the fire after 30 s; the wreck stays.
  world->step(6 * 30 + 2);
  EXPECT_FALSE(effect("Explosion(Clone)"));
  EXPECT_TRUE(effect("Smoke(Clone)"));
  world->step(14 * 30);
  EXPECT_FALSE(effect("Smoke(Clone)"));
  EXPECT_TRUE(effect("Eff_Fire_Fix(Clone)"));
  world->step(10 * 30);
  EXPECT_FALSE(effect("Eff_Fire_Fix(Clone)"));
  EXPECT_TRUE(carObject->activeInHierarchy());
}

TEST_F(CarHits, TheDamageFloatsOverTheEngineAlongTheWorldAxes) {
  car->fire(Vec3(1, 0, 0), 30);
  engine::SceneObject* shown = lastNamed("point(Clone)");
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->getComponent<point>()->text, "-30");
  // The director's floating text lands up to a tenth of a metre off the point on each axis.
  const Vec3 off = glm::abs(shown->transform().position() - (kAt + car->offset));
  EXPECT_LE(std::max({off.x, off.y, off.z}), 0.1f + 1e-4f);
  // A blast of 30 makes a wreck at once, with smoke and explosion together.
  EXPECT_TRUE(effect("Smoke(Clone)"));
  EXPECT_TRUE(effect("Explosion(Clone)"));
}

TEST_F(CarHits, EveryHitPushesAlongItAndUpByAFifthOfItsPower) {
  engine::RigidBody* rb = car->rb.get();
  ASSERT_TRUE(rb);
  rb->setKinematic(false);
  rb->setUseGravity(false);
  for (bool wreck : {false, true}) {
    SCOPED_TRACE(wreck);
    car->hp = wreck ? 0 : 20;
    rb->setVelocity(Vec3(0));
    car->fire(Vec3(1, 0, 0), 10);
    EXPECT_LT(engine::distance(rb->velocity(), Vec3(2, 2, 0) / rb->mass()), 1e-4f);
  }
}

}  // namespace
}  // namespace test
