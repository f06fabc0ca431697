#pragma once
// The rules of the card game, apart from the table it is played at: the deck, the four hands, the pile,
// whose turn it is, the computer members' choice and the end. Nothing here waits or touches the world,
// so a whole game can be run in a loop; the behaviour `trump` seats the members, moves the cards and
// says what happens.
#include <string>
#include <vector>

class trumpRules {
 public:
  static constexpr int kCards = 52;
  static constexpr int kHand = 13;   // slots per member
  static constexpr int kEmpty = 99;  // a slot without a card
  static constexpr int kMembers = 4;
  static constexpr int kEmptyPower = 24;  // an empty slot sorts behind every card
  static constexpr int kMostCards = 4;    // a set is one rank, so four cards at most

  // Phases.
  static constexpr int kOff = 0, kDealing = 1, kChoosing = 2, kTurn = 3, kPlaying = 4, kEnding = 5;

  // What one test of the turn choice came to.
  enum class Turn { skipped, started, ending };

  int state = kOff;
  int playerNo = 0;  // whose turn it is, or who receives the next dealt card
  int no = 0;        // while dealing: the card of each hand being dealt; while playing: the first slot played
  int playerMax = kMembers;
  std::vector<int> cardNo = std::vector<int>(kCards, 0);  // deck position (0 bottom) to card number
  int yamaTop = -1;
  std::vector<int> myCardNo = std::vector<int>(kCards, kEmpty);  // slots 13 m to 13 m + 12 are member m's
  std::vector<int> myCardSelectedNo = std::vector<int>(kCards, 0);
  std::vector<int> dropCardNo;  // every card played, in order; the last is the top of the pile
  int sutebaTop = 0;
  int dropCount = 0;  // cards in the last play
  std::vector<int> isPass = std::vector<int>(kMembers, 0);
  int finCount = 0;
  // Member m's person is still at the table, alive and human; the table refreshes it every frame.
  std::vector<bool> canPlay = std::vector<bool>(kMembers, true);

  // 2 for a three up to 12 for a king, 13 for an ace and 14 for a two; suits never count.
  static int CardPower(int c);
  static std::string CardName(int c);   // suit and rank in the current language, "Empty" / "空白" for none
  static std::string FHName(int rank);  // 1 "A", 11 "J", 12 "Q", 13 "K", else the number

  int zanCard(int player) const;  // cards left in member player's hand
  // Member m still plays: at the table, alive, human and with cards.
  bool able(int m) const;
  int ableCount() const;
  int passes() const;  // passes among those still playing
  // Anything may be led: nothing was played yet, or everyone else still playing has passed.
  bool isTrickOpen() const;
  int topPower() const;  // power of the pile's top card

  // Sorts slots start to end by power, empty slots last; the selection flags stay with their slots.
  void Sort(int start, int end);
  void sortHands();

  // A fresh deck shuffled and no hands: the deal begins.
  void newDeal();
  // While dealing: the slot the top card goes to, or -1 when this step deals no card.
  int dealSlot() const;
  // One step of the deal: the top card into its slot, the next round of slots, or, with the deck
  // empty, the first player drawn.
  void deal();

  // One test of the turn choice.
  Turn chooseTurn();
  // Member playerNo, computer-driven, plays when its thinking is over: the first slot played, or -1
  // when it passed.
  int computerTurn();
  // The member whose turn it is has left the table, died or turned: the turn goes on; false when it
  // still plays.
  bool skipUnable();
  // The weakest set of k cards member playerNo will play on the pile (dropCount becomes k, and a
  // member shedding its last cards has finished): its first slot, or -1.
  int daifugouAI(int k);

  // The player's pick of slot s (0 to 12); true when the selection changed.
  bool selectSlot(int s);
  int selectedCount() const;
  void clearSelection();
  // The player plays exactly its selected cards when they make a play the pile allows; false (nothing
  // changes) otherwise.
  bool playSelected();
  // The player passes; refused (false) while anything may be led.
  bool passTurn();
  // The play of member playerNo reaches the pile: its cards leave the hand, a trick that was led
  // freely starts afresh, and the next member is chosen.
  void landPlay();

  // The cards of the current play, slot no onwards.
  std::vector<int> playedCards() const;

 private:
  bool allPower(int from, int count, int power) const;
  // A play of k cards from the slot: the last play's size, and its member finished when they were all
  // it held.
  void takePlay(int slot, int k);
};
