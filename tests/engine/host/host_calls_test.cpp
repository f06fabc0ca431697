/*
 * Sends named calls to the host and steps the world until their reports come back. A method's
 * kind, set when it is added, decides what follows: adverts are shown one after another for a
 * fixed time, a rewarded one reports at its end, and a query is answered. Accepted calls, the
 * queue and the receiver are static, so the fixture resets them around each test. Sharing a
 * picture is tested apart, by the file it leaves.
 */
#include "engine/host/host_calls.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/host/share.h"
#include "engine/store/prefs.h"
#include "tests/support/engine_world.h"
#include "tests/support/scratch.h"

namespace {

using engine::host::MethodKind;

class HostCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the methods are added, so each test starts with nothing pending from another.
    engine::host::resetCalls();
    engine::host::addMethod("Show30s", MethodKind::Advert);
    engine::host::addMethod("WatchVideoAddMoney", MethodKind::RewardedAdvert);
    engine::host::addMethod("SetPolicy", MethodKind::Query);
    engine::host::addMethod("Policy", MethodKind::Action);
    engine::host::setReportReceiver([this](const engine::host::Report& r) { reports.push_back(r); });
  }
  void TearDown() override {
    // The receiver holds a pointer to this fixture, so it must be gone before the fixture is.
    engine::host::setReportReceiver({});
    engine::host::resetCalls();
  }
  // Steps the world for this many seconds of frames.
  void play(float seconds) { world.step(static_cast<int>(seconds * 1e6f / world.frameMicros) + 1); }

  test::EngineWorld world;
  std::vector<engine::host::Report> reports;
};

TEST_F(HostCalls, ANameOutsideTheTableIsLoggedAndIgnored) {
  EXPECT_FALSE(engine::host::call("system"));
  EXPECT_TRUE(engine::host::acceptedCalls().empty());
  EXPECT_TRUE(engine::log::contains("\"system\" is not a method the host knows"));
  // Waits past an advert's length, so that a late report would be caught too.
  play(engine::host::kAdvertSeconds + 1);
  EXPECT_TRUE(reports.empty());
}

TEST_F(HostCalls, AWatchedRewardedAdvertIsReportedOnceAfterItsLength) {
  ASSERT_TRUE(engine::host::call("WatchVideoAddMoney"));
  world.step();
  EXPECT_EQ(engine::host::showingAdvert(), "WatchVideoAddMoney");
  // Stops about half a second early; the next second carries it past the end.
  play(engine::host::kAdvertSeconds - 0.5f);
  EXPECT_TRUE(reports.empty());
  play(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].method, "WatchVideoAddMoney");
  EXPECT_TRUE(engine::host::showingAdvert().empty());
  // A further full length shows that the report is not repeated.
  play(engine::host::kAdvertSeconds + 1);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(HostCalls, AdvertsWaitTheirTurnAndAPendingOneIsNotAskedForTwice) {
  engine::host::call("WatchVideoAddMoney");
  // Dropped, because the same method is still pending: three calls, two accepted.
  engine::host::call("WatchVideoAddMoney");
  engine::host::call("Show30s");
  EXPECT_EQ(engine::host::acceptedCalls().size(), 2u);
  world.step();
  EXPECT_EQ(engine::host::showingAdvert(), "WatchVideoAddMoney");
  EXPECT_TRUE(engine::host::isPending("Show30s"));
  // play() adds one frame to the time asked for, enough to end the first advert and bring up the
  // next.
  play(engine::host::kAdvertSeconds);
  EXPECT_EQ(engine::host::showingAdvert(), "Show30s");
  play(engine::host::kAdvertSeconds);
  EXPECT_TRUE(engine::host::showingAdvert().empty());
  EXPECT_EQ(reports.size(), 1u);  // a plain advert reports nothing
}

TEST_F(HostCalls, APublisherQuestionIsAnsweredThatThereIsNothingToShow) {
  engine::host::call("SetPolicy", {"Policy", "setPolicy", "test"});
  // An action is accepted but reports nothing, so the single report belongs to the query.
  engine::host::call("Policy");
  world.step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].method, "SetPolicy");
  EXPECT_EQ(reports[0].answer, "-1");
  // The arguments come back with the answer in the order given.
  EXPECT_EQ(reports[0].args, (std::vector<std::string>{"Policy", "setPolicy", "test"}));
}

TEST(HostShare, APictureIsSavedIntoTheDataFolderAndAMissingOneSharesNothing) {
  engine::log::setQuiet(true);
  const auto picture = test::scratchDir() / "to_share.png";
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // shared.
  std::ofstream(picture) << "picture";
  ASSERT_TRUE(engine::host::share("#tag", "", picture));
  // Refers into the list, so it is read only before the next share.
  const auto& last = engine::host::shares().back();
  EXPECT_EQ(last.text, "#tag");
  EXPECT_EQ(last.savedAs.parent_path(), engine::Prefs::dataDir() / "shared");
  std::ifstream copy(last.savedAs);
  std::string content;
  // Reads a single word, which is the whole content here.
  copy >> content;
  EXPECT_EQ(content, "picture");
  // The list lives as long as the program, so sizes are compared rather than fixed.
  const size_t before = engine::host::shares().size();
  EXPECT_FALSE(engine::host::share("#tag", "", test::scratchDir() / "none.png"));
  EXPECT_EQ(engine::host::shares().size(), before);
  EXPECT_TRUE(engine::log::contains("nothing shared"));
}

}  // namespace
