// The free seats people reserve before walking to them, and what the shops sell to eat there.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {
// Both seat tables are indexed by seat number, 0 to 36. FreeSeats holds the number of the person
// who reserved the seat, or -1 while it is free.
constexpr int kSeatCount = 37;
constexpr int kFreeTimeSeats = 11;   // seats 0..10 outside the shop
constexpr int kLunchSeats = 27;      // free time during the shop rush reaches seats 0..26
constexpr int kAfterShopSeats = 31;  // someone who just bought food may take seats 0..30
// Draws can repeat, so 74 tries may miss a free seat: with one left among 27, that happens about 6
// times in 100.
constexpr int kFreeTimeDraws = 2 * kSeatCount;
constexpr int kAfterShopDraws = 10 * kSeatCount;

bool seatTablesReady(Main* m, int no) {
  if (m && static_cast<int>(m->FreeSeats.size()) >= kSeatCount && static_cast<int>(m->sittingSeat.size()) >= kSeatCount)
    return true;
  engine::log::once("free seats missing", "#" + std::to_string(no) + " looks for a free seat with no seat table");
  return false;
}
}  // namespace

engine::Ref<engine::SceneObject> Character::freeSeatObject(int seat) {
  auto o = engine::find("/School/FreeSeat/Chair (" + std::to_string(seat) + ")");
  if (!o) engine::log::once("free seat " + std::to_string(seat), "free seat " + std::to_string(seat) + " is missing");
  return o;
}

// Gives false and leaves goal untouched when the tables are not ready or the draws run out; the
// callers then send the person to its desk.
bool Character::reserveRandomSeat(int seats, int draws) {
  Main* m = main.get();
  if (!seatTablesReady(m, no)) return false;
  for (int i = 0; i < draws; ++i) {
    const int a = engine::Random::range(0, seats);
    if (m->FreeSeats[a] != -1) continue;
    goal = freeSeatObject(a);
    m->FreeSeats[a] = no;
    // Reserved is not yet seated: the entry stays -1 until updateSeat puts the person's number
    // there.
    m->sittingSeat[a] = -1;
    return true;
  }
  return false;
}

void Character::chooseFreeSeat() {
  if (!reserveRandomSeat(state == st::gotoShop ? kLunchSeats : kFreeTimeSeats, kFreeTimeDraws)) goal = getMyDesk(no);
}

void Character::releaseFarSeats() {
  Main* m = main.get();
  if (!seatTablesReady(m, no)) return;
  for (int i = 0; i < kSeatCount; ++i) {
    if (m->FreeSeats[i] != no) continue;
    auto seat = freeSeatObject(i);
    // Without the chair object there is no distance to measure, so the reservation stays.
    if (!seat) continue;
    // A seat within 2 stays reserved, so someone sitting on it does not lose it just by choosing a
    // new goal.
    if (engine::distance(transform().position(), seat->transform().position()) > 2.0f) {
      m->FreeSeats[i] = -1;
      m->sittingSeat[i] = -1;
    }
  }
}

void Character::getSeat() {
  goal = {};
  if (!reserveRandomSeat(state == st::gotoShop ? kAfterShopSeats : kFreeTimeSeats, kAfterShopDraws))
    goal = getMyDesk(no);
}

// Marks the seats this person has reserved as occupied without checking that it has arrived, so
// the caller decides when that is true.
void Character::updateSeat() {
  Main* m = main.get();
  if (!seatTablesReady(m, no)) return;
  for (int i = 0; i < kSeatCount; ++i)
    if (m->FreeSeats[i] == no) m->sittingSeat[i] = no;
}

float Character::neighbourScore(int sno, int start, int end, bool seatedOnly) {
  Main* m = main.get();
  if (!seatTablesReady(m, no)) return 0;
  // The end seat is included in the range, so 36 is the highest one allowed.
  if (start < 0 || end >= kSeatCount || end < start) {
    engine::log::once("seat score range", "seat scores asked over seats " + std::to_string(start) + ".." +
                                              std::to_string(end) + ", outside 0..36");
    return 0;
  }
  float sum = 0;
  // For seats 4 to 7 with sno 5, reputations 30 and 10 on seats 4 and 6 and nobody on 7, the sum
  // 40 is divided by 4 and gives 10, not 20.
  for (int i = start; i <= end; ++i) {
    if (i == sno) continue;
    const int reserved = m->FreeSeats[i], seated = m->sittingSeat[i];
    const int other = seatedOnly ? seated : reserved;
    const bool counts = seatedOnly ? seated >= 0 && seated != no : reserved >= 0 && seated != no;
    if (counts && other < static_cast<int>(reputation.size())) sum += reputation[other];
  }
  // Empty and skipped seats dilute the mean on purpose: a half-empty row scores lower.
  return sum / static_cast<float>(end - start + 1);
}

float Character::sumSeatEval(int sno, int start, int end) { return neighbourScore(sno, start, end, false); }

float Character::sumSeatEvalNow(int sno, int start, int end) { return neighbourScore(sno, start, end, true); }

// Both ranges include their ends: 10 and 16 count as food, 11 and 15 do not.
bool Character::isBuyFood(int num) { return (num >= 2 && num <= 10) || (num >= 16 && num <= 20); }
