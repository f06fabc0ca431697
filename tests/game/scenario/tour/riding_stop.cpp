// A by the jeep gets on it, then only its riding line counts and A gets off; on foot the lover's hand is
// held up close.
#include "game/items/item_name.h"
#include "game/vocab/vehicles.h"
#include "tests/game/scenario/action_tour.h"

// Follows one ride from prompt to dismount, with mobileNo going from the jeep's number back to -1,
// and then reuses the player on foot for the hand check. The ride has to be over first, because
// while it lasts the other prompts are held back.
TOUR_STOP(20, TheJeepIsTakenAndLeftWithAAndTheLoversHandHeldUpClose) {
  Character& p = t.me();
  // The vehicle number doubles as the index into mobiles, so the list must be longer than that
  // number before it is read.
  ASSERT_GT(p.mobiles.size(), static_cast<size_t>(vehicle::jeep));
  const engine::Ref<engine::SceneObject> jeep = p.mobiles[vehicle::jeep];
  ASSERT_TRUE(jeep) << "no jeep in the car park";
  t.standAt(jeep->transform().position() + engine::Vec3(0.3f, 0, 0));
  EXPECT_EQ(t.prompt1(), "(A)" + ItemName::Instance().GetName2(jeep->name()) + "乘坐");
  t.tap("j");
  ASSERT_TRUE(p.isMobile);
  EXPECT_EQ(p.mobileNo, vehicle::jeep);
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
  // The bond is entered on both sides, each holding the other's number. The hand is then expected
  // up at 0.5 and down at 2.
  p.lover = lover.no;
  lover.lover = p.no;
  t.frames();
  EXPECT_TRUE(p.isHandShake);
  lover.transform().setPosition(p.transform().position() + p.transform().forward() * 2.f);
  t.frames();
  EXPECT_FALSE(p.isHandShake) << "two metres apart";
  t.putAway(lover);
}
