#include "engine/net/reachability.h"

#include <gtest/gtest.h>

namespace {

class Reachability : public ::testing::Test {
 protected:
  void TearDown() override { engine::pinNetworkReachable(std::nullopt); }
};

TEST_F(Reachability, PinnedAnswerStandsUntilUnpinned) {
  for (const bool pinned : {true, false}) {
    engine::pinNetworkReachable(pinned);
    EXPECT_EQ(engine::networkReachable(), pinned);
    EXPECT_EQ(engine::networkReachable(), pinned);
  }
}

// Unpinned, the first ask starts the check and the answer after it is the machine's own.
TEST_F(Reachability, RefreshedAnswerIsTheInterfaceCheck) {
  engine::networkReachable();
  engine::waitNetworkRefresh();
  EXPECT_EQ(engine::networkReachable(), engine::anyInterfaceConnected());
}

}  // namespace
