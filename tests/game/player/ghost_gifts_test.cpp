// Giving food to another player's ghost: which ghost qualifies, the prompt, and on A the command sent,
// logged and the food gone from the hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "game/player/joypad.h"
#include "tests/game/player/player_world.h"

namespace test {
namespace {

using engine::Vec3;

// The defaults of besideGhost meet every condition for a gift once the item is food. Each
// parameter then lets a test break one condition: the item, the name, the ghost's hand or the
// distance.
class GhostGifts : public PlayerWorld {
 protected:
  // The player holding `item` and ghost 0, named `name` and holding `ghostHolds`, `away` metres east.
  Character& besideGhost(const char* item, const std::string& name = "Bob", int ghostHolds = -1, float away = 0.5f) {
    Character& p = playerInTheOpen();
    // The second ghost stands 50 m off, so whatever is offered can only be meant for ghost 0.
    main->env1.ghostMax = 2;
    main->createGhosts();
    EXPECT_TRUE(main->netGhost[0]);
    main->netGhost[0]->transform().setPosition(p.transform().position() + Vec3(away, 0, 0));
    main->netGhost[1]->transform().setPosition(p.transform().position() + Vec3(50, 0, 0));
    // The name is written to the ghost's text label, which is where the gift line has to find it.
    main->netGhostName[0]->getComponent<engine::render::WorldText>()->setText(name);
    // The value -1 stands for an empty hand, as it does in the player's own isItemHave.
    main->netGhostIsItemHave[0] = ghostHolds;
    // This reference reads false once the object is destroyed, which is how a test can tell that
    // the food is gone and not merely dropped.
    food = world->scene.create(item);
    p.holdItem = food;
    p.isItemHave = 7;
    return p;
  }
  engine::Ref<engine::SceneObject> food;
};

// The first row is the one that qualifies, and each later row changes a single condition. The
// distance limit lies between 0.5 m, which is accepted, and 0.7 m, which is not.
TEST_F(GhostGifts, OnlyANamedEmptyHandedGhostCloseByIsOfferedFood) {
  const struct {
    const char* what;
    const char* item;
    const char* name;
    int ghostHolds;
    float away;
    bool offered;
  } cases[] = {
      {"food for a ghost beside", "Cake", "Bob", -1, 0.5f, true},
      {"a ghost at 0.7 m", "Cake", "Bob", -1, 0.7f, false},
      {"a ghost with no name", "Cake", "", -1, 0.5f, false},
      {"a ghost holding something", "Cake", "Bob", 3, 0.5f, false},
      {"no food in hand", "Bat", "Bob", -1, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    freshWorld();
    // The language is set after the world is rebuilt and before the line runs, since the expected
    // prompt is the English one.
    Main::English = true;
    Character& p = besideGhost(c.item, c.name, c.ghostHolds, c.away);
    // From x = 0 the distance is exactly the offset.
    p.transform().setPosition(Vec3(0, 0, -45));
    // The ghost was placed relative to the player's earlier position, so it has to be moved too
    // once the player stands at x = 0.
    main->netGhost[0]->transform().setPosition(Vec3(c.away, 0, -45));
    EXPECT_EQ(p.ghostGiftLine(), c.offered);
    EXPECT_EQ(p.preAction1, c.offered ? "(A)Give Cake" : "");
  }
}

TEST_F(GhostGifts, TheChinesePromptGivesTheFoodsDisplayName) {
  Character& p = besideGhost("Cake");
  EXPECT_TRUE(p.ghostGiftLine());
  // Searching backwards from index 0 can match only at the start, so this checks the prefix
  // without fixing the display name.
  EXPECT_EQ(p.preAction1.rfind("(A)交给", 0), 0u);
  EXPECT_NE(p.preAction1, "(A)交给Cake") << "the display name, not the object name";
}

TEST_F(GhostGifts, AGiftSendsTheCommandAndTheFoodLeavesTheHand) {
  Character& p = besideGhost("Cake");
  Main::SetActive(main->canvas.get(), "Ghost", true);
  ASSERT_TRUE(main->GhostNameField);
  main->GhostNameField->setText("Ann");
  // Clearing the log first makes sure that the entries found below come from this gift and not
  // from the setup.
  engine::log::clear();
  main->_joypadA->onClicked = true;
  // The hand is empty after one frame, but the object itself is only expected to be gone after two
  // more, so the two are checked apart.
  step();
  EXPECT_FALSE(p.holdItem);
  EXPECT_EQ(p.isItemHave, -1);
  step(2);
  EXPECT_FALSE(food) << "the food is destroyed";
  EXPECT_TRUE(engine::log::contains("act=pos")) << "the position is sent at once";
  EXPECT_TRUE(engine::log::contains("act=set&val=Ann")) << "the command goes out under the player's name";
  // The recipient's name comes between the markers, followed by the command; %2C is the
  // URL-encoded comma of "give,Cake".
  EXPECT_TRUE(engine::log::contains("<>Bob<>give%2CCake"));
}

// The sender's name is taken from the window that is open: Ann from the ghost window above, Cid
// from the chat window here.
TEST_F(GhostGifts, TheChatWindowsNameServesWhenTheGhostWindowIsShut) {
  Character& p = besideGhost("Cake");
  Main::SetActive(main->canvas.get(), "Ghost", false);
  Main::SetActive(main->canvas.get(), "Chat", true);
  ASSERT_TRUE(main->ChatNameField);
  main->ChatNameField->setText("Cid");
  engine::log::clear();
  main->_joypadA->onClicked = true;
  step(3);
  EXPECT_FALSE(p.holdItem);
  EXPECT_TRUE(engine::log::contains("act=set&val=Cid"));
}

// With no open window there is no sender's name. The gift must then fail as a whole: food taken
// from the hand without a command sent would simply be lost.
TEST_F(GhostGifts, WithNeitherOnlineWindowOpenNothingIsSentAndTheFoodStays) {
  Character& p = besideGhost("Cake");
  Main::SetActive(main->canvas.get(), "Ghost", false);
  Main::SetActive(main->canvas.get(), "Chat", false);
  engine::log::clear();
  main->_joypadA->onClicked = true;
  step(3);
  EXPECT_EQ(p.holdItem.get(), food.get());
  EXPECT_EQ(p.isItemHave, 7);
  EXPECT_FALSE(engine::log::contains("act=set"));
}

}  // namespace
}  // namespace test
