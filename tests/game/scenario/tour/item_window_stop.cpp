// The item window over a cola in the hand: its legend, B to cancel and keep it, A to drop it.
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/items/item_name.h"
#include "tests/game/scenario/action_tour.h"

namespace {

// The window opened over the item in the hand, as the item menu opens it.
void openItemWindow(Character& p) {
  p.itemWindow = true;
  if (p.PanelImage) p.PanelImage->setEnabled(true);
}

bool itemWindowClosed(const Character& p) { return !p.itemWindow && p.PanelImage && !p.PanelImage->enabled(); }

}  // namespace

TOUR_STOP(30, TheItemWindowKeepsTheColaOnBAndDropsItOnA) {
  Character& p = t.me();
  t.standAt(t.openGround());
  const engine::Ref<engine::SceneObject> cola(&t.hold("Cola"));
  openItemWindow(p);
  t.frames();
  EXPECT_EQ(t.prompt1(), "道具 " + ItemName::Instance().GetName("Cola") + "\n(B)取消 (A)丢弃 (L)投掷 (R)喝");
  EXPECT_EQ(t.legend(), "") << "the open window ends the frame before the legend";

  t.tap("k");
  EXPECT_TRUE(itemWindowClosed(p));
  EXPECT_TRUE(p.holdItem == cola) << "cancelled, the cola stays in the hand";
  EXPECT_NE(t.legend(), "");

  openItemWindow(p);
  t.tap("j");
  EXPECT_TRUE(itemWindowClosed(p));
  EXPECT_TRUE(t.framesUntil([&] { return !p.holdItem; }, 90)) << "the cola never left the hand";
  EXPECT_EQ(p.isItemHave, -1);
  if (cola) engine::destroy(cola.get());
}
