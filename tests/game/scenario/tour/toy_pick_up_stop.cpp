// A basketball lying at the player's feet, taken into the hand with A.
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/director/object_names.h"
#include "tests/game/scenario/action_tour.h"

// Creates a ball just ahead of the player, waits for the sensor to report it, and takes it through
// the ordinary prompt. The pick-up also sets the launch point, so the end of the stop clears more
// than the hand.
TOUR_STOP(150, ABallAtTheFeetTakenWithA) {
  const engine::Vec3 at(-92, 0, -45);
  t.standAt(at, 0);
  Character& me = t.me();
  auto ball = engine::Templates::create("bball", at + me.transform().forward() * 0.5f + engine::Vec3(0, 0.2f, 0));
  ASSERT_TRUE(ball);
  removeCloneSuffix(ball.get());
  // The wait ends as soon as the sensor has this very ball, or after 60 frames; the assertion
  // below tells the two apart.
  for (int i = 0; i < 60 && me.pickupItemObj.get() != ball.get(); ++i) t.frames();
  ASSERT_EQ(me.pickupItemObj.get(), ball.get()) << "the pick-up sensor meets the ball";
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)捡球");
  t.tap("j", 40);
  EXPECT_EQ(me.holdItem.get(), ball.get());
  EXPECT_GE(me.isItemHave, 0);
  EXPECT_TRUE(me.gunfire) << "ready to throw from its launch point";
  EXPECT_NE(ball->transform().parent(), nullptr) << "in the hand";

  // Empty-handed again for the next stop.
  engine::destroy(ball.get());
  me.holdItem = nullptr;
  me.isItemHave = -1;
  me.gunfire = nullptr;
  if (me.crosshair) me.crosshair->setEnabled(false);
  if (me.crosshair2) me.crosshair2->setEnabled(false);
  t.frames();
}
