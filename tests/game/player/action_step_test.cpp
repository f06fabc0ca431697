// The action step's own lines: the card game owning the buttons, and the nearest person the later
// lines work on.
#include <gtest/gtest.h>

#include "game/player/action_frame.h"
#include "game/player/joypad.h"
#include "game/world/trump.h"
#include "tests/game/player/player_world.h"

namespace {

using engine::Vec3;

class ActionStep : public test::PlayerWorld {};

// With MiniGameMode on and the game in kTurn, playerNo decides who owns the buttons: 0 is the
// player. The hint line shows status2 above status, and the button list is added only on the
// player's turn.
TEST_F(ActionStep, TheCardGameOwnsTheButtonsOnlyOnThePlayersTurn) {
  Character& p = playerInTheOpen();
  trump* game = main->object().getComponent<trump>();
  ASSERT_TRUE(game);
  game->setEnabled(false);  // its table frames would move the turn on
  main->trumpGame = game;
  main->MiniGameMode = 1;
  game->status2 = "a";
  game->status = "b";

  game->state = trumpRules::kTurn;
  game->playerNo = 1;
  step();
  EXPECT_EQ(p.preAction2, "a\nb") << "another member's turn: only the status";

  game->playerNo = 0;
  step();
  EXPECT_EQ(p.preAction2, "a\nb\n(A)出牌 (B)跳过 (R)取消游戏");

  // The state is still kTurn with playerNo 0, so the click reaches the game and ends it.
  main->_joypadR->onClicked = true;
  step();
  EXPECT_EQ(game->state, trumpRules::kOff) << "R quits the game";
}

TEST_F(ActionStep, ANearestPersonThatIsGoneIsLookedForAgain) {
  Character& p = playerInTheOpen();
  Character* near = spawn(kind::student);
  step();
  near->transform().setPosition(p.transform().position() + Vec3(0.5f, 0, 0));
  // An index past the end of Main::ch. It must be replaced by a new search, not used to read the
  // list.
  p.lookableNearestNo = static_cast<int>(Main::ch.size()) + 5;  // no such person

  ActionFrame f = p.nearestForAction();
  EXPECT_EQ(p.lookableNearestNo, near->no) << "stored back";
  EXPECT_EQ(f.nearestNo, near->no);
  EXPECT_NEAR(f.nearestDistance, 0.5f, 0.05f);
  EXPECT_TRUE(f.nearestInReach());

  near->transform().setPosition(p.transform().position() + Vec3(1, 0, 0));
  // The comparison is strict: 0.5 m is in reach, 1 m no longer is.
  EXPECT_FALSE(p.nearestForAction().nearestInReach()) << "exactly 1 m is out of reach";
}

TEST_F(ActionStep, WithNobodyNearTheFrameHasNoNearestPerson) {
  Character& p = playerInTheOpen();
  p.lookableNearestNo = -1;
  ActionFrame f = p.nearestForAction();
  // The distance is 0 when nobody is near, so noNearest is what tells an absent person from one
  // standing at the same spot.
  EXPECT_TRUE(f.noNearest);
  EXPECT_EQ(f.nearestNo, -1);
  EXPECT_EQ(f.nearestDistance, 0);
}

}  // namespace
