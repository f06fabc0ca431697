// Seated at the bad-rumour computer with a thousand, A posts a rumour; A opens and shuts the incinerator;
// then R held sets off a hop.
#include "engine/anim/animator.h"
#include "game/director/main2.h"
#include "game/world/incinerator.h"
#include "tests/game/scenario/action_tour.h"

// Three separate checks share this stop, each moving the player to its own place first: the
// computer seat, the furnace point, then open ground. State set by hand for one part, such as the
// seated flag and the fly mode, is put back before the stop moves on or ends.
TOUR_STOP(90, ARumourIsPostedTheIncineratorOpenedAndShutAndRHops) {
  Character& p = t.me();
  ASSERT_TRUE(p.main2);
  constexpr size_t kBadRumourSeat = 15;
  const engine::SceneObject* seat = p.main2->wayPoints.at(kBadRumourSeat).get();
  ASSERT_TRUE(seat) << "no bad-rumour computer";
  t.standAt(seat->transform().position() + engine::Vec3(0.3f, 0, 0));
  // The flag is set directly and no chair is taken, so nothing else will clear it; it is reset by
  // hand after the post, together with the typing animation.
  p.isSitdown = true;
  p.money = 1000;
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)散布坏消息（1000元）");

  t.tap("j");
  EXPECT_EQ(p.money, 0);
  EXPECT_NE(t.message().find("的坏消息被散布给了#"), std::string::npos) << t.message();
  p.isSitdown = false;
  if (p.anim) p.anim->setBool("typing", false);

  Main& m = t.director();
  ASSERT_TRUE(m.incinerator) << "no incinerator";
  constexpr size_t kIncineratorPoint = 22;
  const engine::SceneObject* furnace = m.points.at(kIncineratorPoint).get();
  ASSERT_TRUE(furnace);
  t.standAt(furnace->transform().position() + engine::Vec3(0.5f, 0, 0));
  ASSERT_EQ(m.incinerator->state, incinerator::closed);
  EXPECT_EQ(t.prompt1(), "(A)打开焚烧炉\n(X)点火");
  t.tap("j");
  // The doors take time to move, so the state is polled for up to 150 frames, and the closing
  // prompt is read only after it says opened.
  EXPECT_TRUE(t.framesUntil([&] { return m.incinerator->state == incinerator::opened; }, 150))
      << "its doors never opened";
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)关闭焚烧炉\n(X)点火");
  t.tap("j");
  EXPECT_TRUE(t.framesUntil([&] { return m.incinerator->state == incinerator::closed; }, 150))
      << "its doors never shut";

  t.standAt(t.openGround());
  const int flyMode = m.env1.flyMode;
  m.env1.flyMode = 1;
  t.holdKey("o", 2, 0);
  EXPECT_TRUE(p.isJump2) << "with R set to jump, a jump";
  EXPECT_FALSE(p.isJump);
  const engine::Vec3 from = p.transform().position();
  EXPECT_TRUE(t.framesUntil([&] { return !p.isJump2; }, 120)) << "the jump never ended";
  const engine::Vec3 to = p.transform().position();
  // Height is zeroed on both points, so only ground covered counts; a hop straight up and down
  // would measure 0 and fail.
  EXPECT_GT(engine::distance(engine::Vec3(from.x, 0, from.z), engine::Vec3(to.x, 0, to.z)), 1) << "the hop goes ahead";
  m.env1.flyMode = flyMode;
}
