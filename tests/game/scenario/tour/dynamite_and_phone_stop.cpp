// An armed charge is put away with Y; then Y opens the phone, R turns it into the camera, Y puts it away.
#include "engine/ui/image.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(60, TheDetonatorIsPutAwayAndThePhonesCameraComesAndGoes) {
  Character& p = t.me();
  Main& m = t.director();
  t.standAt(t.openGround());
  m.useDynamite = true;
  t.frames();
  EXPECT_EQ(t.prompt2(), "(B)引爆 (Y)取消");
  EXPECT_EQ(t.legend(), "") << "the detonator hides the rest of the step";
  t.tap("i");
  EXPECT_FALSE(m.useDynamite);
  EXPECT_FALSE(p.messageWindow) << "the same Y does not reach the phone";
  EXPECT_EQ(t.prompt2(), "");

  ASSERT_TRUE(m.SmartPhoneFrame) << "play has no phone-camera frame";
  t.tap("i");
  EXPECT_TRUE(p.messageWindow);
  EXPECT_TRUE(p.PanelImage && p.PanelImage->enabled());
  EXPECT_EQ(t.prompt1(), "(Y)取消 (R)使用相机\n(X)跟着我 (A)来这里 \n(B)再见 (L)跳舞");
  t.tap("o");
  EXPECT_TRUE(m.SmartPhoneFrame->enabled());
  EXPECT_EQ(t.prompt2(), "(Y)取消 (L)拍摄 (R)拍摄并分享到SNS");
  EXPECT_FALSE(p.PanelImage && p.PanelImage->enabled()) << "the camera shows no panel";
  t.tap("i");
  EXPECT_FALSE(m.SmartPhoneFrame->enabled());
  EXPECT_FALSE(p.messageWindow);
  EXPECT_NE(t.legend(), "");
}
