// The shared spots the player takes: toilet seats and urinals with relief, the library chairs with the
// piano stool, the council room's chairs, the sea chairs and the bench for two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/director/main2.h"
#include "game/player/action_frame.h"
#include "game/player/animator_params.h"
#include "game/player/joypad.h"
#include "game/world/point.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;
using Spots = std::vector<Main2::ObjectRef> Main2::*;
using Holders = std::vector<int> Main2::*;

// Calls Character::toiletAndSeatLine directly through touch() and compares what it changes on the
// player with the holder entries in Main2. Each list of spots is paired with a list of ints at the
// same indices: -1 marks a free spot, and the player's number is written there once the spot is
// taken. A test that uses a spot twice has to set its entry back to -1 first.
class ToiletsAndSeats : public PlayerWorld {
 protected:
  Main2& spots() { return *main->main2; }
  // The player touching the spot, A tapped or not; whether the line ended the frame.
  bool touch(engine::SceneObject* spot, bool a) {
    Character& p = *Main::personAt(people::player);  // no frame stepped in between
    // The touched object is assigned by hand, so no collision has to happen; the line sees the
    // spot as if the pick-up sensor had met it.
    p.pickupItemObj = spot;
    p.distCamera = 0;  // the camera follows the player: its sounds and floating texts are heard and seen
    // Emptied before every call, so a prompt found afterwards was written by this call.
    p.preAction1.clear();
    ActionFrame f;
    if (!a) return p.toiletAndSeatLine(f);
    return withClicks(*main, {&Main::_joypadA}, [&] { return p.toiletAndSeatLine(f); });
  }
  // The first spot of the list with that name.
  int first(Spots list, const std::string& name) {
    // The list comes in as a pointer to member, so one search serves all the spot lists. The index
    // it returns is also used in the matching holders list.
    const auto& l = spots().*list;
    // Empty references are stepped over without shifting the index, which must stay in step with
    // the holders.
    for (size_t i = 0; i < l.size(); ++i)
      if (l[i] && l[i]->name() == name) return static_cast<int>(i);
    return -1;
  }
  // Counts over the whole scene by exact name, each match adding 1, so a test has to know the
  // count before the act as well as after it.
  int puddles() {
    int n = 0;
    for (const auto& o : world->scene.objects()) n += o->name() == "Urine(Clone)";
    return n;
  }
  static std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : "(no balloon)"; }
  // Gives false both for a missing animator and for a cleared flag, so the checks that expect true
  // are guarded by a test of the animator.
  static bool animBoolOf(const Character& c, const char* name) { return c.anim && c.anim->getBool(name); }
  // Inside the class this name hides engine::distance, so the call has to be qualified or it would
  // call itself.
  static float distance(const Vec3& a, const Vec3& b) { return engine::distance(a, b); }
};

TEST_F(ToiletsAndSeats, TheSceneListsEverySpotByNameEachInThePlayersReach) {
  for (const auto& [list, name] : {std::pair<Spots, const char*>{&Main2::mensToilets, "wct"},
                                   {&Main2::mensToilets, "toilet02"},
                                   {&Main2::libChairs, "pianoChair"},
                                   {&Main2::CouncilChairs, "chair01"},
                                   {&Main2::CouncilChairs, "typingChair"},
                                   {&Main2::SeaChairs, "loungeChair"},
                                   {&Main2::SeaChairs, "Bench"}}) {
    SCOPED_TRACE(name);
    const int i = first(list, name);
    // Stops the test here, because first() gives -1 for an unknown name and that must not be used
    // as an index.
    ASSERT_GE(i, 0);
    auto* trigger = (spots().*list)[i]->getComponent<engine::Collider>();
    ASSERT_TRUE(trigger) << "the player's pick-up sensor meets the spot itself";
    EXPECT_TRUE(trigger->isTrigger());
  }
  // Holders are looked up with the spot's own index, so a shorter list would be read past its end.
  EXPECT_EQ(spots().SeaChairsOwn.size(), spots().SeaChairs.size());
}

TEST_F(ToiletsAndSeats, ATakenSpotIsNotOfferedAndTheStepGoesOn) {
  Character& p = playerInTheOpen();
  // Well above the 20 that the urinal asks for, so a refusal below can only come from the spot
  // being taken.
  p.urine = 90;
  for (const auto& [list, holders, name] :
       {std::tuple<Spots, Holders, const char*>{&Main2::mensToilets, &Main2::mensToiletsOwn, "wct"},
        {&Main2::mensToilets, &Main2::mensToiletsOwn, "toilet02"},
        {&Main2::libChairs, &Main2::libChairsOwn, "pianoChair"},
        {&Main2::CouncilChairs, &Main2::CouncilChairsOwn, "typingChair"},
        {&Main2::SeaChairs, &Main2::SeaChairsOwn, "Bench"}}) {
    SCOPED_TRACE(name);
    const int i = first(list, name);
    ASSERT_GE(i, 0);
    (spots().*holders)[i] = 7;
    // Even with A tapped the line returns false. The checks after it show that no prompt was
    // written, the holder is still 7 and the player was not seated.
    EXPECT_FALSE(touch((spots().*list)[i].get(), true));
    EXPECT_EQ(p.preAction1, "");
    EXPECT_EQ((spots().*holders)[i], 7);
    EXPECT_FALSE(p.isSitdown);
  }
  auto elsewhere = world->scene.create("wct", Vec3(-92, 0, -45));
  EXPECT_FALSE(touch(elsewhere.get(), true)) << "a spot is the listed object, not any of its name";
}

TEST_F(ToiletsAndSeats, TheToiletSeatIsAlwaysOfferedWithReliefOnlyAboveTwenty) {
  Character& p = playerInTheOpen();
  const int i = first(&Main2::mensToilets, "wct");
  ASSERT_GE(i, 0);
  engine::SceneObject* seat = spots().mensToilets[i].get();
  // At 10 the player just sits: the need stays 10, the mood stays 0 and se12 is silent. At 60 the
  // need drops to 0, the mood rises to 10 and a floating text shows -60.
  for (const float need : {10.f, 60.f}) {
    SCOPED_TRACE(need);
    // The first pass leaves the seat held and the player sitting, so both are undone before the
    // second.
    spots().mensToiletsOwn[i] = -1;
    p.isSitdown = false;
    // Set beforehand so the later check proves that sitting down ends the crouch.
    p.isCrouch = true;
    p.urine = need;
    p.emotion = 0;
    // Without this the second pass could find se22 among the sounds of the first.
    engine::Audio::clearPlays();
    EXPECT_TRUE(touch(seat, false));
    EXPECT_EQ(p.preAction1, "(A)坐下");
    EXPECT_EQ(spots().mensToiletsOwn[i], -1) << "the prompt takes nothing";
    EXPECT_TRUE(touch(seat, true));
    EXPECT_EQ(spots().mensToiletsOwn[i], p.no);
    EXPECT_TRUE(p.isSitdown);
    EXPECT_FALSE(p.isCrouch);
    if (p.anim) {
      EXPECT_TRUE(animBoolOf(p, "SitDown"));
    }
    const engine::Transform& t = seat->transform();
    // The player ends up 0.2 from the seat against its forward axis and 0.16 above it. Facing is
    // reversed too, so the shift is towards the player's own front.
    EXPECT_NEAR(distance(p.transform().position(), t.position() - t.forward() * 0.2f + Vec3(0, 0.16f, 0)), 0, 1e-3f);
    // A dot product above 0.99 allows about 8 degrees between the two directions.
    EXPECT_GT(glm::dot(p.transform().forward(), -t.forward()), 0.99f) << "facing out of the toilet";
    EXPECT_TRUE(played(main->se22));
    const bool relieved = need > 20;
    EXPECT_EQ(p.urine, relieved ? 0 : need);
    EXPECT_EQ(p.emotion, relieved ? 10 : 0);
    EXPECT_EQ(played(main->se12), relieved);
    if (relieved) {
      EXPECT_EQ(balloon(p), "爽");
      EXPECT_NE(pointTexts().find("-60"), std::string::npos);
    }
  }
}

TEST_F(ToiletsAndSeats, TheUrinalRelievesABoyAndLeavesAGirlInAPuddle) {
  Character& p = playerInTheOpen();
  const int i = first(&Main2::mensToilets, "toilet02");
  ASSERT_GE(i, 0);
  engine::SceneObject* urinal = spots().mensToilets[i].get();
  const engine::Transform& t = urinal->transform();

  // Exactly 20 is the edge case: the comparison is strict, so 20 is refused and leaves the urinal
  // free.
  p.urine = 20;
  EXPECT_FALSE(touch(urinal, true)) << "only with a bladder above 20";
  EXPECT_EQ(spots().mensToiletsOwn[i], -1);

  // In this test 1 is the boy and 0 the girl; the same urinal and the same need of 50 then lead to
  // different results.
  p.sex = 1;
  p.urine = 50;
  EXPECT_TRUE(touch(urinal, false));
  EXPECT_EQ(p.preAction1, "(A)小便");
  EXPECT_TRUE(touch(urinal, true));
  EXPECT_EQ(spots().mensToiletsOwn[i], p.no);
  // Unlike the toilet seat, the urinal moves the player along its forward axis, and by 0.24
  // upwards.
  EXPECT_NEAR(distance(p.transform().position(), t.position() + t.forward() * 0.2f + Vec3(0, 0.24f, 0)), 0, 1e-3f);
  EXPECT_FALSE(p.isSitdown) << "a boy stands";
  EXPECT_EQ(p.urine, 0);
  EXPECT_EQ(p.emotion, 10);
  EXPECT_TRUE(played(main->se12));
  // The baseline for the girl's turn: the one puddle counted there cannot come from this use.
  EXPECT_EQ(puddles(), 0);

  // Frees the urinal from the boy's turn. The mood and the recorded sounds are cleared below as
  // well, since his 10 and his se12 would otherwise spoil the checks that she gets neither.
  spots().mensToiletsOwn[i] = -1;
  p.sex = 0;
  p.urine = 50;
  p.emotion = 0;
  engine::Audio::clearPlays();
  EXPECT_TRUE(touch(urinal, true));
  EXPECT_TRUE(p.isSitdown);
  if (p.anim) {
    // The girl's pose has a flag of its own, although isSitdown is set just as on a seat.
    EXPECT_TRUE(animBoolOf(p, "APPREHENDED"));
  }
  EXPECT_EQ(puddles(), 1);
  EXPECT_EQ(p.urine, 0);
  EXPECT_EQ(p.emotion, 0) << "no mood gain";
  EXPECT_FALSE(played(main->se12));
  EXPECT_EQ(balloon(p), "爽");
}

TEST_F(ToiletsAndSeats, EachRoomChairSeatsThePlayerByItsName) {
  Character& p = playerInTheOpen();
  const struct {
    Spots list;
    Holders holders;
    const char* name;
    // Offsets from the chair's position along its forward axis and straight up; libChair, for
    // example, puts the player 0.3 forward and 0.1 up.
    float forward, up;
    // The animator flags expected after sitting. The piano stool sets both, while the typing chair
    // sets typing and leaves SitDown off.
    bool typing, sitDown;
  } cases[] = {{&Main2::libChairs, &Main2::libChairsOwn, "pianoChair", 0.2f, 0.2f, true, true},
               {&Main2::libChairs, &Main2::libChairsOwn, "libChair", 0.3f, 0.1f, false, true},
               {&Main2::CouncilChairs, &Main2::CouncilChairsOwn, "chair01", 0.2f, 0.16f, false, true},
               {&Main2::CouncilChairs, &Main2::CouncilChairsOwn, "typingChair", 0.2f, 0.16f, true, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const int i = first(k.list, k.name);
    ASSERT_GE(i, 0);
    engine::SceneObject* chair = (spots().*k.list)[i].get();
    // The previous case left the player seated. The holders need no reset, because each case takes
    // a different chair.
    p.isSitdown = false;
    animBool(p.anim, "typing", false);
    animBool(p.anim, "SitDown", false);
    // Starts on so that its being off afterwards shows the chair cleared it; the two flags above
    // start off for the opposite reason.
    animBool(p.anim, "Sleep", true);
    EXPECT_TRUE(touch(chair, false));
    EXPECT_EQ(p.preAction1, "(A)坐下");
    EXPECT_TRUE(touch(chair, true));
    EXPECT_EQ((spots().*k.holders)[i], p.no);
    EXPECT_TRUE(p.isSitdown);
    const engine::Transform& t = chair->transform();
    EXPECT_NEAR(distance(p.transform().position(), t.position() + t.forward() * k.forward + Vec3(0, k.up, 0)), 0,
                1e-3f);
    EXPECT_GT(glm::dot(p.transform().forward(), t.forward()), 0.99f);
    if (p.anim) {
      EXPECT_EQ(animBoolOf(p, "typing"), k.typing);
      EXPECT_EQ(animBoolOf(p, "SitDown"), k.sitDown);
      EXPECT_FALSE(animBoolOf(p, "Sleep"));
    }
  }
  // Checked after the loop on purpose: the stool came first, and the three chairs taken after it
  // left the value at 1.
  EXPECT_EQ(main->playMusic, 1) << "the piano plays from the stool on, and this line never stops it";
}

TEST_F(ToiletsAndSeats, ALoungeChairLaysThePlayerDownOneWayOrTheOther) {
  Character& p = playerInTheOpen();
  const int i = first(&Main2::SeaChairs, "loungeChair");
  ASSERT_GE(i, 0);
  engine::SceneObject* chair = spots().SeaChairs[i].get();
  const engine::Transform& t = chair->transform();
  bool napped = false, slept = false;
  // The test cannot choose which pose comes up, so it lies down again until both have been seen.
  // If 40 tries show only one of them, the checks after the loop fail.
  for (int k = 0; k < 40 && !(napped && slept); ++k) {
    spots().SeaChairsOwn[i] = -1;
    // This flag tells the two poses apart below, so a value left from the last try would send the
    // checks down the wrong branch.
    p.isPoseDanceAnime = false;
    animBool(p.anim, "Sleep", false);
    EXPECT_TRUE(touch(chair, true));
    EXPECT_TRUE(p.isSitdown);
    EXPECT_NEAR(p.transform().position().y, t.position().y + 0.2f, 1e-3f);
    // Heights are flattened to 0 here, since the lift of 0.2 is checked on its own above.
    EXPECT_NEAR(engine::distance(Vec3(p.transform().position().x, 0, p.transform().position().z),
                                 Vec3(t.position().x, 0, t.position().z)),
                0, 1e-3f);
    if (p.isPoseDanceAnime) {
      napped = true;
      EXPECT_GT(glm::dot(p.transform().forward(), -t.forward()), 0.99f) << "turned round only";
    } else {
      slept = true;
      if (p.anim) {
        EXPECT_TRUE(animBoolOf(p, "Sleep"));
      }
      // The angle between the player's up axis and the world's, turned from radians into degrees:
      // upright gives 0, and a dot product of about 0.966 gives 15.
      const float tilt = std::acos(glm::dot(p.transform().up(), Vec3(0, 1, 0))) * 57.29578f;
      EXPECT_NEAR(tilt, 15, 0.1f) << "turned round and tipped back";
    }
  }
  EXPECT_TRUE(napped);
  EXPECT_TRUE(slept);
}

TEST_F(ToiletsAndSeats, TheBenchSeatsANearbyLoverAtThePlayersRight) {
  Character& p = playerInTheOpen();
  const int i = first(&Main2::SeaChairs, "Bench");
  ASSERT_GE(i, 0);
  engine::SceneObject* bench = spots().SeaChairs[i].get();
  p.transform().setPosition(bench->transform().position());

  // Set on to show the contrast with the room chairs, which switch it off.
  animBool(p.anim, "Sleep", true);
  EXPECT_TRUE(touch(bench, true)) << "alone";
  EXPECT_EQ(p.ridingLover, -1);
  EXPECT_TRUE(p.isSitdown);
  if (p.anim) {
    EXPECT_TRUE(animBoolOf(p, "SitDown"));
    EXPECT_TRUE(animBoolOf(p, "Sleep")) << "the sea chairs leave Sleep alone";
  }

  // The player still holds the bench from sitting alone, so it is freed for the second try.
  spots().SeaChairsOwn[i] = -1;
  Character* lover = spawn(kind::student);
  step();
  // Placed after the step, so that frame cannot move the lover away from this spot 2 units from
  // the bench.
  lover->transform().setPosition(bench->transform().position() + Vec3(2, 0, 0));
  p.lover = lover->no;
  lover->isCrouch = true;
  EXPECT_TRUE(touch(bench, true));
  EXPECT_EQ(p.ridingLover, lover->no);
  const engine::Transform& t = p.transform();
  // The lover's place is measured from the seated player, 0.4 to the right and 0.46 lower, but
  // never below 0. With the player at height 0.6 the lover would be at 0.14; at 0.3 it would be 0.
  const Vec3 beside = t.position() + t.right() * 0.4f;
  EXPECT_NEAR(distance(lover->transform().position(), Vec3(beside.x, std::max(0.f, beside.y - 0.46f), beside.z)), 0,
              1e-3f);
  EXPECT_GT(glm::dot(lover->transform().forward(), bench->transform().forward()), 0.99f);
  EXPECT_TRUE(lover->isSitdown);
  EXPECT_TRUE(lover->wait);
  EXPECT_FALSE(lover->isCrouch);
  if (lover->anim) {
    EXPECT_TRUE(lover->anim->getBool("SitDown"));
  }
}

}  // namespace
}  // namespace test
