// On foot with nothing open: the button legend, a cake offered to another player's ghost beside the
// player, and a bow shot on X that takes one arrow from the bundle.
#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/danger/ball2.h"
#include "game/items/item_name.h"
#include "tests/game/scenario/action_tour.h"

// Checks three things in turn on one stretch of open ground: the legend with empty hands, the
// offer beside a ghost, and the shot. The ghost is borrowed: its position, label and held item are
// saved before they are changed and put back before the bow comes out, and letGo() parts the cake
// from the bow.
TOUR_STOP(70, TheLegendAGhostsGiftAndABowShot) {
  Character& p = t.me();
  Main& m = t.director();
  t.standAt(t.openGround());
  const std::string kick = m.caniOS() ? "(X)踢击\n" : "";
  // A flyMode of 0 expects the flying line for R and any other value the jumping line, so the
  // legend check holds under either setting.
  const std::string flight = m.env1.flyMode != 0 ? "(R)跳跃\n" : "(R)飞行\n";
  EXPECT_EQ(t.legend(), "(B)蹲下\n" + kick + "(Y)呼喊\n" + flight + "(L)信息");

  m.createGhosts();
  ASSERT_FALSE(m.netGhost.empty());
  ASSERT_TRUE(m.netGhost[0]) << "no ghost figure in play";
  auto* name = m.netGhostName[0] ? m.netGhostName[0]->getComponent<engine::render::WorldText>() : nullptr;
  ASSERT_TRUE(name) << "the ghost has no name label";
  const std::string ownName = name->text();
  const engine::Vec3 ghostWasAt = m.netGhost[0]->transform().position();
  const int ghostHeld = m.netGhostIsItemHave[0];
  m.netGhost[0]->transform().setPosition(p.transform().position() + p.transform().right() * 0.5f);
  name->setText("Bob");
  m.netGhostIsItemHave[0] = -1;
  t.hold("Cake");
  t.frames();
  EXPECT_EQ(t.prompt1(), "(A)交给" + ItemName::Instance().GetName("Cake"));
  m.netGhost[0]->transform().setPosition(ghostWasAt);
  name->setText(ownName);
  m.netGhostIsItemHave[0] = ghostHeld;
  t.frames();
  EXPECT_EQ(t.prompt1(), "") << "the ghost gone, nothing is offered";

  t.letGo();
  ball2* arrows = t.hold("bow").getComponent<ball2>();
  ASSERT_TRUE(arrows) << "the bow has no arrow count";
  // Starting from two, one shot must leave 1, which tells a single arrow spent from a bundle
  // emptied.
  arrows->zansu = 2;
  t.tap("l");
  EXPECT_EQ(arrows->zansu, 1);
  EXPECT_GT(p.timer4, 0.8f) << "the bow's cool-down";
  EXPECT_TRUE(t.framesUntil([&] { return p.nowSwing; }, 30)) << "the arrow never left the bow";
  t.letGo();
}
