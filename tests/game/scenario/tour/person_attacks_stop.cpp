// A person frozen in ice in front of the player: the lighter's X thaws it, and it thanks the player.
#include "engine/anim/animator.h"
#include "tests/game/scenario/action_tour.h"

TOUR_STOP(80, TheLighterThawsAPersonFrozenInIce) {
  Character& p = t.me();
  t.standAt(t.openGround());
  Character& iced = t.personInFront(kind::student, 0.5f);
  iced.isIced = true;
  if (iced.anim) iced.anim->speed = 0;
  t.hold("Lighter");
  t.frames();
  EXPECT_EQ(t.prompt1(), "(X)燃烧");

  t.tap("l");
  EXPECT_FALSE(iced.isIced);
  EXPECT_FALSE(iced.freeze);
  EXPECT_FALSE(iced.isDead);
  EXPECT_FALSE(p.nowMurder) << "a thaw is no crime";
  EXPECT_TRUE(t.framesUntil([&] { return t.balloonOf(iced) == "谢谢"; }, 60)) << t.balloonOf(iced);
  t.letGo();
  t.putAway(iced);
}
