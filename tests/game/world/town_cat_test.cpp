// The town cat: it follows the player who passes within its band near home and sits down close by,
// runs when far and walks when near, re-aims at a player who moves, and potters otherwise; it
// freezes while the game is paused.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/person/nav_snap.h"
#include "game/vocab/people.h"
#include "game/world/cat.h"
#include "tests/game/world/effects_world.h"

namespace test {
namespace {

using engine::Vec3;

// Checks how the town cat chooses a player to follow, how it moves there, and that a pause holds
// it still. Each behaviour test places the player first and calls makeCat afterwards, because the
// cat takes its first decision during the steps inside that helper. The tests then step the world
// and read the cat's goal, its arrival flag and its animator's parameters. The fixture's own setup
// supplies the home position and the player object that they measure from.
class TownCat : public EffectsWorld {
 protected:
  void makeWorld() override {
    // A fatal failure in the base setup only leaves that function, so the wrapper is needed to
    // stop here before the world is used.
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    main->isTopMenu = false;
    home = world->find("/WayPoint/home")->transform().position();
    playerObject = &object(people::player);
  }
  // A cat of the test's own at `at`, its first decision taken with the player where the test put it.
  cat* makeCat(const Vec3& at) {
    // The scene's own cat is switched off so that only the test's cat is about.
    world->find("/cat")->setActive(false);
    auto o = world->scene.create("cat", at);
    // A bare controller with one state is enough: the tests read the Walk and Run parameters, not
    // a pose.
    auto controller = std::make_shared<engine::AnimatorController>("testCat");
    controller->addParameter("Walk", engine::ParameterType::Bool);
    controller->addParameter("Run", engine::ParameterType::Bool);
    controller->addParameter("Cry", engine::ParameterType::Trigger);
    controller->addState(0, "idle");
    o->addComponent<engine::Animator>()->setController(controller);
    o->addComponent<engine::NavAgent>()->setEnabled(false);
    o->addComponent<engine::AudioSource>();
    // The cat goes on last, when the animator, agent and audio source it works with are already on
    // the object.
    cat* c = o->addComponent<cat>();
    world->step(2);
    return c;
  }
  float toPlayer(const cat& c) const {
    return engine::distance(c.transform().position(), playerObject->transform().position());
  }
  template <class F>
  bool stepUntil(float seconds, F done) {
    // Time is counted at 30 steps a second, so 15 seconds allow 450 steps. The condition is tested
    // before each step, and once more after the last.
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      world->step();
    }
    return done();
  }

  Vec3 home{0};
  engine::SceneObject* playerObject = nullptr;
};

TEST_F(TownCat, TheSceneCatLivesAtThePlayersHome) {
  auto* o = world->find("/cat");
  ASSERT_TRUE(o);
  cat* c = o->getComponent<cat>();
  ASSERT_TRUE(c);
  ASSERT_TRUE(world->find("/cat/cu_cat_mesh"));
  EXPECT_EQ(c->mesh.get(), world->find("/cat/cu_cat_mesh")->getComponent<engine::render::MeshRenderer>());
  EXPECT_TRUE(c->anim);
  EXPECT_TRUE(c->agent);
  EXPECT_TRUE(c->audioSource);
  EXPECT_EQ(c->homePos, home);
  EXPECT_LT(engine::distance(o->transform().position(), home), 5);
}

TEST_F(TownCat, ItFollowsOnlyAPlayerWithinItsBandNearHome) {
  struct Case {
    const char* name;
    Vec3 catFromHome;
    float playerAway;
    bool follows;
  };
  // The band runs from 4 to 25 m. Each refused row breaks one condition only: 3.9 is just too
  // near, 25.1 just too far, and 41 m from home is too far out although the player is 10 m away.
  const Case cases[] = {
      {"player 10 m away", {-2, 0, 0}, 10, true},
      {"player 4 m away", {-2, 0, 0}, 3.9f, false},
      {"player 25 m away", {-2, 0, 0}, 25.1f, false},
      {"cat 40 m from home", {-41, 0, 0}, 10, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each row gets its own world, so no cat or goal is carried over from the row before.
    freshWorld();
    const Vec3 at = home + k.catFromHome;
    playerObject->transform().setPosition(at + Vec3(0, 0, k.playerAway));
    cat* c = makeCat(at);
    // The comparison gives a bool, which must match the row in both directions: a goal where none
    // is due fails too.
    EXPECT_EQ(c->goal.get() == playerObject, k.follows);
    EXPECT_FALSE(c->isGoal);
  }
}

TEST_F(TownCat, AFollowingCatRunsWhenFarWalksWhenNearAndSitsByThePlayer) {
  const Vec3 at = home + Vec3(-2, 0, 0);
  playerObject->transform().setPosition(at + Vec3(0, 0, 20));
  cat* c = makeCat(at);
  ASSERT_EQ(c->goal.get(), playerObject);
  world->step(2);  // on the first corner, then off
  EXPECT_TRUE(c->anim->getBool("Run"));
  bool walked = false;
  // The condition runs on every frame, so it also notes whether Walk was ever set, even if the
  // flag is off again on arrival.
  ASSERT_TRUE(stepUntil(15, [&] {
    walked = walked || c->anim->getBool("Walk");
    return c->isGoal;
  }));
  EXPECT_TRUE(walked) << "it slows down near the spot";
  // The cat stops beside the player, neither on top of it nor far off.
  EXPECT_GE(toPlayer(*c), 0.7f);
  EXPECT_LE(toPlayer(*c), 3.2f);
}

TEST_F(TownCat, ItReAimsAtAPlayerWhoMovesOff) {
  const Vec3 at = home + Vec3(-2, 0, 0);
  playerObject->transform().setPosition(at + Vec3(0, 0, 20));
  cat* c = makeCat(at);
  ASSERT_EQ(c->goal.get(), playerObject);
  playerObject->transform().translate(Vec3(-6, 0, 0));
  // The expected spot uses the offset the cat already holds, put on the navigation mesh. It is
  // worked out once, as the player stands still after this move.
  const Vec3 spot = nav_snap::onNavMesh(playerObject->transform().position() + c->goalBias);
  // Half a metre is small against the 6 m the player moved, so the old goal does not pass for the
  // new one.
  ASSERT_TRUE(stepUntil(3.2f, [&] { return engine::distance(c->goalPos, spot) < 0.5f; }));
}

TEST_F(TownCat, ItFreezesWhileTheGameIsPaused) {
  const Vec3 at = home + Vec3(-2, 0, 0);
  playerObject->transform().setPosition(at + Vec3(0, 0, 15));
  cat* c = makeCat(at);
  // The cat must still be on its way, or standing still during the pause would prove nothing.
  ASSERT_FALSE(c->isGoal);
  Main::pause = true;
  const Vec3 before = c->transform().position();
  world->step(30);
  EXPECT_EQ(c->transform().position(), before);
  Main::pause = false;
  // Moving again after the pause shows that the pause, and not a lost goal, held the cat.
  world->step(5);
  EXPECT_NE(c->transform().position(), before);
}

}  // namespace
}  // namespace test
