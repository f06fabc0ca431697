// Fireworks: the dropped item's countdown, the rockets of a show by its size, and the onlookers it
// holds cheering and lets go of at its end.
#include "game/world/fire_works.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/world_text.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

class FireWorksShow : public test::EffectsWorld {
 protected:
  static constexpr Vec3 kSpot{-80, 0, -10};

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::EffectsWorld::makeWorld());
    standAt(people::player, kSpot + Vec3(3, 0, 0));
  }
  void standAt(int n, const Vec3& at) { Main::ch[n]->transform().setPosition(at); }
  // A started person standing `metres` east of the spot.
  Character& onlooker(float metres) {
    Character* c = spawn(kind::student);
    world->step();
    standAt(c->no, kSpot + Vec3(metres, 0, 0));
    c->wait = false;
    return *c;
  }
  // The rockets that went up since the last count, each counted once.
  int newRockets() {
    int n = 0;
    for (const auto& o : world->scene.objects()) {
      if (o->name().rfind("Eff_FireWorks_", 0) != 0 || o->tag() == "Counted") continue;
      EXPECT_EQ(o->name().find("(Clone)"), std::string::npos);
      o->setTag("Counted");
      ++n;
    }
    return n;
  }
  // Runs the show to its end and gives the number of rockets it fired.
  int runShow(engine::RoutineHandle show, float maxSeconds = 40) {
    int rockets = newRockets();
    for (int f = 0; f < maxSeconds * 30 && !show.done(); ++f) {
      world->step();
      rockets += newRockets();
    }
    EXPECT_TRUE(show.done());
    return rockets;
  }
};

TEST_F(FireWorksShow, TwoRocketsForEachSize) {
  for (int type : {0, 1, 4}) {
    SCOPED_TRACE(type);
    freshWorld();
    auto show = main->startRoutine(main->doFireWorks(type, kSpot));
    const float started = static_cast<float>(engine::Time::secondsSinceStart());
    EXPECT_EQ(runShow(show), 2 * type);
    const float length = static_cast<float>(engine::Time::secondsSinceStart()) - started;
    EXPECT_GE(length, 2.0f * 2 * type + 3 - 0.1f);
    EXPECT_LE(length, 3.0f * 2 * type + 5 + 0.1f);
  }
}

TEST_F(FireWorksShow, OnlookersNearbyTurnCheerAndAreHeldUntilTheEnd) {
  Character& near = onlooker(10);
  Character& far = onlooker(15.5f);
  Character& dead = onlooker(5);
  dead.isDead = true;
  Character& carried = onlooker(2);
  p->isDakko = carried.no;

  auto show = main->startRoutine(main->doFireWorks(1, kSpot));
  EXPECT_TRUE(near.wait);
  EXPECT_EQ(near.fukidasi->text(), "祠堂");
  const Vec3 toSpot = glm::normalize(kSpot - near.transform().position());
  EXPECT_GT(glm::dot(near.transform().forward(), toSpot), 0.99f);
  EXPECT_FALSE(far.wait);
  EXPECT_FALSE(dead.wait);
  EXPECT_FALSE(carried.wait);
  EXPECT_NE(carried.fukidasi->text(), "祠堂");
  EXPECT_FALSE(p->wait);

  runShow(show);
  EXPECT_FALSE(near.wait);
}

// Whoever the show held is let go at its end wherever it has gone; a hold it did not set stays.
TEST_F(FireWorksShow, TheEndReleasesExactlyThoseItHeld) {
  Character& wanderer = onlooker(10);
  Character& waiting = onlooker(8);
  waiting.wait = true;  // held already, for another reason
  auto show = main->startRoutine(main->doFireWorks(2, kSpot));
  ASSERT_TRUE(wanderer.wait);
  world->step();
  standAt(wanderer.no, kSpot + Vec3(40, 0, 0));
  runShow(show);
  EXPECT_FALSE(wanderer.wait);
  EXPECT_TRUE(waiting.wait);
}

TEST_F(FireWorksShow, ADroppedFireworkGoesUpFiveSecondsLaterAndAgainWhenDroppedAgain) {
  auto item = engine::Templates::create("FireWorks", kSpot);
  ASSERT_TRUE(item);
  auto* fireWorks = item->getComponent<FireWorks>();
  ASSERT_NE(fireWorks, nullptr);
  EXPECT_EQ(fireWorks->timer, 0);
  fireWorks->type = 1;
  world->step(60);
  EXPECT_EQ(newRockets(), 0);  // never dropped

  for (int drop = 0; drop < 2; ++drop) {
    SCOPED_TRACE(drop);
    fireWorks->timer = 5;
    world->step(148);
    EXPECT_EQ(newRockets(), 0);
    world->step(3);
    EXPECT_EQ(newRockets(), 1);
    EXPECT_LE(fireWorks->timer, 0);
    EXPECT_TRUE(item);  // not used up
    world->step(300);
    EXPECT_EQ(newRockets(), 1);
  }
}

}  // namespace
