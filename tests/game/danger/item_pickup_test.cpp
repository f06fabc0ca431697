// The end of a pick-up: a dynamite stick taken into the hand is live for the detonator, whatever
// became of the other sticks.
#include <gtest/gtest.h>

#include "tests/game/world/effects_world.h"

namespace {

class ItemPickup : public test::EffectsWorld {};

TEST_F(ItemPickup, ADynamiteStickIsMarkedEvenWhenAnotherStickIsGone) {
  ASSERT_EQ(main->dynamites.size(), 5u);
  engine::destroy(main->dynamites[0].get());
  world->step();
  ASSERT_FALSE(main->dynamites[0]);
  p->holdItem = main->dynamites[3];
  p->itemPickup();
  EXPECT_TRUE(main->useDynamite);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(main->dynamiteState[k], k == 3) << k;
  EXPECT_EQ(main->dynamites[3]->transform().parent()->object().root(), &p->object());
}

}  // namespace
