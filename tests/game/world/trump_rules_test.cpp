// The card game's rules on their own: card powers and names, sorting, the deal, plays against the pile,
// passes and tricks, the computer members' choice and whole games played in a loop.
#include "game/world/trump_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "game/director/main.h"

namespace {

using Rules = trumpRules;
// Exercises the card rules without a scene, first on small positions built by hand and then on
// whole games. Every hand lies in one array of kHand slots per member, with this value marking an
// empty slot. A game deals until it reaches kChoosing, where chooseTurn hands a member the turn;
// an accepted play goes to kPlaying and landPlay completes it, while a pass goes straight back to
// kChoosing. The game ends once fewer than two members can still play. Card names also depend on
// the static language flag in Main.
constexpr int E = Rules::kEmpty;

// A card of the given power (2 the three ... 14 the two) and suit.
int cardOf(int power, int suit = 0) { return (power >= 13 ? power - 13 : power) * 4 + suit; }

// Member m holds these cards and nothing else; the others hold `filler` each when given.
void give(Rules& g, int m, std::vector<int> cards) {
  // Member m owns slots kHand * m up to, but not including, kHand * (m + 1), so member 1 has 13 to
  // 25. Emptying them first keeps no old card behind a shorter hand.
  std::fill(g.myCardNo.begin() + Rules::kHand * m, g.myCardNo.begin() + Rules::kHand * (m + 1), E);
  std::copy(cards.begin(), cards.end(), g.myCardNo.begin() + Rules::kHand * m);
  // Sorting puts the cards in power order from the member's first slot, which the slot numbers in
  // the tests rely on.
  g.sortHands();
}

// A game in the middle: everyone holds a few cards, it is member `turn`'s turn, and `pile` was the last play.
Rules midGame(int turn, std::vector<int> pile) {
  Rules g;
  // A power is one less than the number on the card: 3 is a four, 6 a seven, 10 a jack, 11 a queen
  // and 12 a king. The player therefore holds 4 4 7 7 7 Q.
  give(g, 0, {cardOf(3, 0), cardOf(3, 1), cardOf(6, 0), cardOf(6, 1), cardOf(6, 2), cardOf(11, 0)});
  give(g, 1, {cardOf(4, 0), cardOf(4, 1), cardOf(9, 0)});
  give(g, 2, {cardOf(5, 0), cardOf(12, 0), cardOf(12, 1)});
  give(g, 3, {cardOf(7, 0), cardOf(8, 0), cardOf(10, 3)});
  g.dropCardNo = pile;
  // sutebaTop counts the cards on the pile and dropCount those of the last play. They agree here
  // because the pile is a single play; with an empty pile both are 0 and the turn is a free lead.
  g.sutebaTop = static_cast<int>(pile.size());
  g.dropCount = static_cast<int>(pile.size());
  g.playerNo = turn;
  g.state = Rules::kTurn;
  return g;
}

std::vector<int> hand(const Rules& g, int m) {
  // All thirteen slots are copied, the empty ones too.
  return {g.myCardNo.begin() + Rules::kHand * m, g.myCardNo.begin() + Rules::kHand * (m + 1)};
}

TEST(TrumpRules, PowersRunFromTheThreeToTheTwoWhateverTheSuit) {
  // Dividing a card by 4 gives its rank counted from the ace: 8 / 4 = 2 is the three, with power
  // 2, and 51 / 4 = 12 is the king. Ranks 0 and 1 go up by 13, so card 3 has power 13 and card 7
  // has 14.
  struct Case {
    int card, power;
  } cases[] = {{8, 2}, {11, 2}, {12, 3}, {48, 12}, {51, 12}, {0, 13}, {3, 13}, {4, 14}, {7, 14}, {36, 9}};
  for (const Case& c : cases) EXPECT_EQ(Rules::CardPower(c.card), c.power) << c.card;
  for (int c = 0; c < Rules::kCards; ++c) {
    EXPECT_GE(Rules::CardPower(c), Rules::CardPower(8)) << c;
    EXPECT_LE(Rules::CardPower(c), Rules::CardPower(4)) << c;
    // c / 4 * 4 is the first suit of the same rank, as 39 becomes 36.
    EXPECT_EQ(Rules::CardPower(c), Rules::CardPower(c / 4 * 4)) << "suits never count: " << c;
  }
  EXPECT_GT(Rules::CardPower(0), Rules::CardPower(48)) << "an ace beats a king";
}

TEST(TrumpRules, CardNamesAreSuitThenRankInTheLanguage) {
  // The remainder by 4 gives the suit and the quotient the rank from the ace: 37 is 9 * 4 + 1, the
  // ten of the second suit.
  struct Case {
    int card;
    const char *chinese, *english;
  } cases[] = {{0, "黑桃A", "SpaA"},  {37, "方片10", "Dia10"}, {42, "梅花J", "CloJ"}, {47, "红心Q", "HeaQ"},
               {51, "红心K", "HeaK"}, {4, "黑桃2", "Spa2"},    {E, "空白", "Empty"}};
  for (const Case& c : cases) {
    Main::English = false;
    EXPECT_EQ(Rules::CardName(c.card), c.chinese);
    Main::English = true;
    EXPECT_EQ(Rules::CardName(c.card), c.english);
  }
  // The flag is static, so it is put back here rather than left in English for the tests that
  // follow.
  Main::English = false;
  // Ranks count from 1 here, so the ace is 1 and the king 13.
  EXPECT_EQ(Rules::FHName(1), "A");
  EXPECT_EQ(Rules::FHName(13), "K");
  EXPECT_EQ(Rules::FHName(7), "7");
}

TEST(TrumpRules, SortingPutsEveryHandInPowerOrderWithEmptySlotsLast) {
  Rules g;
  // Powers 4, 3, 2, a hole, then a two and a king: one bubble pass per length would leave it unsorted.
  const std::vector<int> cards = {cardOf(4), E, cardOf(3), cardOf(2), E, cardOf(14), cardOf(12)};
  std::copy(cards.begin(), cards.end(), g.myCardNo.begin() + Rules::kHand);
  // The mark sits on a slot that holds no card, and sorting then moves a card into it.
  g.myCardSelectedNo[Rules::kHand + 1] = 1;
  g.sortHands();
  // Five cards and eight empty slots make up the full hand of thirteen.
  const std::vector<int> want = {cardOf(2), cardOf(3), cardOf(4), cardOf(12), cardOf(14), E, E, E, E, E, E, E, E};
  EXPECT_EQ(hand(g, 1), want);
  EXPECT_EQ(g.myCardSelectedNo[Rules::kHand + 1], 1) << "the selection stays with its slot";
}

TEST(TrumpRules, TheDealGivesThirteenSortedCardsEachAndDrawsTheFirstPlayer) {
  // A fixed seed gives the same deal on every run.
  engine::Random::seed(7);
  Rules g;
  g.newDeal();
  EXPECT_EQ(g.state, Rules::kDealing);
  EXPECT_EQ(g.yamaTop, 51);
  // The step limit turns a deal that never finishes into a failed assertion instead of a hang.
  int steps = 0;
  while (g.state == Rules::kDealing && steps++ < 1000) g.deal();
  ASSERT_EQ(g.state, Rules::kChoosing);
  EXPECT_GE(g.playerNo, 0);
  EXPECT_LT(g.playerNo, Rules::kMembers);
  std::set<int> seen;
  for (int m = 0; m < Rules::kMembers; ++m) {
    EXPECT_EQ(g.zanCard(m), Rules::kHand);
    const std::vector<int> h = hand(g, m);
    EXPECT_TRUE(
        std::is_sorted(h.begin(), h.end(), [](int a, int b) { return Rules::CardPower(a) < Rules::CardPower(b); }));
    seen.insert(h.begin(), h.end());
  }
  // Four hands of thirteen make 52 slots, so 52 different values mean that no card was dealt
  // twice.
  EXPECT_EQ(seen.size(), 52u);
}

TEST(TrumpRules, ThePlayerPlaysExactlyItsSelectionWhenThePileAllowsIt) {
  // The player's hand: 4 4 7 7 7 Q (slots 0 to 5).
  struct Case {
    const char* what;
    std::vector<int> pile;
    std::vector<int> selected;
    bool plays;
  } cases[] = {
      {"a lead of one", {}, {2}, true},
      {"a lead of three of a kind", {}, {2, 3, 4}, true},
      {"a lead of two ranks", {}, {1, 2}, false},
      {"a pair on a lower pair", {cardOf(5, 0), cardOf(5, 1)}, {2, 4}, true},
      {"a pair on a higher pair", {cardOf(9, 0), cardOf(9, 1)}, {2, 3}, false},
      {"a pair on an equal pair", {cardOf(6, 1), cardOf(6, 3)}, {2, 3}, false},
      {"one card on a pair", {cardOf(5, 0), cardOf(5, 1)}, {5}, false},
      {"three cards on a pair", {cardOf(5, 0), cardOf(5, 1)}, {2, 3, 4}, false},
      {"nothing selected", {}, {}, false},
  };
  // A follow needs the same number of cards and a strictly higher power: slots 2 and 4 hold sevens
  // of power 6, which beat a pair of power 5 but not one of power 6.
  for (const Case& c : cases) {
    Rules g = midGame(0, c.pile);
    for (int s : c.selected) g.myCardSelectedNo[s] = 1;
    // The cards are noted before the play, because landing it takes them out of the hand.
    std::vector<int> chosen;
    for (int s : c.selected) chosen.push_back(g.myCardNo[s]);
    EXPECT_EQ(g.playSelected(), c.plays) << c.what;
    if (!c.plays) {
      // A refused play leaves the turn where it was, so the player can choose again.
      EXPECT_EQ(g.state, Rules::kTurn) << c.what;
      continue;
    }
    EXPECT_EQ(g.state, Rules::kPlaying) << c.what;
    EXPECT_EQ(g.dropCount, static_cast<int>(chosen.size())) << c.what;
    EXPECT_EQ(g.playedCards(), chosen) << c.what;
    EXPECT_EQ(g.selectedCount(), 0) << c.what;
    // Playing and landing are separate steps; the hand and the pile are checked after the second.
    g.landPlay();
    EXPECT_EQ(g.zanCard(0), 6 - static_cast<int>(chosen.size())) << c.what;
    // The latest play lies at the end of the pile, above what was there before.
    EXPECT_EQ(std::vector<int>(g.dropCardNo.end() - chosen.size(), g.dropCardNo.end()), chosen) << c.what;
  }
}

TEST(TrumpRules, SelectingFollowsThePileAndOneRankAtATime) {
  Rules g = midGame(0, {cardOf(5, 0), cardOf(5, 1)});
  EXPECT_FALSE(g.selectSlot(0)) << "a pair of fours does not beat fives";
  EXPECT_FALSE(g.selectSlot(5)) << "a lone queen is no pair";
  // With a pair on the pile one call selects a whole pair: slot 2 brings slot 3 with it, and the
  // third seven stays out.
  EXPECT_TRUE(g.selectSlot(2));
  EXPECT_EQ(g.selectedCount(), 2);
  EXPECT_TRUE(g.myCardSelectedNo[2] && g.myCardSelectedNo[3]);
  // On an open trick a call adds only its own slot, so a pair takes two calls. The refused call
  // between them leaves the first selection as it was.
  g = midGame(0, {});
  EXPECT_TRUE(g.selectSlot(0));
  EXPECT_FALSE(g.selectSlot(2)) << "another rank while a four is selected";
  EXPECT_TRUE(g.selectSlot(1));
  EXPECT_EQ(g.selectedCount(), 2);
}

TEST(TrumpRules, APassIsRefusedWhileTheTrickIsOpenAndClearsTheSelection) {
  Rules g = midGame(0, {});
  EXPECT_TRUE(g.isTrickOpen());
  EXPECT_FALSE(g.passTurn());
  EXPECT_EQ(g.state, Rules::kTurn);
  g = midGame(0, {cardOf(12, 2)});
  g.myCardSelectedNo[0] = 1;
  // A pass marks the member, moves on to the next and goes back to kChoosing, where chooseTurn
  // decides whether that member gets a turn.
  EXPECT_TRUE(g.passTurn());
  EXPECT_EQ(g.isPass[0], 1);
  EXPECT_EQ(g.selectedCount(), 0);
  EXPECT_EQ(g.playerNo, 1);
  EXPECT_EQ(g.state, Rules::kChoosing);
}

TEST(TrumpRules, ANewTurnOfThePlayerStartsWithNothingSelected) {
  Rules g = midGame(0, {cardOf(2, 2)});
  g.state = Rules::kChoosing;
  // This stands for a selection left over from earlier; if it survived, the next play would
  // include a card not chosen in this turn.
  g.myCardSelectedNo[5] = 1;
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::started);
  EXPECT_EQ(g.selectedCount(), 0);
}

TEST(TrumpRules, PassedAndAbsentMembersGetNoTurnAndTheLastOneLeadsFreely) {
  Rules g = midGame(1, {cardOf(11, 1)});  // a queen on the pile; member 1 to move
  g.state = Rules::kChoosing;
  g.isPass[1] = 1;
  g.canPlay[2] = false;
  // Each call deals with one member: the first skips 1, who has passed, the second skips 2, who is
  // absent, and the third starts 3.
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::skipped);
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::skipped);
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::started);
  EXPECT_EQ(g.playerNo, 3);
  EXPECT_FALSE(g.isTrickOpen()) << "member 3 must still beat the pile or pass";
  // Member 3's best card has power 10, so it passes. That leaves member 0 as the only one still in
  // who has not passed, and the trick opens.
  EXPECT_EQ(g.computerTurn(), -1) << "nothing of member 3 beats power 11";
  EXPECT_TRUE(g.isTrickOpen()) << "both others still playing have passed";
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::started);
  EXPECT_EQ(g.playerNo, 0);
  g.myCardSelectedNo[0] = g.myCardSelectedNo[1] = 1;  // any lead, a lower pair too
  // The pair has power 3 and would lose to the queen, but on an open trick the pile no longer has
  // to be beaten.
  ASSERT_TRUE(g.playSelected());
  g.landPlay();
  EXPECT_EQ(g.isPass, std::vector<int>(4, 0)) << "the lead starts a new trick";
}

TEST(TrumpRules, WhenTheOnlyMemberLeftToAnswerLeavesTheTrickIsOver) {
  Rules g = midGame(1, {cardOf(11, 1)});
  g.state = Rules::kChoosing;
  g.isPass[1] = g.isPass[3] = 1;
  g.canPlay[0] = g.canPlay[2] = false;  // the pile's owner and the one who had not passed
  // Two still play: 1 and 3, who both passed; one of them must lead or the game would stall.
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::started);
  // Member 1 gets the turn although its own pass is still marked when chooseTurn is called.
  EXPECT_EQ(g.playerNo, 1);
  EXPECT_TRUE(g.isTrickOpen());
}

TEST(TrumpRules, FewerThanTwoStillPlayingEndTheGame) {
  Rules g = midGame(0, {});
  g.state = Rules::kChoosing;
  // There are two ways to be out: member 1 may not play, and member 2 has no cards. Members 0 and
  // 3 remain, which is just enough to go on.
  g.canPlay[1] = false;
  give(g, 2, {});
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::started);
  // The call before moved the state on to kTurn, so it is set back for chooseTurn to be asked
  // again.
  g.state = Rules::kChoosing;
  g.canPlay[3] = false;
  EXPECT_EQ(g.chooseTurn(), Rules::Turn::ending);
  EXPECT_EQ(g.state, Rules::kEnding);
}

TEST(TrumpRules, AMemberWhoLeavesOnItsTurnIsPassedOver) {
  Rules g = midGame(2, {});
  // For a member who can play it answers false, and the turn stays.
  EXPECT_FALSE(g.skipUnable());
  g.canPlay[2] = false;
  EXPECT_TRUE(g.skipUnable());
  EXPECT_EQ(g.playerNo, 3);
  EXPECT_EQ(g.state, Rules::kChoosing);
}

TEST(TrumpRules, ComputerMembersLeadTheirBiggestSetAndFollowWithTheWeakestThatBeats) {
  Rules g = midGame(1, {});  // member 1: 5 5 10
  // The result is the index of the first played card in the shared array, here slot 0 of member 1,
  // or 13; a pass gives -1.
  EXPECT_EQ(g.computerTurn(), Rules::kHand);
  EXPECT_EQ(g.dropCount, 2);
  EXPECT_EQ(g.playedCards(), (std::vector<int>{cardOf(4, 0), cardOf(4, 1)}));
  EXPECT_EQ(g.state, Rules::kPlaying);
  g = midGame(2, {});
  give(g, 2, {cardOf(5), cardOf(7), cardOf(8), cardOf(12, 0), cardOf(12, 1)});
  // The lead comes from the member's first slot, index 26, the weakest single card in the hand.
  EXPECT_EQ(g.computerTurn(), 2 * Rules::kHand);
  EXPECT_EQ(g.dropCount, 1) << "a pair of kings is kept back while the hand is big";
  g = midGame(3, {cardOf(7, 2)});  // member 3: 8 9 J on an eight
  // The eight only equals the pile's power of 7, so the nine in the second slot is the weakest
  // that beats it: 3 * 13 + 1 = 40.
  EXPECT_EQ(g.computerTurn(), 3 * Rules::kHand + 1);
  EXPECT_EQ(g.playedCards(), (std::vector<int>{cardOf(8, 0)}));
  g = midGame(1, {cardOf(6, 0), cardOf(6, 1)});  // a pair of sevens: member 1's fives cannot follow
  EXPECT_EQ(g.computerTurn(), -1);
  EXPECT_EQ(g.isPass[1], 1);
  EXPECT_EQ(g.state, Rules::kChoosing);
}

TEST(TrumpRules, PlayingTheLastCardsFinishes) {
  Rules g = midGame(1, {});
  give(g, 1, {cardOf(4, 0), cardOf(4, 1)});
  EXPECT_EQ(g.computerTurn(), Rules::kHand);
  // The finish is counted as soon as the last cards are played, before landPlay.
  EXPECT_EQ(g.finCount, 1);
  g.landPlay();
  EXPECT_FALSE(g.able(1));
}

// The player's part in a scripted game: the weakest play the pile allows, else a pass.
void scriptedPlayer(Rules& g) {
  // Hands are sorted, so going up the slots tries the weakest card first. The selection is cleared
  // each time, or one that could not be played would block the next rank.
  for (int s = 0; s < Rules::kHand; ++s) {
    g.clearSelection();
    if (g.selectSlot(s) && g.playSelected()) return;
  }
  g.clearSelection();
  if (!g.passTurn()) ADD_FAILURE() << "the player could neither play nor pass";
}

// Runs a game to its end; the number of steps it took, or -1 when it did not end.
int playOut(Rules& g, int dieAt, int dying) {
  constexpr int kMaxSteps = 20000;
  g.newDeal();
  for (int step = 0; step < kMaxSteps; ++step) {
    // The step starts at 0, so a dieAt of -1 never matches and nobody drops out.
    if (step == dieAt) g.canPlay[dying] = false;
    switch (g.state) {
      case Rules::kDealing: g.deal(); break;
      case Rules::kChoosing: g.chooseTurn(); break;
      case Rules::kTurn:
        // A member may drop out while holding the turn, so this comes before any attempt to play.
        if (g.skipUnable()) break;
        if (g.playerNo == 0) scriptedPlayer(g);
        else
          g.computerTurn();
        break;
      case Rules::kPlaying: g.landPlay(); break;
      // Any state not handled above counts as the end of the game.
      default: return step;
    }
  }
  return -1;
}

TEST(TrumpRules, AThousandSeededGamesWithAMemberDyingAllEnd) {
  for (int game = 0; game < 1000; ++game) {
    // Each game has its own seed, so the number in a failure message is enough to replay it.
    engine::Random::seed(1000u + game);
    Rules g;
    // The one who drops out is member 1, 2 or 3, never the player; game 7 gives 1 + 7 % 3 = 2.
    const int dying = 1 + game % 3;
    // In every fifth game nobody drops out. The draw uses the seeded generator too, so the moment
    // is repeatable.
    const int dieAt = game % 5 == 0 ? -1 : engine::Random::range(0, 400);
    ASSERT_GE(playOut(g, dieAt, dying), 0) << "game " << game << " did not end";
    EXPECT_LT(g.ableCount(), 2) << game;
    int inHands = 0;
    for (int m = 0; m < Rules::kMembers; ++m) inHands += g.zanCard(m);
    // Cards left with a member who dropped out still count as in hand.
    EXPECT_EQ(inHands + g.sutebaTop, Rules::kCards) << game;
    // The total alone would miss one card lost and another doubled, so the different cards are
    // counted as well.
    std::set<int> all(g.dropCardNo.begin(), g.dropCardNo.end());
    for (int c : g.myCardNo)
      if (c != E) all.insert(c);
    EXPECT_EQ(all.size(), 52u) << "no card is lost or doubled in game " << game;
  }
}

}  // namespace
