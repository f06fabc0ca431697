// The farm goat and its feed: it notices feed that comes near, runs to it, eats it out of a hand or
// off the ground and heals by the meal; hits end a meal at once, and a dead goat never moves again.
#include "game/world/goat.h"

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/vocab/people.h"
#include "game/world/esa.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

// The scene's own goat is led through a meal: from roaming to feedSensed when its sensor meets
// feed, on to toFeed while it runs there, then eating while the timer runs, and back to roaming
// when the feed is gone. Some tests lay feed in its way and wait for the sensor, others set
// goat->esa and the state by hand to start in the middle. stepUntil() carries most of the waiting,
// so a test names the longest time allowed and not an exact frame.
class GoatAndFeed : public EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    auto* o = world->find("/goat");
    ASSERT_TRUE(o);
    goat = o->getComponent<Goat>();
    ASSERT_TRUE(goat);
  }
  // Feed lying still on the ground (or held up) where the test says, `away` metres ahead of the goat.
  engine::Ref<engine::SceneObject> feedAhead(float away, float height = 0.1f) {
    // Measured along the way the goat faces, so the feed is ahead of it however the scene has
    // turned it.
    const Vec3 at = goat->transform().position() + goat->transform().forward() * away + Vec3(0, height, 0);
    auto feed = engine::Templates::create("feed", at);
    feed->setName("feed");
    // Kinematic, so the feed neither falls nor rolls away from the chosen height.
    feed->getComponent<engine::RigidBody>()->setKinematic(true);
    return feed;
  }
  // Checks before each step and once more after the last, so a condition that already holds costs
  // no step; 1.5 seconds allow 45 steps.
  template <class F>
  bool stepUntil(float seconds, F done) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      world->step();
    }
    return done();
  }

  Goat* goat = nullptr;
};

TEST_F(GoatAndFeed, TheSceneHasTheGoatItsSensorAndFeed) {
  auto* sensor = engine::findDeepByName(world->find("/goat"), "esaSensor");
  ASSERT_TRUE(sensor);
  ASSERT_TRUE(sensor->getComponent<esa>());
  EXPECT_EQ(sensor->getComponent<esa>()->goat.get(), goat);
  ASSERT_TRUE(world->find("/Farm"));
  ASSERT_TRUE(world->find("/feed"));
  // The name esa stands for three things here: the component on the goat's sensor, this child of
  // the feed that the sensor reacts to, and the goat's field holding the feed it is after.
  EXPECT_TRUE(world->find("/feed")->child("esa"));
  EXPECT_TRUE(engine::Templates::create("feed")->child("esa")) << "every feed item carries the sensor's mark";
  EXPECT_FLOAT_EQ(goat->hpMax, 30);
}

TEST_F(GoatAndFeed, FeedNearbyIsRunToEatenAndHealsTheGoat) {
  // Well below the full 30, so that the healing shows.
  goat->hp = 10;
  auto feed = feedAhead(2.5f);
  ASSERT_TRUE(stepUntil(1, [&] { return goat->state == Goat::toFeed; }));
  EXPECT_EQ(goat->esa, feed);
  EXPECT_FLOAT_EQ(goat->speed, 2.5f);
  ASSERT_TRUE(stepUntil(5, [&] { return goat->timer > 0; })) << "it starts eating";
  EXPECT_FALSE(feed->transform().parent());
  // The feed is held 0.2 m above the goat's feet while it eats, so that height is taken off before
  // the 0.6 m between them is measured.
  EXPECT_NEAR(engine::distance(goat->transform().position(), feed->transform().position() - Vec3(0, 0.2f, 0)), 0.6f,
              0.05f);
  world->step(4 * 30);
  EXPECT_TRUE(feed) << "a meal lasts 5 s";
  // Four of the five seconds have passed, so the meal has to end within this time.
  ASSERT_TRUE(stepUntil(1.5f, [&] { return !feed; }));
  EXPECT_FLOAT_EQ(goat->hp, 30);
  EXPECT_EQ(goat->state, Goat::roaming);
  EXPECT_FLOAT_EQ(goat->speed, 1);
}

TEST_F(GoatAndFeed, FeedInAHandIsTakenOutOfIt) {
  auto feed = feedAhead(0.4f);
  engine::SceneObject& holder = object(people::player);
  holder.transform().setPosition(feed->transform().position() + Vec3(0, 0, 1));
  feed->transform().setParent(&holder.transform(), true);
  p->holdItem = feed;
  // Any value but -1 would do, as -1 is what an empty hand is expected to show.
  p->isItemHave = 5;
  // Set by hand, so the test does not depend on the sensor; at 0.4 m the feed is already close
  // enough to eat.
  goat->esa = feed;
  goat->state = Goat::toFeed;
  ASSERT_TRUE(stepUntil(1, [&] { return goat->timer > 0; }));
  EXPECT_FALSE(p->holdItem);
  EXPECT_EQ(p->isItemHave, -1);
  EXPECT_FALSE(feed->transform().parent());
}

TEST_F(GoatAndFeed, AHitDuringTheMealEndsItAtOnce) {
  auto feed = feedAhead(0.3f);
  goat->esa = feed;
  goat->state = Goat::toFeed;
  ASSERT_TRUE(stepUntil(1, [&] { return goat->timer > 0; }));
  goat->getDamage(10, goat->transform().position());
  // Two frames instead of the five seconds of a full meal. The hit left 20 health, so 30 below can
  // only come from the meal.
  world->step(2);
  EXPECT_FALSE(feed);
  EXPECT_FLOAT_EQ(goat->hp, 30) << "it survived, and the meal healed it";
}

TEST_F(GoatAndFeed, FeedAMetreAboveOrBelowIsNeverReached) {
  // At 0.3 m ahead the feed is near enough to eat, so its height alone keeps the goat from it.
  auto feed = feedAhead(0.3f, 1.2f);
  goat->esa = feed;
  goat->state = Goat::toFeed;
  world->step(3 * 30);
  EXPECT_TRUE(feed);
  EXPECT_EQ(goat->state, Goat::toFeed);
  EXPECT_EQ(goat->timer, 0);
}

TEST_F(GoatAndFeed, TheChaseEndsWhenTheFeedIsGone) {
  auto feed = feedAhead(3);
  goat->esa = feed;
  // The step from feedSensed starts the run, which raises the speed to 2.5.
  goat->state = Goat::feedSensed;
  world->step();
  EXPECT_FLOAT_EQ(goat->speed, 2.5f);
  engine::destroy(feed.get());
  world->step(2);
  EXPECT_EQ(goat->state, Goat::roaming);
  EXPECT_FLOAT_EQ(goat->speed, 1);
}

TEST_F(GoatAndFeed, TheSensorTakesOnlyFeedAndOnlyFromARoamingGoat) {
  esa* sensor = engine::findDeepByName(world->find("/goat"), "esaSensor")->getComponent<esa>();
  // High above the farm, so the real sensor cannot meet this feed and only the direct calls below
  // count.
  auto feed = engine::Templates::create("feed", Vec3(0, 50, 0));
  auto* mark = feed->child("esa")->getComponent<engine::Collider>();
  auto other = world->scene.create("stone");
  auto* stone = other->addComponent<engine::BoxCollider>();

  // The refusals come first, while goat->esa is still empty; once the feed is accepted, an ignored
  // call could not be told from it.
  goat->state = Goat::toFeed;
  sensor->onTriggerEnter(*mark);
  EXPECT_FALSE(goat->esa);
  goat->state = Goat::roaming;
  sensor->onTriggerEnter(*stone);
  EXPECT_FALSE(goat->esa);
  sensor->onTriggerEnter(*mark);
  EXPECT_EQ(goat->esa, feed);
  EXPECT_EQ(goat->state, Goat::feedSensed);
  sensor->onTriggerExit(*mark);
  EXPECT_EQ(goat->state, Goat::feedSensed) << "leaving changes nothing";
}

TEST_F(GoatAndFeed, ItRoamsAndOnceDeadNeverMovesAgain) {
  const Vec3 start = goat->transform().position();
  // Up to 30 seconds, because a roaming goat may also stand and rest.
  ASSERT_TRUE(stepUntil(30, [&] { return engine::distance(goat->transform().position(), start) > 1; }));
  // Three hits of 10 take all 30 health.
  for (int i = 0; i < 3; ++i) goat->getDamage(10, goat->transform().position());
  EXPECT_EQ(goat->state, Goat::dead);
  const Vec3 at = goat->transform().position();
  world->step(10 * 30);
  EXPECT_EQ(goat->transform().position(), at);
  auto feed = feedAhead(1);
  world->step(30);
  EXPECT_FALSE(goat->esa) << "a dead goat senses no feed";
}

}  // namespace
}  // namespace test
