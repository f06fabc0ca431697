// The claw machine, played with the fifty the player has: A pays and sends the claw away, B turns it
// sideways, A lowers it; then the machine finishes the play on its own.
#include "game/world/craw_trigger.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(170, TheClawMachineForFifty) {
  engine::SceneObject* machine = t.game().find("/ToyCraws/toycraw2");
  ASSERT_TRUE(machine);
  ASSERT_GE(t.director().craw.size(), 2u);
  CrawTrigger* claw = t.director().craw[1].get();
  ASSERT_TRUE(claw);
  Character& me = t.me();
  t.standAt(machine->transform().position() + engine::Vec3(0, 0, 1.1f), 180);  // before its glass
  t.frames(10);  // the pick-up sensor takes the machine in
  const int money = me.money;
  me.money = 50;
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)↑前进(50元)");

  t.tap("j");
  EXPECT_EQ(me.money, 0);
  EXPECT_EQ(claw->crawState, CrawTrigger::kAway);
  EXPECT_EQ(t.prompt1(), "(B)→右");
  t.tap("k");
  EXPECT_EQ(claw->crawState, CrawTrigger::kSideways);
  EXPECT_EQ(t.prompt1(), "(A)↓下降");
  t.tap("j");
  EXPECT_GE(claw->crawState, CrawTrigger::kLowering);

  for (int i = 0; i < 30 * 60 && claw->crawState != CrawTrigger::kIdle; ++i) t.frames();
  EXPECT_EQ(claw->crawState, CrawTrigger::kIdle) << "the machine is ready for the next play";
  me.money = money;
}
