// In play, with the keys a player presses: I (Y) opens the phone and O (R) its camera, and a talk that
// someone starts opens the talk window, answered by its buttons or, for a request, by the keys.
#include <gtest/gtest.h>

#include "engine/input/scripted.h"
#include "engine/ui/image.h"
#include "engine/ui/scripted.h"
#include "engine/ui/text.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::ScriptedInput;

class PhoneAndTalkInPlay : public PlayerWorld {
 protected:
  static constexpr int kPartner = 3;

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(PlayerWorld::makeWorld());
    Main::English = false;
    while (Main::ch.size() <= kPartner) spawn(kind::student);
    ASSERT_NO_FATAL_FAILURE(showPlayScreen());
    playerInTheOpen();
    // As entering play finds it.
    main->SmartPhoneFrame = playScreen("SmartPhone")->getComponent<engine::ui::Image>();
    ASSERT_TRUE(main->SmartPhoneFrame);
    main->SmartPhoneFrame->setEnabled(false);
    ASSERT_TRUE(main->talkWindow);
  }

  void key(const char* name) {
    ScriptedInput::tap(name);
    step(2);
  }
  // The partner, 1 m in front of the player, starts a talk with it.
  Character& startsATalk() {
    Character& p = *player();
    Character& partner = *Main::personAt(kPartner);
    partner.transform().setPosition(p.transform().position() + p.transform().forward());
    EXPECT_TRUE(partner.startTalk2(p.no, ""));
    EXPECT_TRUE(p.startTalk2(kPartner, ""));
    return partner;
  }
};

TEST_F(PhoneAndTalkInPlay, TheKeysOpenThePhoneAndItsCameraAndPutThemAway) {
  Character& p = *player();
  key("i");
  EXPECT_TRUE(p.messageWindow);
  step();
  EXPECT_EQ(p.ActionText1->text(), "(Y)取消 (R)使用相机\n(X)跟着我 (A)来这里 \n(B)再见 (L)跳舞");
  key("o");
  EXPECT_TRUE(main->SmartPhoneFrame->enabled());
  step();
  EXPECT_EQ(p.ActionText2->text(), "(Y)取消 (L)拍摄 (R)拍摄并分享到SNS");
  key("i");
  EXPECT_FALSE(main->SmartPhoneFrame->enabled());
  EXPECT_FALSE(p.messageWindow);
}

TEST_F(PhoneAndTalkInPlay, ATalkOpensTheWindowAndItsButtonEndsIt) {
  Character& p = *player();
  startsATalk();
  step();
  ASSERT_TRUE(main->talkWindow->activeSelf());
  key("i");
  EXPECT_FALSE(p.messageWindow) << "while talking the phone waits";
  engine::ui::click("/Canvas/Talk/Button8");  // cancel: goodbye
  step();
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_FALSE(main->talkWindow->activeSelf());
  key("i");
  EXPECT_TRUE(p.messageWindow) << "the talk over, Y reaches the phone";
}

TEST_F(PhoneAndTalkInPlay, ARequestIsAnsweredByTheKeysBeforeTheWindowOpens) {
  Character& p = *player();
  Character& partner = startsATalk();
  partner.isWantAny = true;
  partner.wantAny = 3;
  step();
  EXPECT_FALSE(main->talkWindow->activeSelf());
  EXPECT_EQ(p.ActionText1->text().rfind("要递送吗？", 0), 0u);
  key("i");  // Y: yes
  EXPECT_FALSE(partner.isWantAny);
  EXPECT_EQ(partner.wantAny, 3);
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_FALSE(p.messageWindow) << "the click went to the request";
}

}  // namespace
}  // namespace test
