// On the jeep only its riding line counts and A gets off; on foot the lover's hand is held up close.
#include "game/vocab/vehicles.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(20, TheJeepIsLeftWithAAndTheLoversHandHeldUpClose) {
  Character& p = t.me();
  t.standAt(t.openGround());
  p.mobileRide(vehicle::jeep);
  t.frames();
  ASSERT_TRUE(p.isMobile);
  EXPECT_EQ(t.prompt2(), "(A)下车");
  EXPECT_EQ(t.legend(), "") << "while riding nothing but the riding line";
  t.tap("i");
  EXPECT_FALSE(p.messageWindow) << "the phone waits while riding";

  t.tap("j");
  EXPECT_FALSE(p.isMobile);
  EXPECT_EQ(p.mobileNo, -1);
  EXPECT_EQ(p.transform().parent(), nullptr);
  EXPECT_EQ(t.prompt2(), "");
  EXPECT_NE(t.legend(), "") << "on foot the rest of the step is back";

  t.standAt(t.openGround());
  Character& lover = t.personInFront(kind::student, 0.5f);
  p.lover = lover.no;
  lover.lover = p.no;
  t.frames();
  EXPECT_TRUE(p.isHandShake);
  lover.transform().setPosition(p.transform().position() + p.transform().forward() * 2.f);
  t.frames();
  EXPECT_FALSE(p.isHandShake) << "two metres apart";
  t.putAway(lover);
}
