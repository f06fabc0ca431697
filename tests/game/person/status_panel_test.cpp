/*
 * Compares the whole status line, character for character, for a player with known values. The
 * fixture swaps the player's StatusText2 for a text of its own; each test changes a few fields,
 * and shown() rebuilds the line and returns it. Spaces and the order of the parts count, so a
 * change of the format must be made in the tables too.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/ui/text.h"
#include "game/vocab/vehicles.h"
#include "tests/game/person/person_world.h"

namespace {

class StatusPanel : public test::PersonWorld {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(test::PersonWorld::makeWorld());
    p = player();
    ASSERT_TRUE(p);
    panel = engine::Scene::current().create("TestPanel")->addComponent<engine::ui::Text>();
    p->StatusText2 = panel;
    p->hp = 80;
    p->hpMax = 100;
    p->hungry = 42.25f;
    p->money = 1234;
    p->AVGEval = 12.5f;
    p->mp = 7;
    main->zanKnife = 3;
  }
  // The line is chosen by the name of the held object, so an empty object with that name is
  // enough.
  void hold(const char* item) { p->holdItem = engine::Scene::current().create(item); }
  std::string shown() {
    p->playerStatusUpdate();
    return panel->text();
  }
  Character* p = nullptr;
  engine::ui::Text* panel = nullptr;
};

struct Line {
  int language;      // 0 Chinese, 1 English, 2 Spanish
  const char* held;  // "" for nothing
  const char* text;
};

// Values are rounded half away from zero: 42.25 shows as 42.3, where printf's default rounding
// would give 42.2. Money is divided by 100 for the dollar form, 1234 to $12.3. Knives and arrows
// both show zanKnife.
TEST_F(StatusPanel, MainLineByLanguageAndHeldItem) {
  const Line table[] = {
      {0, "", "HP80.0  饥饿值42.3 1234元  评价12.5"},
      {1, "", "HP80.0 饥饿值42.3 $12.3 评价12.5"},
      {0, "Wand", "MP7.0 HP80.0 1234元 评价12.5"},
      {1, "Wand", "MP7.0 HP80.0 $12.3 评价12.5"},
      {0, "ThrowingKnife", "残余刀3 HP80.0 1234元 评价12.5"},
      {1, "bow", "箭矢3 HP80.0 $12.3 评价12.5"},
      {0, "Pistol", "剩余弹药6/12  HP80.0 1234元  评价12.5"},
      {1, "Pistol", "枪支6/12 HP80.0 $12.3 评价12.5"},
      {2, "Pistol", "枪支6/12 HP80.0 $12.3 "},
      // A gun that is not aimed shows the plain line.
      {0, "Gun", "HP80.0  饥饿值42.3 1234元  评价12.5"},
  };
  p->reload = 6;
  p->magazine = 12;
  for (const auto& row : table) {
    SCOPED_TRACE(::testing::Message() << row.language << " " << row.held);
    // Spanish is set together with English, so code that tests English first also catches Spanish.
    Main::English = row.language >= 1;
    Main::Spanish = row.language == 2;
    p->holdItem = nullptr;
    if (*row.held) hold(row.held);
    EXPECT_EQ(shown(), row.text);
  }
}

TEST_F(StatusPanel, AltitudeAndSpeedWhileAirborneOrRiding) {
  p->transform().setPosition(engine::Vec3(0, 12.34f, 0));
  p->isBus = true;
  p->busName = "FerrisWheel";
  EXPECT_EQ(shown(), "HP80.0  饥饿值42.3 1234元  评价12.5 高度12.3m");

  // Riding after a jump: the speed goes on after the jump's altitude.
  p->isBus = false;
  p->isJump = true;
  p->isMobile = true;
  p->mobileNo = vehicle::jeep;
  p->speed = 4.56f;
  // The position has not changed, so the height is still 12.3. The speed is shown times ten: 4.56
  // becomes 45.6 km/h.
  EXPECT_EQ(shown(), "HP80.0  饥饿值42.3 1234元  评价12.5 高度12.3m 速度45.6km/h");

  // The helicopter's altitude replaces the jump's, and it counts as an aimed weapon.
  auto heli = engine::Scene::current().create("Heli", engine::Vec3(0, 50, 0));
  p->MobileCC = heli->addComponent<engine::CharacterController>();
  p->mobileNo = vehicle::helicopter;
  Main::English = true;
  // The counts read 0/0 because this test sets neither reload nor magazine. The height comes from
  // the object that carries MobileCC, not from the player.
  EXPECT_EQ(shown(), "枪支0/0 HP80.0 $12.3 评价12.5 Alt.50.0m 速度45.6km/h");
}

TEST_F(StatusPanel, BattingCountsZombieLineAndHiddenPanel) {
  main->inBatterBox = true;
  main->pitcherNo = 5;
  main->unfairBall = 1;
  main->strikeBall = 2;
  main->outCount = 0;
  main->homeRun = 4;
  EXPECT_EQ(shown(), "HP80.0  饥饿值42.3 1234元  评价12.5 B1S2O0 HR4");

  // The batting flag is still on, yet the zombie line has no counts. It shows hp and hunger as
  // whole numbers, but emotion with one decimal.
  p->type = kind::zombified;
  p->emotion = -3.25f;
  EXPECT_EQ(shown(), "情绪-3.3 HP80/100 饥饿值42 ");
  Main::English = true;
  EXPECT_EQ(shown(), "Emotion-3.3 HP80/100 Hungry42 ");

  Main::vr = 1;
  EXPECT_EQ(shown(), "");
  // Reset so that UImode alone must blank the line in the next check.
  Main::vr = 0;
  main->UImode = 1;
  EXPECT_EQ(shown(), "");
}

TEST_F(StatusPanel, OnlyThePlayersPanel) {
  // With a number other than the player's, the call must leave the text alone, not blank it.
  p->no = 5;
  panel->setText("before");
  EXPECT_EQ(shown(), "before");
}

}  // namespace
