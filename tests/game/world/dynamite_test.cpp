// The detonator sets off every stick the player has taken, wherever the stick is now.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// Each test marks sticks as taken in dynamiteState, puts them at known points, calls
// DynamiteExplore() and reads what it left behind: recorded sounds, effect objects found by name,
// and the state of Main and the people. The fixture stands the player at kPlayerSpot, so a stick's
// distance from that point decides whether the blast reaches the player. The player's health is
// set so high that a game over has to come from being in reach and not from dying.
class Dynamite : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::EffectsWorld::makeWorld());
    ASSERT_EQ(main->dynamites.size(), 5u);
    p->hp = p->hpMax = 100000;  // the hit alone never kills here
    standAt(people::player, kPlayerSpot);
    // Cleared last, so that explosionSounds() counts only what the test itself sets off.
    engine::Audio::clearPlays();
  }
  static constexpr Vec3 kPlayerSpot{-80, 0, -10};

  void standAt(int n, const Vec3& at) { Main::ch[n]->transform().setPosition(at); }
  // Stick i taken and lying at the point.
  void take(int i, const Vec3& at) {
    main->dynamiteState[i] = true;
    // Detached before it is placed, so that no parent can carry the stick away from the point.
    main->dynamites[i]->transform().setParent(nullptr, true);
    main->dynamites[i]->transform().setPosition(at);
  }
  int explosionSounds() const {
    int n = 0;
    for (const auto& play : engine::Audio::plays()) n += play.clip == main->se34 ? 1 : 0;
    return n;
  }
};

TEST_F(Dynamite, WithNoStickTakenNothingHappens) {
  // The stick lies at the player's feet, so a blast would end the game; only its unset
  // dynamiteState holds it back.
  main->dynamites[0]->transform().setPosition(kPlayerSpot);
  main->DynamiteExplore();
  EXPECT_EQ(explosionSounds(), 0);
  EXPECT_EQ(countNamed("Smoke(Clone)"), 0);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 0);
  EXPECT_FALSE(Main::isGameOver);
}

TEST_F(Dynamite, TakenSticksGoOffTogetherWithOneSoundAndAgainOnTheNextDetonation) {
  take(1, Vec3(-100, 0, 10));
  take(3, Vec3(-110, 0, 10));
  main->DynamiteExplore();
  EXPECT_EQ(explosionSounds(), 1);
  EXPECT_EQ(countNamed("Smoke(Clone)"), 2);
  ASSERT_EQ(countNamed("Explosion(Clone)"), 2);
  EXPECT_EQ(lastNamed("Explosion(Clone)")->transform().localScale(), Vec3(4));
  // lastNamed() gives the last match in scene order, so this also shows that stick 3 goes off
  // after stick 1.
  EXPECT_EQ(lastNamed("Explosion(Clone)")->transform().position(), Vec3(-110, 0, 10));
  EXPECT_FALSE(Main::isGameOver);  // the player stands far away
  // Six seconds at 30 frames each, and two frames to spare, after which both kinds of effect are
  // gone.
  world->step(6 * 30 + 2);
  EXPECT_EQ(countNamed("Smoke(Clone)") + countNamed("Explosion(Clone)"), 0);

  main->DynamiteExplore();  // the sticks stay and stay marked
  // The recorded sounds were not cleared, so this is one for each detonation, while the two
  // explosions below are all new.
  EXPECT_EQ(explosionSounds(), 2);
  EXPECT_EQ(countNamed("Explosion(Clone)"), 2);
  EXPECT_TRUE(main->dynamites[1] && main->dynamiteState[1]);
}

TEST_F(Dynamite, ThePlayerInReachEndsTheGameEvenWhenTheHitDoesNotKill) {
  const struct {
    float distance;
    bool over;
  } cases[] = {{0.5f, true}, {2.5f, true}, {2.6f, false}};
  // The last two cases put the edge of the reach between 2.5 and 2.6 m.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    freshWorld();
    take(0, kPlayerSpot + Vec3(c.distance, 0, 0));
    main->DynamiteExplore();
    EXPECT_EQ(Main::isGameOver, c.over);
    EXPECT_FALSE(p->isDead);
    EXPECT_EQ(main->audioSource->clip() == main->se20 && main->audioSource->loop(), c.over);
  }
}

TEST_F(Dynamite, ThePlayerLetsGoOfTheCarriedPersonBeforeTheBlast) {
  Character* carried = spawn(kind::student);
  world->step();
  carried->hp = carried->hpMax = 100000;
  carried->object().transform().setParent(&p->object().transform(), false);
  carried->object().transform().setLocalPosition(Vec3(0, 1.2f, 0.3f));
  p->isDakko = carried->no;
  take(2, kPlayerSpot + Vec3(0, 0, 1.5f));
  main->DynamiteExplore();
  EXPECT_EQ(carried->object().transform().parent(), nullptr);
  EXPECT_FALSE(carried->isNoRagDoll);
  // The height at which the person was let go is kept, and it matches where the person is now.
  EXPECT_FLOAT_EQ(carried->dropPositionY, carried->object().transform().position().y);
  EXPECT_EQ(p->isDakko, -1);
}

TEST_F(Dynamite, ABodyInReachIsThrownUp) {
  Character* body = makePerson("f02_h_rag", kind::student);  // a body that has fallen limp
  ASSERT_TRUE(body);
  standAt(body->no, kPlayerSpot + Vec3(20, 0, 0));
  world->step();
  ASSERT_TRUE(body->playerTorso);
  body->isDead = true;
  auto* torso = body->playerTorso->getComponent<engine::RigidBody>();
  ASSERT_TRUE(torso);
  take(4, kPlayerSpot + Vec3(20, 0, 1));
  // Read before the blast, because the test is about the gain in upward speed, which has to be
  // more than 1.
  const float before = torso->velocity().y;
  main->DynamiteExplore();
  world->step();
  EXPECT_GT(torso->velocity().y, before + 1);
  EXPECT_FALSE(Main::isGameOver);
}

TEST_F(Dynamite, MissingSticksAreLoggedOnceAndTheOthersStillGoOff) {
  for (int i = 0; i < 5; ++i) main->dynamiteState[i] = true;
  main->dynamites[1] = {};
  // Slot 1 is empty and slots 3 and 4 are past the end, though all five are still marked as taken;
  // only sticks 0 and 2 can go off.
  main->dynamites.resize(3);
  for (int i : {0, 2}) main->dynamites[i]->transform().setPosition(Vec3(-120 - i, 0, 0));
  main->DynamiteExplore();
  main->DynamiteExplore();
  // Two sticks in two detonations make four clouds, but the three missing sticks give three log
  // lines and not six.
  EXPECT_EQ(countNamed("Smoke(Clone)"), 4);
  int lines = 0;
  for (const auto& e : engine::log::entries()) lines += e.text.find("DynamiteExplore") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 3);
}

}  // namespace
