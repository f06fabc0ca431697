// Dances from the phone and the poses people strike for the phone camera.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

class Dances : public PlayerWorld {
 protected:
  // The outcomes of `draws` calls of `act` on the player, by the state it is left in ("idle" for none).
  template <class Act>
  std::map<std::string, int> outcomes(int draws, Act act) {
    Character& p = playerInTheOpen();
    std::map<std::string, int> seen;
    for (int i = 0; i < draws; ++i) {
      p.anim->play("idle");
      p.isPoseDanceAnime = false;
      act(p.no);
      EXPECT_TRUE(p.isPoseDanceAnime);
      ++seen[p.anim->currentStateName()];
    }
    return seen;
  }
};

TEST_F(Dances, EachOfTheFiveDancesIsAsLikely) {
  const auto seen = outcomes(5000, [this](int no) { main->dance(no); });
  ASSERT_EQ(seen.size(), 5u);
  for (const char* dance : {"Dance", "Dance2", "Dance3", "Dance4", "Dance5"}) {
    ASSERT_TRUE(seen.count(dance)) << dance;
    EXPECT_NEAR(seen.at(dance), 1000, 120) << dance;
  }
}

// The cheer is a trigger, so it leaves the body where it was until the animation steps.
TEST_F(Dances, ACheerAndTwelvePosesOrDancesForTheCameraAreEachOneInThirteen) {
  const auto seen = outcomes(13000, [this](int no) { main->poseOrDance(no); });
  ASSERT_EQ(seen.size(), 13u);
  for (const char* outcome : {"idle", "Peace", "UsaPeace", "Pose2", "Pose3", "Pose4", "Pose5", "Pose6", "Dance",
                              "Dance2", "Dance3", "Dance4", "Dance5"}) {
    ASSERT_TRUE(seen.count(outcome)) << outcome;
    EXPECT_NEAR(seen.at(outcome), 1000, 130) << outcome;
  }
}

TEST_F(Dances, ADanceGoesOnWhileThePersonStandsStill) {
  Character& p = playerInTheOpen();
  main->dance(p.no);
  step(10);
  EXPECT_TRUE(p.isPoseDanceAnime);
  EXPECT_EQ(p.anim->currentStateName().rfind("Dance", 0), 0u);
}

TEST_F(Dances, NobodyAtTheNumberIsNoDance) {
  main->dance(500);
  main->poseOrDance(-1);
}

}  // namespace
}  // namespace test
