/*
 * Answers guesses at a hidden number and reports how many wrong ones the current draw has taken.
 */
#include "service/lottery.h"

namespace service {

Lottery::Lottery(uint32_t seed) : random_(seed) { newDraw(); }

void Lottery::newDraw() {
  winning_ = std::uniform_int_distribution<int>(0, kHighest)(random_);
  challenges_ = 0;
  ++level_;
}

Reply Lottery::answer(const Query& q) {
  const std::string act = q.value("act");
  if (act == "kuji3") return {200, std::to_string(challenges_) + "/" + std::to_string(level_)};
  if (act != "kuji") return {400, "bad request"};
  long long pick = 0;
  if (!parseWhole(q.value("val"), 0, kHighest, pick)) return {200, "error"};
  if (pick == winning_) {
    newDraw();
    return {200, "good"};
  }
  // Picks refused as "error" have returned by now and do not count. With 5000 winning, 4000 gives
  // "upper".
  if (challenges_ < kMostChallenges) ++challenges_;
  return {200, winning_ > pick ? "upper" : "lower"};
}

}  // namespace service
