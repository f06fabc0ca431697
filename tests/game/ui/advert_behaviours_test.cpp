// The advert behaviours the scene carries, the release gate and the flight unlock.
#include "game/ui/advert_behaviours.h"

#include <gtest/gtest.h>

#include "engine/host/host_calls.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/director/prefs_store.h"
#include "game/scene/templates/templates.h"
#include "game/ui/adverts.h"
#include "game/ui/flight_unlock.h"
#include "game/ui/publisher_windows.h"
#include "game/ui/release_gate.h"
#include "tests/support/engine_world.h"

namespace {

class AdvertBehaviours : public ::testing::Test {
 protected:
  void SetUp() override { OpenAD::Instance(); }  // the bridge fills the host's table
  // An object made hidden, so the behaviour's fields are set before it is first shown.
  template <class T>
  T* hidden(const std::string& name, engine::SceneObject* parent = nullptr) {
    // The returned pointer belongs to an object that is still off. Code that runs on showing waits
    // until the test calls setActive(true).
    auto o = world.scene.create(name, parent);
    o->setActive(false);
    return o->addComponent<T>();
  }
  // The counter sits in a shared instance that outlives a single test, so the tests compare with a
  // value read beforehand and not with zero.
  static int asked(const std::string& place) { return OpenAD::Instance().requestCount(place); }
  // Turns seconds into whole frames and drops a started one, so the checks keep a small margin
  // around each limit.
  void stepSeconds(float s) { world.step(static_cast<int>(s * 1e6f / world.frameMicros)); }

  test::EngineWorld world;
};

TEST_F(AdvertBehaviours, AShownObjectAsksForItsPlacesInTheTablesOrder) {
  auto* jump = hidden<JumpSceneOpenAD>("Jump");
  jump->scene = jump->win = jump->difficultySelect = true;
  // The host's list may already hold calls, so the new ones are looked up from this position on.
  const size_t before = engine::host::acceptedCalls().size();
  jump->object().setActive(true);
  const auto& calls = engine::host::acceptedCalls();
  ASSERT_EQ(calls.size(), before + 3);
  EXPECT_EQ(calls[before], "OpenPlayScene");
  EXPECT_EQ(calls[before + 1], "OpenWin");
  EXPECT_EQ(calls[before + 2], "OpenDifficultySelect");
}

TEST_F(AdvertBehaviours, TheGameScreenSkipsItsFirstRequestsAndOtherPlacesOnlyTheNext) {
  auto* jump = hidden<JumpSceneOpenAD>("Jump");
  jump->gameUI = true;
  jump->isOpen = true;
  jump->indexMax = 2;
  const int before = asked("OpenGameUI");
  for (int enabling = 1; enabling <= 5; ++enabling) {
    jump->object().setActive(true);
    jump->object().setActive(false);
    // isOpen uses up one showing and indexMax of 2 two more, so the first three ask for nothing.
    // The fourth gives 4 - 3 = 1 request and the fifth 2.
    EXPECT_EQ(asked("OpenGameUI") - before, std::max(0, enabling - 3)) << "enabling " << enabling;
  }

  // The same isOpen on another place skips a single showing: the first asks for nothing, the
  // second does.
  auto* lose = hidden<JumpSceneOpenAD>("Lose");
  lose->lose = true;
  lose->isOpen = true;
  const int losing = asked("OpenLose");
  lose->object().setActive(true);
  EXPECT_EQ(asked("OpenLose"), losing);
  lose->object().setActive(false);
  lose->object().setActive(true);
  EXPECT_EQ(asked("OpenLose"), losing + 1);
}

TEST_F(AdvertBehaviours, EveryThirtySecondsAnAdvertAndADisabledObjectKeepsItsCount) {
  auto* timer = world.scene.create("Ads")->addComponent<Add30AD>();
  const int before = asked("Show30s");
  stepSeconds(29.9f);
  EXPECT_EQ(asked("Show30s"), before);
  stepSeconds(0.2f);
  EXPECT_EQ(asked("Show30s"), before + 1);
  stepSeconds(20);
  // About 20 seconds have been counted since the first advert. They must survive the pause
  // unchanged, so that another 10.2 seconds pass the 30 and bring the second advert.
  const float kept = timer->addAD;
  timer->object().setActive(false);
  stepSeconds(20);
  EXPECT_EQ(timer->addAD, kept);
  timer->object().setActive(true);
  stepSeconds(10.2f);
  EXPECT_EQ(asked("Show30s"), before + 2);
}

TEST_F(AdvertBehaviours, TheAdvertManagerIsMadeOnceAndOutlivesReloadsWhileHomePageIsAskedEachTime) {
  scene::registerServiceTemplates();
  // The builder runs on each load, so a new Adder appears each time, although the manager from the
  // first load is still there.
  world.scene.setBuilder([](engine::Scene& s) { s.create("Adder")->addComponent<AddADManager>(); });
  const int before = asked("HomePage");
  world.scene.load();
  ASSERT_TRUE(engine::find("ADManager"));
  EXPECT_TRUE(engine::find("ADManager")->survivesLoads());
  // The reload is only requested here; the step after it lets it happen.
  world.scene.requestReload();
  world.step();
  int managers = 0;
  for (const auto& o : world.scene.objects()) managers += o->name() == "ADManager";
  EXPECT_EQ(managers, 1);
  // One request for the first load and one for the reload, even though no second manager was made.
  EXPECT_EQ(asked("HomePage"), before + 2);
}

TEST_F(AdvertBehaviours, ButtonsAskForTheirGroupsPlaceAndANameOutsideTheListIsIgnored) {
  auto* holder = world.scene.create("Holder")->addComponent<ButtonOpenAD>();
  auto* good = world.scene.create("Good")->addComponent<engine::ui::Button>();
  auto* bad = world.scene.create("Bad")->addComponent<engine::ui::Button>();
  // The groups are filled in before the first frame runs, and the clicks come after it.
  holder->buttons = {{"OpenSet", false, {good}}, {"rm -rf", true, {bad}}};
  world.step();
  const int before = asked("OpenSet");
  const size_t calls = engine::host::acceptedCalls().size();
  good->click();
  bad->click();
  EXPECT_EQ(asked("OpenSet"), before + 1);
  // Two clicks add one call in total, so the name outside the list never reached the host; it only
  // leaves a line in the log.
  EXPECT_EQ(engine::host::acceptedCalls().size(), calls + 1);
  EXPECT_TRUE(engine::log::contains("\"rm -rf\" is not a plain advert place"));
}

// The local time is taken as eight hours ahead of UTC, so 08:00 on the first day is second 0.
// Milliseconds are rounded: 499 adds nothing and 500 adds one second. The 2040 value, 2208988800,
// is above 2147483647, the largest signed 32-bit number.
TEST(ReleaseGate, SecondsCountFrom1970At0800AndNeedMoreThan32Bits) {
  struct Case {
    engine::LocalTime at;
    int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 8, 0, 0, 0, 4}, 0},
      {{1970, 1, 1, 8, 0, 0, 499, 4}, 0},
      {{1970, 1, 1, 8, 0, 0, 500, 4}, 1},
      {{2024, 4, 11, 19, 0, 0, 0, 4}, 1712833200},
      {{2024, 4, 11, 18, 59, 59, 0, 4}, 1712833199},
      {{2040, 1, 1, 8, 0, 0, 0, 0}, 2208988800},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeGet::GetTimeStamp(c.at), c.seconds) << c.at.year;
}

TEST_F(AdvertBehaviours, AdvertButtonsHideBeforeTheReleaseAndStayOnceAGateHasSeenIt) {
  // The clock is a replaceable function, which lets the test choose the time. 18:00 is still
  // before the release and 19:00 is not.
  TimeGet::clock = [] { return engine::LocalTime{2024, 4, 11, 18, 0, 0, 0, 4}; };
  auto* gate = hidden<TimeGet>("Gate");
  gate->object().setActive(true);
  EXPECT_FALSE(TimeGet::TimeShowAD);
  auto* button = hidden<ButtonPB>("AdButton");
  button->object().setActive(true);
  // The button switches its own object off when shown too early, so it has to be activated again
  // later.
  EXPECT_FALSE(button->object().activeSelf());

  TimeGet::clock = [] { return engine::LocalTime{2024, 4, 11, 19, 0, 0, 0, 4}; };
  // The gate looks at the clock when it is shown; a new time has no effect until it is hidden and
  // shown again.
  gate->object().setActive(false);
  gate->object().setActive(true);
  EXPECT_TRUE(TimeGet::TimeShowAD);
  button->object().setActive(true);
  EXPECT_TRUE(button->object().activeSelf());
  // The clock is static, so the real one goes back in; otherwise later tests would keep the fixed
  // time.
  TimeGet::clock = engine::localNow;
}

class FlightUnlock : public AdvertBehaviours {
 protected:
  // The two children are made before the component is added, so they are there when it starts.
  // Returns the Lock child, which is the cover over the button.
  engine::SceneObject* control(UnLockFly*& fly) {
    auto o = world.scene.create("UnLockFly");
    world.scene.create("Button", o.get());
    world.scene.create("Lock", o.get());
    fly = o->addComponent<UnLockFly>();
    world.step();
    return o->child("Lock");
  }
};

TEST_F(FlightUnlock, OnlyAStoredOneTakesTheCoverAwayFromTheStart) {
  for (int stored : {0, 1, 2}) {
    // Stored before the control is made, because the cover is decided at its start. The value 2
    // shows that only exactly 1 unlocks, not just any number other than zero.
    PrefsStore::SetInt(UnLockFly::kKey, stored);
    UnLockFly* fly = nullptr;
    engine::SceneObject* cover = control(fly);
    EXPECT_EQ(cover->activeSelf(), stored != 1) << stored;
    engine::destroy(&fly->object());
  }
}

TEST_F(FlightUnlock, TheWatchedAdvertTakesTheCoverAwayForGood) {
  // A value left in the store could remove the cover before the advert is even asked for.
  PrefsStore::DeleteKey(UnLockFly::kKey);
  UnLockFly* fly = nullptr;
  engine::SceneObject* cover = control(fly);
  fly->UnLockFly1();
  // Asking is not enough: the cover stays while the advert plays and goes once its full length has
  // passed.
  EXPECT_TRUE(cover->activeSelf());
  stepSeconds(engine::host::kAdvertSeconds + 0.5f);
  EXPECT_FALSE(cover->activeSelf());
  // The stored 1 is what the start check looks for, so the unlock also holds for a control made
  // later.
  EXPECT_EQ(PrefsStore::GetInt(UnLockFly::kKey, 0), 1);
}

TEST_F(AdvertBehaviours, PublisherWindowsAskTheHostAndHideOnItsNoAnswer) {
  auto* policy = hidden<PolicyManager>("PolicyWindow");
  policy->TestValue = "v1";
  auto* button = world.scene.create("Button", &policy->object())->addComponent<engine::ui::Button>();
  auto* mail = hidden<EmailManager>("MailWindow");
  mail->EmailNum = world.scene.create("EmailNum", &mail->object())->addComponent<engine::ui::Text>();

  policy->object().setActive(true);
  EXPECT_EQ(engine::host::acceptedCalls().back(), "SetPolicy");
  EXPECT_FALSE(policy->FirstEnable);
  // The host's answer takes effect in the next frame, which is when the window hides itself and
  // logs it.
  world.step();
  EXPECT_FALSE(policy->object().activeSelf());
  EXPECT_TRUE(engine::log::contains("PolicyWindow隐藏"));

  policy->object().setActive(true);
  button->click();
  EXPECT_EQ(engine::host::acceptedCalls().back(), "Policy");

  // Works on a window that has never been shown. Only the part before the domain is passed in, and
  // the window adds the rest.
  mail->setEmail("service");
  EXPECT_EQ(mail->EmailNum->text(), std::string("客服邮箱：service") + EmailManager::kMailDomain);
  // An answer for a window that does not exist is logged and otherwise dropped.
  publisher_windows::deliverAnswer("Nobody", "setEmail", "x");
  EXPECT_TRUE(engine::log::contains("no window \"Nobody\" takes setEmail"));
}

}  // namespace
