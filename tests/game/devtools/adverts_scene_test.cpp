// The adverts' scene: the watch button's advert plays on the desktop host and its reward takes the
// flight's cover away.
#include <gtest/gtest.h>

#include "engine/host/host_calls.h"
#include "engine/ui/scripted.h"
#include "game/director/prefs_store.h"
#include "game/ui/flight_unlock.h"
#include "tests/game/devtools/demo_world.h"

namespace {

TEST(AdvertsScene, AWatchedAdvertTakesTheFlightsCoverAway) {
  PrefsStore::DeleteKey(UnLockFly::kKey);
  test::DemoWorld world("adverts");
  world.step();
  ASSERT_TRUE(world.find("UnLockFly/Lock"));
  ASSERT_TRUE(engine::ui::click("/Canvas/Watch"));
  world.step();
  // The advert manager's "HomePage" plays first; the rewarded one waits its turn.
  EXPECT_EQ(engine::host::showingAdvert(), "HomePage");
  EXPECT_TRUE(engine::host::isPending("WatchVideoUnLockFlight"));
  world.step(static_cast<int>(engine::host::kAdvertSeconds * 30) + 2);
  EXPECT_EQ(engine::host::showingAdvert(), "WatchVideoUnLockFlight");
  EXPECT_TRUE(world.find("UnLockFly/Lock"));
  world.step(static_cast<int>(engine::host::kAdvertSeconds * 30) + 2);
  EXPECT_EQ(world.find("UnLockFly/Lock"), nullptr);
  EXPECT_EQ(PrefsStore::GetInt(UnLockFly::kKey, 0), 1);
}

}  // namespace
