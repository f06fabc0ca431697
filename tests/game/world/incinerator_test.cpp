// The school's incinerator: its doors slide open and shut on the player's command, and a fire burns
// 30 s with a check every second that burns the bags and kills the living inside 0.8 m of the centre
// without blood; the bodies left in the furnace are gone when it ends.
#include "game/world/incinerator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/text.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// Commands go in through furnace->sw and take effect when a frame is stepped; results are read
// from furnace->state, the message text and the persons' flags. The world runs 30 frames a second,
// so times are written as frame counts.
class Incinerator : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::EffectsWorld::makeWorld());
    furnace = main->incinerator.get();
    ASSERT_TRUE(furnace);
    ASSERT_TRUE(furnace->central && furnace->doorL && furnace->doorR && furnace->p1 && furnace->p2);
    centre = furnace->central->transform().position();
    // Six metres is beyond both the 0.8 m killing and the 1.7 m clearing distance, so the player
    // survives a fire unless a test moves them in.
    away = centre + Vec3(0, 0, -6);
    standAt(people::player, away);
  }

  void standAt(int n, const Vec3& at) { Main::ch[n]->transform().setPosition(at); }
  // A point `d` metres from the centre across the furnace.
  Vec3 fromCentre(float d) const { return centre + furnace->object().transform().forward() * d; }
  // Runs frames with persons 0 and 1 held where they stand.
  void holdFor(int frames, const Vec3& zero, const Vec3& one) {
    // The positions are set again before each frame, so nothing that moves a person during a step
    // can carry them bit by bit across the distance under test.
    for (int i = 0; i < frames; ++i) {
      standAt(0, zero);
      standAt(1, one);
      world->step();
    }
  }
  // Frames until the furnace's state is `state`, at most `limit`.
  int framesUntil(int state, int limit = 300) {
    // Steps before it looks, so the smallest answer is 1 even if the state already matched; -1
    // means the limit ran out. A result above 1 shows a gradual slide, exactly 1 an immediate
    // change.
    for (int i = 1; i <= limit; ++i) {
      world->step();
      if (furnace->state == state) return i;
    }
    return -1;
  }
  std::string message() const { return p->gameMessage ? p->gameMessage->text() : ""; }

  incinerator* furnace = nullptr;
  Vec3 centre{0}, away{0};
};

TEST_F(Incinerator, TheControlSpotStandsOutsideBeforeItsMouth) {
  ASSERT_GT(main->points.size(), 22u);
  ASSERT_TRUE(main->points[22]);
  const Vec3 spot = main->points[22]->transform().position();
  EXPECT_GT(engine::distance(spot, centre), 1.7f) << "whoever works it is never burnt";
  EXPECT_LT(engine::distance(spot, centre), 3.0f);
}

TEST_F(Incinerator, TheDoorsSlideOpenAndShutOnCommand) {
  const Vec3 closedR = furnace->doorR->transform().localPosition();
  // The end positions are in local space and the leaves part along z in opposite directions: a
  // right leaf at z = 1 would end at 0.3, a left one at 1.7.
  EXPECT_EQ(furnace->EndR, closedR - Vec3(0, 0, 0.7f));
  EXPECT_EQ(furnace->EndL, furnace->doorL->transform().localPosition() + Vec3(0, 0, 0.7f));
  furnace->sw = incinerator::close;
  world->step(5);
  EXPECT_EQ(furnace->state, incinerator::closed) << "closing a closed furnace does nothing";

  furnace->sw = incinerator::open;
  ASSERT_GT(framesUntil(incinerator::opened), 1);
  EXPECT_EQ(furnace->sw, incinerator::none);
  EXPECT_EQ(furnace->doorR->transform().localPosition(), furnace->EndR);
  EXPECT_EQ(furnace->doorL->transform().localPosition(), furnace->EndL);

  furnace->sw = incinerator::close;
  ASSERT_GT(framesUntil(incinerator::closed), 1);
  EXPECT_EQ(furnace->doorR->transform().localPosition(), closedR);
}

TEST_F(Incinerator, AFireKillsAt0Point7MetresWithoutBloodSparesAt0Point8AndClearsTheBodiesAtItsEnd) {
  furnace->sw = incinerator::burn;
  world->step();
  ASSERT_EQ(furnace->state, incinerator::burning);
  EXPECT_TRUE(furnace->p1->emitting() && furnace->p2->emitting());
  holdFor(1, fromCentre(0.7f), fromCentre(-0.8f));
  EXPECT_EQ(message(), "正在焚烧中: 剩余30秒");
  // After this 22 frames have run, about 0.73 s, so the first check is still to come; the 20 that
  // follow make 42 frames, 1.4 s, just past one check.
  holdFor(20, fromCentre(0.7f), fromCentre(-0.8f));
  EXPECT_FALSE(person(0).isDead) << "the first check comes a second after ignition";
  holdFor(20, fromCentre(0.7f), fromCentre(-0.8f));
  EXPECT_TRUE(person(0).isDead);
  EXPECT_FALSE(person(1).isDead);
  EXPECT_EQ(countNamed("Eff_Blood_1(Clone)") + countNamed("Blood(Clone)"), 0);
  EXPECT_FALSE(Main::isGameOver);

  world->step(30 * 28);  // 29.4 s after ignition
  EXPECT_EQ(furnace->state, incinerator::burning);
  // 42 + 840 + 40 = 922 frames, about 30.7 s, which passes the end of the fire.
  world->step(40);
  EXPECT_EQ(furnace->state, incinerator::closed);
  EXPECT_EQ(furnace->sw, incinerator::none);
  EXPECT_EQ(message(), "");
  EXPECT_FALSE(furnace->p1->emitting() || furnace->p2->emitting());
  EXPECT_TRUE(person(0).isExit);
  EXPECT_FALSE(person(1).isExit);
}

TEST_F(Incinerator, BagsInsideBurnAndBodiesUpTo1Point7MetresAreGoneWhenTheFireEnds) {
  auto bag = engine::Templates::create("items/SchoolBag", centre + Vec3(0, 0.2f, 0));
  ASSERT_TRUE(bag);
  // The owner is placed about 6.7 m off below, so the bag must burn by its own position.
  person(1).myBag = bag;  // its owner far away
  person(0).isDead = true;
  person(0).isExit = false;
  // Already dead and at 1.6 m: outside the killing distance but within the clearing one, so the
  // clearing at the end is what sets isExit.
  standAt(0, fromCentre(1.6f));
  standAt(1, away + Vec3(3, 0, 0));
  furnace->sw = incinerator::burn;
  world->step(45);
  EXPECT_FALSE(bag);
  EXPECT_FALSE(person(1).myBag);
  world->step(30 * 30);
  EXPECT_EQ(furnace->state, incinerator::closed);
  EXPECT_TRUE(person(0).isExit);
  EXPECT_FALSE(person(1).isExit);
  EXPECT_FALSE(person(1).isDead);
}

TEST_F(Incinerator, ThePlayerInsideEndsTheGameAndTheFireGoesOn) {
  Main::English = true;
  standAt(people::player, centre);
  furnace->sw = incinerator::burn;
  world->step(2);
  EXPECT_EQ(message(), "Burning: remaining 30sec");
  world->step(40);
  EXPECT_TRUE(p->isDead);
  EXPECT_TRUE(Main::isGameOver);
  bool music = false;
  for (const auto& play : engine::Audio::plays()) music |= play.clip == main->se20 && play.loop;
  EXPECT_TRUE(music);
  world->step(60);
  EXPECT_EQ(furnace->state, incinerator::burning);
}

TEST_F(Incinerator, AFireLitWithTheDoorsOpenEndsClosedInStateAndOpensAtOnce) {
  furnace->sw = incinerator::open;
  ASSERT_GT(framesUntil(incinerator::opened), 0);
  furnace->sw = incinerator::burn;
  // 31 s outlasts the fire, whose end sets the state to closed without moving the leaves. The next
  // open command therefore has no distance to cover and completes in its first frame.
  world->step(30 * 31);
  ASSERT_EQ(furnace->state, incinerator::closed);
  EXPECT_EQ(furnace->doorR->transform().localPosition(), furnace->EndR) << "the leaves stay open";
  furnace->sw = incinerator::open;
  EXPECT_EQ(framesUntil(incinerator::opened), 1);
}

TEST_F(Incinerator, WithoutItsCentreTheFireBurnsNothingAndSaysSoOnce) {
  // The fixture's centre was copied in makeWorld, so the player can still be put at the spot after
  // the reference is cleared.
  furnace->central = {};
  standAt(people::player, centre);
  furnace->sw = incinerator::burn;
  world->step(30 * 31);
  EXPECT_FALSE(p->isDead);
  EXPECT_EQ(furnace->state, incinerator::closed);
  int lines = 0;
  for (const auto& e : engine::log::entries()) lines += e.text.find("incinerator: no centre") != std::string::npos;
  // The run spans many one-second checks, so a single line shows that the message is not repeated
  // at each.
  EXPECT_EQ(lines, 1);
}

}  // namespace
