/*
 * Checks which addresses the host agrees to open and what it logs when there is nothing to act on.
 * Opened addresses are recorded in a static list, which the tests read in place of a browser.
 */
#include "engine/host/host.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::setQuiet(true);
    engine::log::clear();
  }
};

TEST_F(Host, OnlyPlainWebAddressesAreOpened) {
  // The scheme may be in capitals, but spaces, line breaks, a leading dash, other schemes and an
  // empty text are refused.
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {{"https://wyrdhaven.example/store", true},
               {"HTTP://wyrdhaven.example/", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"https://a.example/ --new-window", false},
               {"https://a.example/\n", false},
               {"-https://a.example/", false},
               {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // Earlier cases stay in the list, so only its growth is checked.
    const size_t before = engine::host::openedUrls().size();
    EXPECT_EQ(engine::host::openUrl(c.url), c.opened);
    ASSERT_EQ(engine::host::openedUrls().size(), before + (c.opened ? 1 : 0));
    if (c.opened) {
      // Recorded exactly as given, capitals included.
      EXPECT_EQ(engine::host::openedUrls().back(), c.url);
    }
  }
  EXPECT_TRUE(engine::log::contains("recorded, not launched"));
  EXPECT_TRUE(engine::log::contains("refused to open \"file:///etc/passwd\""));
}

TEST_F(Host, TurningTheScreenOnADesktopOnlySaysSo) {
  // The call has no result to check, so the log line is the evidence.
  engine::host::setScreenOrientation(engine::host::ScreenOrientation::LandscapeRight);
  EXPECT_TRUE(engine::log::contains("screen orientation landscape-right"));
}

}  // namespace
