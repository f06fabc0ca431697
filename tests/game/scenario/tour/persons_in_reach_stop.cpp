#include <string>

#include "engine/render/world_text.h"
#include "game/schedule/states.h"
#include "game/vocab/kinds.h"
#include "tests/game/scenario/action_tour.h"

// A classmate in reach: asked to follow, then taken up in the arms (put down at the next stop).
TOUR_STOP(190, AClassmateFollowsAndIsCarried) {
  const engine::Vec3 here(-92, 0, -45);
  t.standAt(here);
  Character& mate = t.personAt(kind::student, here + t.me().transform().forward() * 0.6f);
  mate.wait = true;  // stopped where it was put, as the player's eyes find it
  t.me().lookableNearestNo = mate.no;
  t.frames(2);
  const std::string label = "#" + std::to_string(mate.no + 1) + " " + t.me().getName(mate.no);
  const std::string head = "(A)交谈 (B)跟着我\n(R)抱起 (L)信息\n";
  EXPECT_EQ(t.prompt1().substr(0, head.size() + label.size()), head + label);

  mate.wait = false;
  t.tap("k");
  EXPECT_EQ(t.me().fukidasi ? t.me().fukidasi->text() : "", "跟着我");
  EXPECT_EQ(mate.state, Character::st::FollowMe);
  EXPECT_EQ(mate.goalNo, t.me().no);

  mate.transform().setPosition(t.me().transform().position() + t.me().transform().forward() * 0.6f);
  t.frames(1);
  t.tap("o");
  EXPECT_EQ(t.me().isDakko, mate.no);
  EXPECT_TRUE(mate.freeze);
  EXPECT_EQ(t.prompt2(), "(A)放下");
}
