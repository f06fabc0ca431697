/*
 * Runs the card game as a small state machine over plain numbers. newDeal shuffles and starts the
 * deal, and repeated calls of deal fill the hands and draw the first player. From then on
 * chooseTurn finds who moves, computerTurn or playSelected fixes a play as `no` and `dropCount`,
 * and landPlay moves it to the pile and returns to choosing; a pass returns there directly. The
 * hands stay sorted with empty slots last, which the search for sets and the choice of the weakest
 * card rely on. The caller keeps `canPlay` current between steps.
 */
#include "game/world/trump_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/director/main.h"

namespace {

constexpr int kShuffleSwaps = 1001;
constexpr int kTwo = 14, kAce = 13;
// The computer members keep their twos while their hands are big, and half the time at 8 or 9 cards.
constexpr int kKeepTwosAbove = 9, kMaybeKeepTwosFrom = 8;
constexpr int kKeepDraws = 1000, kKeepBelow = 500;
// Without a member about to finish, a set of two, three or four holds back its court cards (power 10
// and up, jack to king) while the hand still has this many cards.
constexpr int kCourt = 10;
// Indexed by the size of the set: a pair of jacks is kept with 4 or more cards in hand and may go
// with 3.
constexpr std::array<int, 5> kCourtKeptFrom = {0, 0, 4, 5, 6};
// A single from six to ten is not broken out of a pair.
constexpr int kPairKeptFrom = 5, kPairKeptTo = 9;

}  // namespace

// Four card numbers share a rank, aces first. Cards 0 to 3 give 0 + 13 = 13, 4 to 7 give 1 + 13 =
// 14, and card 8, a three, gives 2.
int trumpRules::CardPower(int c) { return c / 4 + (c < 8 ? 13 : 0); }

std::string trumpRules::FHName(int rank) {
  switch (rank) {
    case 1: return "A";
    case 11: return "J";
    case 12: return "Q";
    case 13: return "K";
    default: return std::to_string(rank);
  }
}

std::string trumpRules::CardName(int c) {
  if (c < 0 || c >= kCards) return Main::English ? "Empty" : "空白";
  static const std::array<const char*, 4> english = {"Spa", "Dia", "Clo", "Hea"};
  static const std::array<const char*, 4> chinese = {"黑桃", "方片", "梅花", "红心"};
  return std::string(Main::English ? english[c % 4] : chinese[c % 4]) + FHName(c / 4 + 1);
}

int trumpRules::zanCard(int player) const {
  if (player < 0 || player >= kMembers) return 0;
  const auto hand = myCardNo.begin() + kHand * player;
  return static_cast<int>(std::count_if(hand, hand + kHand, [](int c) { return c != kEmpty; }));
}

bool trumpRules::able(int m) const { return m >= 0 && m < kMembers && canPlay[m] && zanCard(m) > 0; }

int trumpRules::ableCount() const {
  int n = 0;
  for (int m = 0; m < kMembers; ++m) n += able(m) ? 1 : 0;
  return n;
}

// A member who passed and then left or ran out of cards no longer counts, which keeps this
// comparable with ableCount.
int trumpRules::passes() const {
  int n = 0;
  for (int m = 0; m < kMembers; ++m) n += able(m) && isPass[m] ? 1 : 0;
  return n;
}

// With four still playing it takes three passes, with two just one.
bool trumpRules::isTrickOpen() const { return sutebaTop == 0 || passes() >= ableCount() - 1; }

// The pile is not emptied between tricks, so this still reports the old card when a new trick
// opens; callers test isTrickOpen first. The -1 of an empty pile is below every card.
int trumpRules::topPower() const { return dropCardNo.empty() ? -1 : CardPower(dropCardNo.back()); }

void trumpRules::Sort(int start, int end) {
  auto power = [](int c) { return c == kEmpty ? kEmptyPower : CardPower(c); };
  std::stable_sort(myCardNo.begin() + start, myCardNo.begin() + end + 1,
                   [&power](int a, int b) { return power(a) < power(b); });
}

void trumpRules::sortHands() {
  for (int m = 0; m < kMembers; ++m) Sort(kHand * m, kHand * m + kHand - 1);
}

void trumpRules::newDeal() {
  std::fill(isPass.begin(), isPass.end(), 0);
  for (int p = 0; p < kCards; ++p) cardNo[p] = p;
  std::fill(myCardNo.begin(), myCardNo.end(), kEmpty);
  std::fill(myCardSelectedNo.begin(), myCardSelectedNo.end(), 0);
  dropCardNo.clear();
  for (int i = 0; i < kShuffleSwaps; ++i) {
    const int a = engine::Random::range(0, kCards);
    const int b = engine::Random::range(0, kCards);
    std::swap(cardNo[a], cardNo[b]);
  }
  no = 0;
  playerNo = 0;
  yamaTop = kCards - 1;
  sutebaTop = 0;
  dropCount = 0;
  finCount = 0;
  state = kDealing;
}

int trumpRules::dealSlot() const {
  if (yamaTop < 0 || no >= kHand || playerNo >= std::min(playerMax, kMembers)) return -1;
  return no + kHand * playerNo;
}

// With four members a whole deal takes 65 calls: 52 that deal a card, 12 that move on to the next
// round and one that draws the first player.
void trumpRules::deal() {
  if (yamaTop < 0 || no >= kHand) {
    playerNo = engine::Random::range(0, kMembers);
    state = kChoosing;
    return;
  }
  if (playerNo >= std::min(playerMax, kMembers)) {
    playerNo = 0;
    ++no;
    return;
  }
  // Each hand holds `no` cards packed to the front by the sorting, so this slot is its first empty
  // one.
  myCardNo[dealSlot()] = cardNo[yamaTop];
  ++playerNo;
  --yamaTop;
  sortHands();
}

// Looks at one member per call and is called until it starts a turn or ends the game. `playerNo`
// may arrive as 4 after the last member's turn and wraps here. A pass flag keeps its member out
// until landPlay clears it, so whoever passes sits out the rest of the trick.
trumpRules::Turn trumpRules::chooseTurn() {
  if (playerNo >= kMembers) playerNo = 0;
  if (ableCount() < 2) {
    state = kEnding;
    return Turn::ending;
  }
  // Whoever was still to answer has left the table: the next member still playing leads.
  if (able(playerNo) && passes() == ableCount()) isPass[playerNo] = 0;
  if (!able(playerNo) || isPass[playerNo]) {
    ++playerNo;
    return Turn::skipped;
  }
  state = kTurn;
  if (playerNo == 0) clearSelection();
  return Turn::started;
}

int trumpRules::computerTurn() {
  int slot = -1;
  if (isTrickOpen()) {
    // A leader tries its largest set first, four cards down to one; an answer has to match the
    // size of the last play.
    for (int k = kMostCards; k >= 1 && slot < 0; --k) slot = daifugouAI(k);
    if (slot < 0) {
      // Anything may be led, so a member who would hold everything back leads its weakest card.
      slot = kHand * playerNo;
      takePlay(slot, 1);
    }
  } else {
    slot = daifugouAI(dropCount);
  }
  if (slot >= 0) {
    no = slot;
    state = kPlaying;
    return slot;
  }
  isPass[playerNo] = 1;
  ++playerNo;
  state = kChoosing;
  return -1;
}

// Scans the sorted hand upwards, so the first set that fits is the weakest. A hit already records
// the play through takePlay, including `finCount`, so this cannot be called just to look.
int trumpRules::daifugouAI(int k) {
  const int m = playerNo;
  const int held = zanCard(m);
  if (k < 1 || k > kMostCards || held < k) return -1;
  bool endgame = false;
  // The mover counts too: its own last card also lifts the limits on court cards, aces and pairs.
  // The limits on twos stay.
  for (int other = 0; other < kMembers; ++other) endgame = endgame || (able(other) && zanCard(other) == 1);
  const int first = kHand * m, last = first + kHand - 1;
  for (int i = first; i <= last && myCardNo[i] != kEmpty; ++i) {
    const int p = CardPower(myCardNo[i]);
    if (p == kTwo && held > kKeepTwosAbove) continue;
    if (p == kTwo && held >= kMaybeKeepTwosFrom && engine::Random::range(0, kKeepDraws) < kKeepBelow) continue;
    if (!endgame && k >= 2 && p >= kAce) continue;
    if (!endgame && k >= 2 && p >= kCourt && held >= kCourtKeptFrom[k]) continue;
    if (!allPower(i, k, p)) continue;
    if (!endgame && k == 1 && i < last && p >= kPairKeptFrom && p <= kPairKeptTo && myCardNo[i + 1] != kEmpty &&
        CardPower(myCardNo[i + 1]) == p) {
      // Steps over both cards of the pair. Of three sevens the first two are skipped and the
      // third, looked at alone, can be played, leaving a pair.
      ++i;
      continue;
    }
    if (isTrickOpen() || p > topPower()) {
      takePlay(i, k);
      return i;
    }
  }
  return -1;
}

bool trumpRules::selectSlot(int s) {
  if (s < 0 || s >= kHand || myCardNo[s] == kEmpty) return false;
  const int p = CardPower(myCardNo[s]);
  for (int i = 0; i < kHand; ++i)
    if (myCardSelectedNo[i] && myCardNo[i] != kEmpty && CardPower(myCardNo[i]) != p) return false;
  if (isTrickOpen()) {
    myCardSelectedNo[s] ^= 1;
    return true;
  }
  if (p <= topPower() || !allPower(s, dropCount, p)) return false;
  // Flips a run as long as the last play, starting at the picked slot. To answer a pair with
  // sevens in slots 3 to 5, picking 3 selects 3 and 4; picking 4 next drops 4 and adds 5, leaving
  // 3 and 5.
  for (int i = s; i < s + dropCount; ++i) myCardSelectedNo[i] ^= 1;
  return true;
}

int trumpRules::selectedCount() const {
  return static_cast<int>(std::count(myCardSelectedNo.begin(), myCardSelectedNo.begin() + kHand, 1));
}

void trumpRules::clearSelection() { std::fill(myCardSelectedNo.begin(), myCardSelectedNo.begin() + kHand, 0); }

// Every test comes before the first write, so a refused play leaves hand and selection as they
// were.
bool trumpRules::playSelected() {
  if (state != kTurn || playerNo != 0) return false;
  std::vector<int> chosen, others;
  int s0 = -1, sLast = -1;
  for (int s = 0; s < kHand; ++s) {
    if (!myCardSelectedNo[s]) continue;
    if (myCardNo[s] == kEmpty) return false;
    if (s0 < 0) s0 = s;
    sLast = s;
  }
  if (s0 < 0) return false;
  const int p = CardPower(myCardNo[s0]);
  for (int s = s0; s <= sLast; ++s) {
    if (!myCardSelectedNo[s]) {
      others.push_back(myCardNo[s]);
      continue;
    }
    if (CardPower(myCardNo[s]) != p) return false;
    chosen.push_back(myCardNo[s]);
  }
  const int n = static_cast<int>(chosen.size());
  const bool allowed = isTrickOpen() ? n <= kMostCards : n == dropCount && p > topPower();
  if (!allowed) return false;
  // The play leaves from consecutive slots: the chosen cards first, then the ones between them.
  std::copy(chosen.begin(), chosen.end(), myCardNo.begin() + s0);
  // With slots 3 and 5 chosen from cards A, B, C the order becomes A, C, B, and the play is slots
  // 3 and 4. The cards between share the rank in a sorted hand, so it stays sorted.
  std::copy(others.begin(), others.end(), myCardNo.begin() + s0 + n);
  clearSelection();
  takePlay(s0, n);
  no = s0;
  state = kPlaying;
  return true;
}

bool trumpRules::passTurn() {
  // Refusing while the trick is open makes sure somebody leads.
  if (state != kTurn || playerNo != 0 || isTrickOpen()) return false;
  state = kChoosing;
  isPass[0] = 1;
  clearSelection();
  ++playerNo;
  return true;
}

// Sets no pass flag, as passes ignores a member who is not able. Run before a computer's move, it
// also ensures that the hand is not empty.
bool trumpRules::skipUnable() {
  if (state != kTurn || able(playerNo)) return false;
  ++playerNo;
  state = kChoosing;
  return true;
}

std::vector<int> trumpRules::playedCards() const {
  std::vector<int> cards;
  for (int i = no; i < no + dropCount && i < kCards; ++i) cards.push_back(myCardNo[i]);
  return cards;
}

void trumpRules::landPlay() {
  for (int i = no; i < no + dropCount && i < kCards; ++i) {
    dropCardNo.push_back(myCardNo[i]);
    myCardNo[i] = kEmpty;
  }
  sutebaTop = static_cast<int>(dropCardNo.size());
  // Sorting must wait until the played slots are emptied, because `no` and `dropCount` refer to
  // positions.
  sortHands();
  // Counted after the cards have left, so a finisher is already out. If three of four had passed,
  // 3 >= 3 clears the flags and they may answer the new lead; after a single pass, 1 < 3 keeps it.
  if (passes() >= ableCount() - 1) std::fill(isPass.begin(), isPass.end(), 0);
  ++playerNo;
  state = kChoosing;
}

// Must run while the cards are still in the hand: a play of 2 from a hand of 2 raises `finCount`,
// which is then that member's place.
void trumpRules::takePlay(int slot, int k) {
  dropCount = k;
  if (k >= zanCard(slot / kHand)) ++finCount;
}

bool trumpRules::allPower(int from, int count, int power) const {
  // Keeps the run inside one hand: two cards from slot 12 would give 12 + 2 = 14 and reach into
  // the next member's slots.
  if (count < 1 || from % kHand + count > kHand) return false;
  for (int i = from; i < from + count; ++i)
    if (myCardNo[i] == kEmpty || CardPower(myCardNo[i]) != power) return false;
  return true;
}
