/*
 * Plays the lottery through parsed queries, with fixed seeds for repeatable draws. The kuji3 reply
 * reads as wrong picks in this draw, a slash, then the draw's number, starting at 0/1.
 */
#include "service/lottery.h"

#include <gtest/gtest.h>

namespace {

std::string ask(service::Lottery& lottery, const std::string& query) {
  return lottery.answer(service::Query::parse("/kuji.cgi?" + query)).body;
}

TEST(ServiceLottery, HintsLeadToTheWinningNumberAndANewDraw) {
  service::Lottery lottery(7);
  EXPECT_EQ(ask(lottery, "act=kuji3"), "0/1");
  int lo = 0, hi = service::Lottery::kHighest, tickets = 0;
  std::string reply;
  for (;;) {
    const int pick = (lo + hi) / 2;
    reply = ask(lottery, "act=kuji&val=" + std::to_string(pick));
    ++tickets;
    // "upper" means the winning number lies above the pick. The assertion on lo and hi ends the
    // loop if the hints contradict each other.
    if (reply == "upper") lo = pick + 1;
    else if (reply == "lower")
      hi = pick - 1;
    else
      break;
    ASSERT_LE(lo, hi);
  }
  EXPECT_EQ(reply, "good");
  // Fourteen halvings can single out one of 2^14 - 1 = 16383 numbers, more than the 10000 from 0
  // to 9999.
  EXPECT_LE(tickets, 14);
  // A win also sets the count of wrong picks back to 0.
  EXPECT_EQ(ask(lottery, "act=kuji3"), "0/2");
}

TEST(ServiceLottery, WrongPicksCountAsChallenges) {
  service::Lottery lottery(11);
  const int wrong = lottery.winningNumber() == 0 ? 1 : 0;
  ask(lottery, "act=kuji&val=" + std::to_string(wrong));
  ask(lottery, "act=kuji&val=" + std::to_string(wrong));
  EXPECT_EQ(ask(lottery, "act=kuji3"), "2/1");
}

TEST(ServiceLottery, APickThatIsNotAFourDigitNumberIsAnError) {
  service::Lottery lottery(3);
  for (const char* q : {"act=kuji&val=10000", "act=kuji&val=-1", "act=kuji&val=12a", "act=kuji&val=", "act=kuji"})
    EXPECT_EQ(ask(lottery, q), "error") << q;
  // Refused picks are not counted as challenges.
  EXPECT_EQ(ask(lottery, "act=kuji3"), "0/1");
  EXPECT_EQ(lottery.answer(service::Query::parse("/kuji.cgi?act=other")).status, 400);
}

}  // namespace
