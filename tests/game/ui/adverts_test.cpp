// The advert bridge: places asked of the host by name, rewards on the host's report, and the fixed
// list of names both ways.
#include "game/ui/adverts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/host_calls.h"
#include "engine/ui/scripted.h"
#include "tests/game/director/director_fixture.h"

namespace {

using test::DirectorTest;

class Adverts : public DirectorTest {
 protected:
  // Counts exact matches of the name in the host's record of accepted calls, so an ask that the
  // bridge refused adds nothing here.
  static size_t hostCalls(const std::string& method) {
    const auto& all = engine::host::acceptedCalls();
    return static_cast<size_t>(std::count(all.begin(), all.end(), method));
  }
  // Frames for the host to play an advert to its end and report it.
  void playAdvert() { world->step(static_cast<int>(engine::host::kAdvertSeconds * 30) + 3); }
};

TEST_F(Adverts, NamesOutsideTheFixedListAreLoggedAndNotCalled) {
  start();
  // The total over every name is compared, so a refused ask that reached the host under some other
  // name would show up as well.
  const size_t before = engine::host::acceptedCalls().size();
  OpenAD::Instance().YSAD("finish", true);
  OpenAD::Instance().YSAD("WatchVideoAddMoney", false);  // a rewarded place is no plain one
  bool rewarded = false;
  OpenAD::Instance().ADVideo("OpenLose", [&] { rewarded = true; });
  OpenAD::Instance().publisherCall("rm");
  EXPECT_EQ(engine::host::acceptedCalls().size(), before);
  EXPECT_TRUE(engine::log::contains("\"finish\" is not a plain advert place"));
  EXPECT_TRUE(engine::log::contains("\"OpenLose\" is not a rewarded advert place"));
  EXPECT_TRUE(engine::log::contains("\"rm\" is not a publisher operation"));

  // This report carries a name the game did not ask for, so it must end in a log line and run no
  // reward.
  engine::host::Report stray{"OpenSesame", {}, ""};
  OpenAD::Instance().hostReport(stray);
  EXPECT_TRUE(engine::log::contains("answers nothing the game asked"));
  // Time for a whole advert to play out, so a reward kept for "OpenLose" by mistake would have run
  // before the check below.
  playAdvert();
  EXPECT_FALSE(rewarded);
}

TEST_F(Adverts, TheAdvertMoneyComesWhenTheHostReportsTheAdvertWatchedAndOnlyOnce) {
  start();
  Character* me = player();
  ASSERT_NE(me, nullptr);
  const int money = me->money;
  main->AddMoney1();
  EXPECT_EQ(hostCalls("WatchVideoAddMoney"), 1u);
  EXPECT_TRUE(OpenAD::Instance().isRewardPending("WatchVideoAddMoney"));
  // One second at the 30 frames a second that playAdvert counts with: the advert is asked for but
  // not finished, so the money must not have moved yet.
  world->step(30);
  EXPECT_EQ(me->money, money);  // still playing
  playAdvert();
  EXPECT_EQ(me->money, money + 2000);
  EXPECT_FALSE(OpenAD::Instance().isRewardPending("WatchVideoAddMoney"));

  // A second report of the same advert finds nothing waiting.
  OpenAD::Instance().hostReport({"WatchVideoAddMoney", {}, ""});
  // The first report used up the waiting reward, so the total stays at one payment of 2000 instead
  // of growing to 4000.
  EXPECT_EQ(me->money, money + 2000);
  EXPECT_TRUE(engine::log::contains("which nobody waits for"));
}

TEST_F(Adverts, ARewardWaitingWhenTheSceneReloadsFindsItsDirectorGone) {
  start();
  main->AddMoney1();
  // The request is carried out by the next step, which replaces the director. That is why main is
  // fetched again before the test goes on.
  world->scene.requestReload();
  world->step();
  main = world->director();
  playAdvert();
  // The host's report still clears the waiting entry although the director that asked for it is
  // gone, so a later ask does not find an old one in its way.
  EXPECT_FALSE(OpenAD::Instance().isRewardPending("WatchVideoAddMoney"));
}

TEST_F(Adverts, TheLookItemAdvertUnlocksItsItemOnceWatched) {
  start();
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/ScrollView/Content/Ponny/Button"));
  // Set by hand, so that the last check shows the flow itself lets the game go on again.
  Main::pause = true;
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button1"));
  EXPECT_EQ(hostCalls("WatchVideoSkinCallBack"), 1u);
  playAdvert();
  // The slots start at look item 2, so Ponny, which is item 44, has slot 42. The value 1 marks it
  // as unlocked.
  EXPECT_EQ(main->env1.lockItem[44 - 2], 1);
  EXPECT_FALSE(main->pendingSkinRequest);
  EXPECT_FALSE(Main::pause);
}

TEST_F(Adverts, TheFirstStartAsksTheHostTwiceAndALaterStartOnce) {
  start();
  const int asked = OpenAD::Instance().requestCount("OpenPlayScene");
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button1"));
  ASSERT_TRUE(engine::ui::click("/Canvas/Kakunin/Button1"));
  // One ask comes with the start button, which opens the confirm window, and the second with that
  // window's Button1.
  EXPECT_EQ(OpenAD::Instance().requestCount("OpenPlayScene"), asked + 2);
  world->step();
  EXPECT_EQ(engine::host::showingAdvert(), "OpenPlayScene");
  playAdvert();
  EXPECT_TRUE(engine::host::showingAdvert().empty());  // the second ask found the first one showing

  // AdFlag is static and so outlives the reload. With it set the start button goes straight into
  // play, which leaves a single ask. main is not fetched again here, so what follows works through
  // clicks alone.
  Main::AdFlag = true;
  world->scene.requestReload();
  world->step(2);  // the reload, then the new director's start step
  const size_t before = hostCalls("OpenPlayScene");
  ASSERT_TRUE(engine::ui::click("/Canvas/TopMenu/Button1"));
  EXPECT_EQ(hostCalls("OpenPlayScene"), before + 1);
}

TEST_F(Adverts, LocksOpenOneAtATimeAndAnIndexOutsideThemIsRefused) {
  start();
  OpenAD& ad = OpenAD::Instance();
  ad.UnLock(3);
  ad.UnLock(5);
  // Opening lock 5 has closed lock 3 again: at most one of them is open at a time.
  EXPECT_FALSE(ad.IsUnLock(3));
  EXPECT_TRUE(ad.IsUnLock(5));
  EXPECT_TRUE(engine::log::contains("锁5已经解锁"));
  ad.Lock(5);
  EXPECT_FALSE(ad.IsUnLock(5));
  // Indexes outside the locks, above or below, change nothing, and asking about one such as 99
  // answers false.
  ad.UnLock(15);
  ad.Lock(-1);
  EXPECT_FALSE(ad.IsUnLock(99));
  EXPECT_TRUE(engine::log::contains("there is no lock 15"));
}

}  // namespace
