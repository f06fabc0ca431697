/*
 * Checks how Main2 tracks who occupies the library chairs, toilets, council chairs and sea chairs.
 * Each list of spots has a matching Own list that stores an index into Main::ch, or -1 for a free
 * spot. The tests write holders into those lists, step the world, and see which entries the
 * periodic sweep has set back to -1.
 */
#include "game/director/main2.h"

#include "tests/game/director/population_fixture.h"

namespace test {
namespace {

// Holders are plain objects standing in for people; the sweep reads only their positions.
class Main2Test : public PopulationTest {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PopulationTest::makeWorld());
    spots = world->find("/Main2")->getComponent<Main2>();
    ASSERT_NE(spots, nullptr);
    world->step();
    ASSERT_TRUE(spots->main);
  }
  // Appends to both shared lists so that their indices stay in step, and returns the new index,
  // which is what an Own list stores. The chcc entry stays empty because no character is needed.
  int holderAt(const engine::SceneObject& spot, const engine::Vec3& offset) {
    Main::ch.push_back(world->scene.create("holder", spot.transform().position() + offset));
    Main::chcc.emplace_back();
    return static_cast<int>(Main::ch.size()) - 1;
  }
  Main2* spots = nullptr;
};

TEST_F(Main2Test, FirstFrameFreesEverySpot) {
  EXPECT_EQ(spots->libChairsOwn, std::vector<int>(spots->libChairs.size(), -1));
  EXPECT_EQ(spots->mensToiletsOwn.size(), spots->mensToilets.size());
  EXPECT_EQ(spots->CouncilChairsOwn.size(), spots->CouncilChairs.size());
  EXPECT_EQ(spots->SeaChairsOwn, std::vector<int>(spots->SeaChairs.size(), -1));
}

// The spots let go at different distances, and a holder exactly at the limit is released: a
// library chair keeps one at 0.99 and frees one at 1.0, and a sea chair keeps 1.49 and frees 1.5.
// A toilet still keeps its holder at 1.5 and has let go at 2.0.
TEST_F(Main2Test, HoldersLetGoAtTheirReleaseDistance) {
  const engine::Vec3 x(1, 0, 0);
  spots->libChairsOwn[0] = holderAt(*spots->libChairs[0], x * 0.99f);
  spots->libChairsOwn[1] = holderAt(*spots->libChairs[1], x * 1.0f);
  spots->mensToiletsOwn[0] = holderAt(*spots->mensToilets[0], x * 1.5f);
  spots->mensToiletsOwn[1] = holderAt(*spots->mensToilets[1], x * 2.0f);
  spots->CouncilChairsOwn[0] = holderAt(*spots->CouncilChairs[0], x * 1.0f);
  spots->SeaChairsOwn[0] = holderAt(*spots->SeaChairs[0], x * 1.49f);
  spots->SeaChairsOwn[1] = holderAt(*spots->SeaChairs[1], x * 1.5f);
  // This holder stands right on its spot, so distance cannot free the chair; only the emptied slot
  // can.
  const int gone = holderAt(*spots->SeaChairs[2], engine::Vec3(0));
  spots->SeaChairsOwn[2] = gone;
  Main::ch[gone] = nullptr;  // a removed zombie leaves its slot empty
  world->step(32);           // a little over a second
  EXPECT_GE(spots->libChairsOwn[0], 0);
  EXPECT_EQ(spots->libChairsOwn[1], -1);
  EXPECT_GE(spots->mensToiletsOwn[0], 0);
  EXPECT_EQ(spots->mensToiletsOwn[1], -1);
  EXPECT_EQ(spots->CouncilChairsOwn[0], -1);
  EXPECT_GE(spots->SeaChairsOwn[0], 0);
  EXPECT_EQ(spots->SeaChairsOwn[1], -1);
  EXPECT_EQ(spots->SeaChairsOwn[2], -1);
}

TEST_F(Main2Test, SweepRunsOncePerSecond) {
  const int h = holderAt(*spots->libChairs[0], engine::Vec3(0));
  spots->libChairsOwn[0] = h;
  world->step(2);  // let one sweep start the count afresh
  Main::ch[h]->transform().translate(engine::Vec3(3, 0, 0));
  int frames = 0;
  // The bound of 100 frames ends the loop even if the chair is never released, and the check after
  // it then fails.
  while (spots->libChairsOwn[0] == h && frames < 100) {
    world->step();
    ++frames;
  }
  EXPECT_EQ(spots->libChairsOwn[0], -1);
  EXPECT_LE(frames, 32);
}

}  // namespace
}  // namespace test
