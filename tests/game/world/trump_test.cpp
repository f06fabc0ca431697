// The card game at its table: who joins, the deal onto the members' hand slots, the status lines, the
// thinking, the player's picks and plays, and the end that sends everyone back to free time.
#include "game/world/trump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/input/scripted.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/schedule/states.h"
#include "tests/game/world/effects_world.h"

namespace {

using engine::Vec3;

// The tests drive the game by hand: people are placed, initGame starts it, and frames are stepped
// until the wanted state comes up. Seat 0 of the table is the player, whose turns the helpers
// play. The game pointer belongs to the current world and is bound again each time makeWorld runs.
class Trump : public test::EffectsWorld {
 protected:
  void makeWorld() override {
    // A fatal failure in the base only returns from the base, so the macro is needed to stop here
    // as well, before main is used.
    ASSERT_NO_FATAL_FAILURE(EffectsWorld::makeWorld());
    game = main->object().getComponent<trump>();
    ASSERT_TRUE(game);
    main->trumpGame = game;
  }

  // People 3 to 5 (and more when asked) stand around the player at the distances given.
  void peopleAt(std::initializer_list<float> distances) {
    std::vector<Character*> made;
    for (size_t i = 0; i < distances.size(); ++i) made.push_back(spawn(kind::student));
    world->step();
    const Vec3 at = p->transform().position();
    int i = 0;
    for (float d : distances) {
      // Even ones go to the right and odd ones to the left, each 0.3 further along z: distances 2,
      // 3 and 6.5 give the offsets (2, 0, 0), (-3, 0, 0.3) and (6.5, 0, 0.6). The real distance is
      // thus slightly more than the one asked for.
      made[i]->transform().setPosition(at + Vec3(d * (i % 2 ? -1.f : 1.f), 0, 0.3f * i));
      ++i;
    }
  }
  // Somebody without a balloon and somebody with an empty one both give an empty text.
  std::string balloon(const Character& c) const { return c.fukidasi ? c.fukidasi->text() : ""; }

  // The player's part: the weakest play the pile allows, else a pass.
  void playersTurn() {
    for (int s = 0; s < trumpRules::kHand; ++s) {
      // Each try starts from an empty selection, so one card alone is offered and a card refused
      // before does not go along with it.
      game->clearSelection();
      if (!game->selectSlot(s)) continue;
      game->dropCard();
      // An accepted play shows only in the state; after a refusal the state is not kPlaying and
      // the next slot is tried.
      if (game->state == trumpRules::kPlaying) return;
    }
    // The last card tried may still be selected here.
    game->clearSelection();
    game->passCard();
  }
  // Frames until the game is over, the player playing its turns; -1 when it does not end in time.
  int playOut(int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      // The check comes before the step, so a game that is already over gives 0, and one that ends
      // in the very last step still gives -1.
      if (game->state == trumpRules::kOff) return f;
      if (game->state == trumpRules::kTurn && game->playerNo == 0) playersTurn();
      world->step();
    }
    return -1;
  }
  // Both the state and the member must match. Running out of frames is not reported, so callers
  // that depend on the result assert the state afterwards. No turn is played for the player here.
  void stepUntil(int state, int member, int maxFrames = 3000) {
    for (int f = 0; f < maxFrames && !(game->state == state && game->playerNo == member); ++f) world->step();
  }

  trump* game = nullptr;
};

TEST_F(Trump, TheTableAndItsCardsAreInTheScene) {
  EXPECT_TRUE(world->find("/Yama"));
  EXPECT_TRUE(world->find("/Suteba"));
  auto slot = engine::Templates::create("trump2/CardPos");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->getComponent<engine::Collider>()) << "the pointer finds the slots";
  EXPECT_TRUE(engine::Templates::create("trump2/Card"));
  // The faces are numbered from 1 to 52, while the card objects in the scene run from card 0 to
  // card 51.
  for (int c = 1; c <= 52; ++c) {
    const auto* face = engine::render::Materials::find("trump2/trumpCards2_" + std::to_string(c));
    EXPECT_TRUE(face && face->texture()) << c;
  }
}

TEST_F(Trump, TwoPeopleInReachAreNotEnough) {
  // The people at 2 and 3 count and the one at 6.5 does not, which makes three with the player,
  // one short of a table.
  peopleAt({2, 3, 6.5f});
  game->initGame();
  EXPECT_EQ(balloon(*p), "成员们\n不够");
  EXPECT_EQ(game->state, trumpRules::kOff);
  world->step();
  EXPECT_EQ(main->MiniGameMode, 0);
  EXPECT_FALSE(world->find("/Main/card 0"));
}

TEST_F(Trump, TheFirstThreeInReachSitDownAndGetThirteenCardsEach) {
  // Four people compete for three seats. The one at 5 is left standing, and the player's number 2
  // comes first in the member list.
  peopleAt({2, 3, 4, 5});
  game->initGame();
  ASSERT_EQ(game->state, trumpRules::kDealing);
  EXPECT_EQ(game->member, (std::vector<int>{2, 3, 4, 5}));
  for (int m = 1; m < 4; ++m) EXPECT_EQ(Main::personAt(m + 2)->state, Character::st::idle);
  EXPECT_TRUE(world->find("/Main/card 51"));
  EXPECT_TRUE(world->find("/Yama") && world->find("/Suteba"));
  // The loop stops on the first frame after the deal, while all hands still hold their 13 cards.
  for (int f = 0; f < 2000 && game->state == trumpRules::kDealing; ++f) world->step();
  ASSERT_NE(game->state, trumpRules::kDealing);
  EXPECT_EQ(main->MiniGameMode, 1);
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(game->zanCard(m), 13) << m;
    // The cards are in the member's hand, on their slots.
    const int c = game->myCardNo[13 * m];
    // The four hands lie end to end in myCardNo and myCard, 13 slots each, so the hand of member 2
    // starts at slot 26. The value found there is the card's number, which indexes card.
    ASSERT_TRUE(game->card[c]);
    EXPECT_EQ(game->card[c]->transform().parent(), &Main::ch[game->member[m]]->transform()) << m;
    EXPECT_LT(engine::distance(game->card[c]->transform().position(), game->myCard[13 * m]->transform().position()),
              0.01f);
  }
  Character* seated = Main::personAt(game->member[2]);
  EXPECT_TRUE(seated->isCrouch && seated->wait);
  // Seat 2 lies straight ahead, two units from startPos along fwd.
  EXPECT_LT(engine::distance(seated->transform().position(), game->startPos + 2.f * game->fwd), 0.01f);
}

TEST_F(Trump, TheStatusLinesTellWhoseTurnItIsAndWhatWasPlayed) {
  Main::speed4 = 7;  // the thinking runs on real seconds, whatever the game speed
  peopleAt({2, 3, 4});
  game->initGame();
  stepUntil(trumpRules::kTurn, 0, 30000);
  ASSERT_EQ(game->state, trumpRules::kTurn);
  EXPECT_EQ(game->status, "轮到你了");
  // A marker text: if neither the play nor the pass wrote a status line, it would still be there.
  game->status = "before";
  // The slot is marked directly, without asking selectSlot, so the pile may refuse this card. Both
  // outcomes are accepted below.
  game->myCardSelectedNo[0] = 1;
  game->dropCard();
  if (game->state == trumpRules::kPlaying) {
    // The number is read while the card is still on its way; it joins dropCardNo by the time
    // kPlaying is over.
    const int played = game->playedCards()[0];
    EXPECT_EQ(game->status, "你 " + trumpRules::CardName(played));
    for (int f = 0; f < 300 && game->state == trumpRules::kPlaying; ++f) world->step();
    EXPECT_EQ(game->dropCardNo.back(), played) << game->state;
    EXPECT_LT(engine::distance(game->card[played]->transform().position(), game->suteba->transform().position()), 0.01f)
        << "the card lies on the pile";
  } else {
    game->clearSelection();
    game->passCard();
    EXPECT_EQ(game->status, "你跳过");
  }
  // Kept because the next member's line replaces status and pushes this one to status2.
  const std::string played = game->status;
  stepUntil(trumpRules::kTurn, 1, 30000);
  ASSERT_EQ(game->state, trumpRules::kTurn);
  Character* thinker = Main::personAt(game->member[1]);
  EXPECT_EQ(game->status, thinker->getLname(thinker->no) + " 思考中");
  EXPECT_EQ(game->status2, played) << "the player's line moved up";
  // A new trick clears every balloon at the table, the thinker's with them.
  EXPECT_EQ(balloon(*thinker), game->isTrickOpen() ? "" : "思考中");
  EXPECT_GE(game->timer, 2.4f);
  EXPECT_LE(game->timer, 8.f);
}

TEST_F(Trump, ASeededGameEndsInBothLanguagesAndEveryoneGoesBackToFreeTime) {
  for (bool english : {false, true}) {
    freshWorld();
    // The language is set before initGame, so the whole game runs in it.
    Main::English = english;
    peopleAt({2, 3, 4});
    game->initGame();
    game->speed = 25;  // a brisker table: the rules are the same
    ASSERT_GE(playOut(60000), 0) << "english " << english;
    world->step();
    EXPECT_EQ(main->MiniGameMode, 0);
    EXPECT_FALSE(world->find("/Main/card 0"));
    // At most one member can still play, so the game was played to its end and not broken off.
    EXPECT_LT(game->ableCount(), 2);
    for (int m = 1; m < 4; ++m) {
      Character* c = Main::personAt(game->member[m]);
      EXPECT_EQ(c->state, Character::st::freetime) << m;
      EXPECT_FALSE(c->isCrouch);
    }
    EXPECT_EQ(balloon(*p), english ? "Let's play\n again soon" : "下次再玩吧");
  }
}

TEST_F(Trump, AMemberWhoDiesIsPassedOverAndTheGameStillEnds) {
  peopleAt({2, 3, 4});
  game->initGame();
  game->speed = 25;
  // The playerNo argument is read once, at the call, so the wait is for the member who holds the
  // turn right after initGame.
  stepUntil(trumpRules::kChoosing, game->playerNo, 3000);
  Character* dying = Main::personAt(game->member[2]);
  dying->noBloodkill(Vec3(0, 0, 1), 1);
  world->step();
  EXPECT_FALSE(game->canPlay[2]);
  ASSERT_GE(playOut(60000), 0);
  EXPECT_TRUE(dying->isDead);
  // The end of the game sends the living members to free time but must leave a dead one in its
  // state.
  EXPECT_NE(dying->state, Character::st::freetime);
}

TEST_F(Trump, QuittingReleasesTheMembersAndRemovesTheCards) {
  peopleAt({2, 3, 4});
  game->initGame();
  world->step(10);
  game->endGame();
  world->step();
  EXPECT_EQ(game->state, trumpRules::kOff);
  EXPECT_EQ(main->MiniGameMode, 0);
  EXPECT_FALSE(world->find("/Main/card 0"));
  EXPECT_TRUE(game->card.empty() && game->myCard.empty());
  for (int m = 1; m < 4; ++m) {
    // The member list outlives the game, unlike card and myCard, so the seats can still be looked
    // up here.
    Character* c = Main::personAt(game->member[m]);
    EXPECT_EQ(c->state, Character::st::freetime);
    EXPECT_FALSE(c->isCrouch);
    EXPECT_EQ(c->lookTarget2, -1);
    EXPECT_EQ(balloon(*c), "下次再玩吧");
  }
}

TEST_F(Trump, ThePlayerPicksACardByPointingAtItsSlot) {
  world->scriptInput();
  peopleAt({2, 3, 4});
  game->initGame();
  stepUntil(trumpRules::kTurn, 0, 30000);
  ASSERT_EQ(game->state, trumpRules::kTurn);
  game->sutebaTop = 0;  // anything may be led
  engine::render::Camera* camera = engine::render::Camera::main();
  ASSERT_TRUE(camera);
  const Vec3 slot = game->myCard[0]->transform().position();
  camera->transform().setPosition(slot + Vec3(0, 1, 0));
  // The camera looks straight down from one unit above, so the slot is at the middle of the
  // screen. The up direction has to be z, since y would be parallel to the view.
  camera->transform().lookAt(slot, Vec3(0, 0, 1));
  engine::ScriptedInput::setMouse(engine::Input::screenSize() * 0.5f);
  engine::ScriptedInput::pressMouse(0);
  world->step();
  EXPECT_EQ(game->myCardSelectedNo[0], 1);
  const int c = game->myCardNo[0];
  EXPECT_GT(game->card[c]->transform().position().y, slot.y + 0.05f) << "a selected card stands up";
}

}  // namespace
