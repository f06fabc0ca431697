// The player's phone on the pad: Y opens its menu, the menu's orders, and the camera for which the
// people in front pose.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/person/stage_world.h"
#include "tests/game/player/pad_clicks.h"

namespace test {
namespace {

using st = Character::st;

// Runs the player's phoneLine one frame at a time with chosen pad buttons clicked, and checks the
// window, the panel, the texts, the camera frame and the people around. messageWindow is true for
// the menu as well as for the camera, and the enabled SmartPhoneFrame tells the two apart, so a
// test reaches the camera by Y and then R. People stand on the z axis: the player is at the
// origin, a positive z is in front of it and a negative one behind its back.
class PhoneMenu : public StageWorld {
 protected:
  static constexpr int kA = people::player, kB = 3, kC = 4;

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(StageWorld::makeWorld());
    Main::English = false;
    Character& a = person(kA);
    ASSERT_TRUE(a.ActionText1);
    ASSERT_TRUE(a.ActionText2);
    // The panel image and the phone frame are filled in by hand where they are null. The frame
    // then starts disabled, because an enabled one would mean that the camera is already on.
    if (!a.PanelImage) a.PanelImage = main->PanelImage;
    ASSERT_TRUE(a.PanelImage);
    if (!main->SmartPhoneFrame)
      main->SmartPhoneFrame = world->find("/Canvas")->child("Game/SmartPhone")->getComponent<engine::ui::Image>();
    ASSERT_TRUE(main->SmartPhoneFrame);
    main->SmartPhoneFrame->setEnabled(false);
    put(kA, 0, 0);
    // Sounds and floating texts count only close to the camera, so the people the tests use, up to
    // number 5, are put at distance 0.
    for (int n = 0; n < 6; ++n) person(n).distCamera = 0;
    engine::Audio::clearPlays();
  }

  Character& player() { return person(kA); }

  // One button clicked this frame (or none), then the phone's line.
  bool press(Pad pad) {
    // A null pad is a frame without a click, so the list stays empty instead of holding a null
    // button.
    if (!pad) return withClicks(*main, {}, [&] { return player().phoneLine(); });
    return withClicks(*main, {pad}, [&] { return player().phoneLine(); });
  }
  void openMenu() { ASSERT_TRUE(press(&Main::_joypadY)); }
  void openCamera() {
    ASSERT_NO_FATAL_FAILURE(openMenu());
    ASSERT_TRUE(press(&Main::_joypadR));
  }
  bool panelShown() { return player().PanelImage->enabled(); }
  bool cameraShown() { return main->SmartPhoneFrame->enabled(); }
  // Person n stands `away` metres in front of the player, facing it.
  void inFront(int n, float away) {
    put(n, 0, away);
    face(n, kA);
  }
  int plays(const std::string& clip) {
    int k = 0;
    for (const auto& p : engine::Audio::plays()) k += p.clip == clip ? 1 : 0;
    return k;
  }
};

TEST_F(PhoneMenu, YOpensTheMenuAndNothingElseDoes) {
  EXPECT_FALSE(press(nullptr));
  EXPECT_FALSE(press(&Main::_joypadA));
  EXPECT_FALSE(player().messageWindow);
  EXPECT_TRUE(press(&Main::_joypadY));
  EXPECT_TRUE(player().messageWindow);
  EXPECT_TRUE(panelShown());
  EXPECT_TRUE(press(nullptr)) << "an open menu ends the step";
  EXPECT_EQ(player().ActionText1->text(), "(Y)取消 (R)使用相机\n(X)跟着我 (A)来这里 \n(B)再见 (L)跳舞");
  // The language is switched while the menu is open: the text follows in the next frame, so it is
  // not fixed at opening.
  Main::English = true;
  EXPECT_TRUE(press(nullptr));
  EXPECT_EQ(player().ActionText1->text(), "(Y)Cancel (R)Camera On\n(X)Follow me (A)Call \n(B)ByeBye (L)Dance");
}

TEST_F(PhoneMenu, YClosesTheMenu) {
  openMenu();
  EXPECT_TRUE(press(&Main::_joypadY));
  EXPECT_FALSE(player().messageWindow);
  EXPECT_FALSE(panelShown());
  EXPECT_FALSE(press(nullptr));
}

// X, A and B each give their order, greet and close the menu.
TEST_F(PhoneMenu, TheGroupOrdersCloseTheMenu) {
  const struct {
    Pad pad;
    const char* said;
  } cases[] = {{&Main::_joypadX, "跟我来"}, {&Main::_joypadA, "过来这边"}, {&Main::_joypadB, "拜拜"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    // There is no fresh world between the cases, so each one relies on the one before having
    // closed the menu: Y on a menu left open would close it, and the order would then find no
    // menu.
    openMenu();
    EXPECT_TRUE(press(c.pad));
    EXPECT_EQ(balloon(kA), c.said);
    EXPECT_FALSE(player().messageWindow);
    EXPECT_FALSE(panelShown());
  }
}

TEST_F(PhoneMenu, FollowMeSendsThoseNearAfterThePlayer) {
  inFront(kB, 1.5f);
  openMenu();
  EXPECT_TRUE(press(&Main::_joypadX));
  EXPECT_EQ(person(kB).state, st::FollowMe);
  EXPECT_EQ(person(kB).goalNo, kA);
}

TEST_F(PhoneMenu, OnlyFollowersDanceWithThePlayer) {
  // Dancing along takes both the state FollowMe and the player as goalNo: person 3 has both,
  // person 4 just the goal and person 5 just the state.
  person(kB).state = st::FollowMe;
  person(kB).goalNo = kA;
  person(kC).state = st::Call;  // called over, not following
  person(kC).goalNo = kA;
  person(5).state = st::FollowMe;
  person(5).goalNo = 1;  // someone else's follower
  openMenu();
  EXPECT_TRUE(press(&Main::_joypadL));
  EXPECT_TRUE(player().isPoseDanceAnime);
  EXPECT_TRUE(person(kB).isPoseDanceAnime);
  EXPECT_FALSE(person(kC).isPoseDanceAnime);
  EXPECT_FALSE(person(5).isPoseDanceAnime);
  EXPECT_FALSE(player().messageWindow);
  EXPECT_FALSE(panelShown());
}

TEST_F(PhoneMenu, RTurnsTheMenuIntoTheCamera) {
  openCamera();
  EXPECT_TRUE(cameraShown());
  EXPECT_TRUE(player().messageWindow);
  EXPECT_TRUE(press(nullptr));
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(player().ActionText2->text(), "(Y)取消 (L)拍摄 (R)拍摄并分享到SNS");
}

TEST_F(PhoneMenu, SomeoneWhoSeesThePlayerNearPosesAndTurnsToIt) {
  inFront(kB, 1.5f);
  // Facing the player would be 180 degrees, so 150 is 30 degrees off. The forward z is then about
  // -0.87, and the check for less than -0.99 passes only if the person has really been turned.
  object(kB).transform().setRotation(engine::euler(0, 150, 0));  // half turned away, the player still in sight
  openCamera();
  EXPECT_TRUE(press(nullptr));
  const Character& b = person(kB);
  EXPECT_TRUE(b.wait);
  EXPECT_TRUE(b.isPoseDanceAnime);
  EXPECT_GE(b.timer4, 2);
  EXPECT_LE(b.timer4, 7);
  EXPECT_LT(object(kB).transform().forward().z, -0.99f) << "faces the player";
  EXPECT_FALSE(person(kC).wait) << "30 m away";
}

TEST_F(PhoneMenu, TheBusyNeverPose) {
  const struct {
    const char* what;
    int state;
  } cases[] = {{"fleeing", st::escape},
               {"fleeing to report", st::escape2},
               {"going to an accident", st::gotoAccident},
               {"going to capture", st::gotoCapture},
               {"going to class", st::gotoClassRoom},
               {"going to the toilet", st::actToilet}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh world for each case, so that no wait or pose mark is left from the last. The person
    // stands where an idle one would pose, and just its state differs.
    freshWorld();
    inFront(kB, 1.5f);
    person(kB).state = c.state;
    openCamera();
    EXPECT_TRUE(press(nullptr));
    EXPECT_FALSE(person(kB).wait);
    EXPECT_FALSE(person(kB).isPoseDanceAnime);
  }
}

TEST_F(PhoneMenu, TheTalkingTheSleepingAndTheDraggedNeverPose) {
  for (const char* what : {"talking", "asleep", "dragged"}) {
    SCOPED_TRACE(what);
    freshWorld();
    inFront(kB, 1.5f);
    const std::string w = what;
    if (w == "talking") person(kB).isCommunicate = true;
    if (w == "asleep") person(kB).sleep = true;
    if (w == "dragged") player().isDrag2 = kB;
    openCamera();
    EXPECT_TRUE(press(nullptr));
    EXPECT_FALSE(person(kB).isPoseDanceAnime);
  }
}

// A poser whose pose time is over is let go only once neither it nor the player sees the other within 4 m.
TEST_F(PhoneMenu, APoserOutOfSightIsLetGoOnceItsPoseIsOver) {
  const struct {
    const char* what;
    float z;
    bool facesPlayer;
    float timer4;
    bool held;
  } cases[] = {
      {"behind the player's back, looking away", -3, false, 0, false},
      {"behind the player's back, still posing", -3, false, 1, true},
      {"3 m in front, looking away", 3, false, 0, true},
      {"behind the player's back, looking at it", -3, true, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    put(kB, 0, c.z);
    if (c.facesPlayer) face(kB, kA);
    else
      object(kB).transform().setRotation(engine::euler(0, c.z < 0 ? 180 : 0, 0));
    Character& b = person(kB);
    b.wait = true;
    b.timer4 = c.timer4;
    openCamera();
    EXPECT_TRUE(press(nullptr));
    EXPECT_EQ(b.wait, c.held);
  }
}

TEST_F(PhoneMenu, YPutsTheCameraAwayAndLetsThePosersGo) {
  inFront(kB, 1.5f);
  openCamera();
  EXPECT_TRUE(press(nullptr));
  ASSERT_TRUE(person(kB).wait);
  // With pose time left, the camera would keep the rider waiting anyway, so its wait could be
  // cleared just by putting the phone away, and isMobile spares it from that.
  Character& rider = person(kC);
  rider.wait = rider.isMobile = true;
  rider.timer4 = 5;  // still posing, out of sight
  EXPECT_TRUE(press(&Main::_joypadY));
  EXPECT_FALSE(person(kB).wait);
  EXPECT_TRUE(rider.wait) << "a rider is not let go";
  EXPECT_FALSE(cameraShown());
  EXPECT_FALSE(player().messageWindow);
  EXPECT_FALSE(press(nullptr)) << "the phone is closed";
}

TEST_F(PhoneMenu, LAndRTakePicturesAndTheCameraStaysOn) {
  openCamera();
  EXPECT_TRUE(press(&Main::_joypadL));
  EXPECT_EQ(plays(main->se38), 1);
  EXPECT_TRUE(press(&Main::_joypadR));
  EXPECT_EQ(plays(main->se38), 2);
  EXPECT_TRUE(cameraShown());
  EXPECT_TRUE(player().messageWindow);
}

}  // namespace
}  // namespace test
