#pragma once
// What "kuji.cgi" draws: a winning number 0 to 9999 per draw. Every ticket of a draw counts as a
// challenge, and the prize the game pays grows with them; a right pick ends the draw and the next
// one starts with a new number and no challenges.
#include <cstdint>
#include <random>
#include <string>

#include "service/query.h"
#include "service/reply.h"

namespace service {

class Lottery {
 public:
  static constexpr int kHighest = 9999;
  static constexpr long long kMostChallenges = 10'000'000;  // the most the game accepts

  explicit Lottery(uint32_t seed);
  // "act=kuji3": challenges "/" level. "act=kuji&val=N": "upper", "lower" or "good"; "error" when N is
  // not a whole number 0 to 9999.
  Reply answer(const Query& q);
  int winningNumber() const { return winning_; }
  long long level() const { return level_; }

 private:
  void newDraw();

  std::mt19937 random_;
  int winning_ = 0;
  long long challenges_ = 0;
  long long level_ = 0;
};

}  // namespace service
