/*
 * Tests the lottery window and its rules without a service: button presses change the digits, and
 * replies are handed as plain text to kujiAnswer() and showKujiState(). A state reply sets the
 * challenge count and level from which the prize is worked out; a ticket reply then changes the
 * player's money, the balloon over the seller and the time of the next ticket. The helpers put
 * player and seller into the held state first, since closing the window has to release both.
 */
#include <gtest/gtest.h>

#include "engine/core/date.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/director/stored_ranges.h"
#include "game/vocab/windows.h"
#include "tests/game/ui/play_screen_fixture.h"

namespace {

class Lottery : public test::PlayScreenTest {
 protected:
  Character& seller() {
    if (!Main::personAt(people::divaz)) {
      add(people::divaz, kind::divaz);
      world->step();  // the seller's start step finds its balloon
    }
    main->divazNo = people::divaz;
    return person(people::divaz);
  }
  // As the player's control opens the window at the seller.
  void openAtSeller() {
    // The flags are set before the window opens, as both people must already be held when a test
    // presses its buttons.
    Character& s = seller();
    player()->wait = player()->isKuji = s.wait = s.isKuji = true;
    main->kujiWindow(true);
  }
  std::string text(const char* path) const {
    auto o = world->find(path);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<no text>";
  }
  // Reads the balloon over the seller, where the ticket's result is shown; a missing balloon gives
  // a marker instead of a crash.
  std::string said() { return seller().fukidasi ? seller().fukidasi->text() : "<no balloon>"; }
};

TEST_F(Lottery, DigitsStayWithinZeroToNineAndThePickShowsFourDigits) {
  openAtSeller();
  // Button 3 raises the tens and 7 lowers them; 4 raises the units and 8 lowers them. Twelve
  // presses stop at 9 instead of wrapping or carrying into the hundreds.
  for (int i = 0; i < 12; ++i) press(window::kuji, 3);
  press(window::kuji, 8);
  press(window::kuji, 8);  // units stay at 0
  EXPECT_EQ(main->kujiNumber3, 9);
  EXPECT_EQ(main->kujiNumber4, 0);
  EXPECT_EQ(text("/Canvas/Kuji/Text (1)"), "0090");
  // The tens go from 9 down to 4 and the units from 0 up to 2, which makes 42, shown with leading
  // zeros.
  for (int i = 0; i < 5; ++i) press(window::kuji, 7);
  for (int i = 0; i < 2; ++i) press(window::kuji, 4);
  EXPECT_EQ(main->kujiNumber, 42);
  EXPECT_EQ(text("/Canvas/Kuji/Text (1)"), "0042");
}

TEST_F(Lottery, ClosingReleasesBothAndTheSellerWaitsTenSeconds) {
  openAtSeller();
  ASSERT_TRUE(windowShown("Kuji"));
  const int64_t before = engine::secondsSince1970();
  press(window::kuji, 10);
  EXPECT_FALSE(windowShown("Kuji"));
  EXPECT_FALSE(player()->wait || player()->isKuji || seller().wait || seller().isKuji);
  EXPECT_GE(main->env1.kujiTimer2, before + 10);
  // The second may turn during the press, so the timer is checked against the time before it and
  // the time after it.
  EXPECT_LE(main->env1.kujiTimer2, engine::secondsSince1970() + 10);
}

TEST_F(Lottery, EachAnswerHasItsTextAndItsPrice) {
  struct Case {
    const char* reply;
    bool english;
    const char* text;
    int money;
  } cases[] = {
      {"upper", true, "The answer \nis upper than \n42", 1000 - 500},
      {"lower", true, "The answer \n is lower than \n42", 1000 - 500},
      {"good", true, "Correct!\nprize is $10020", 1000 + 1002000},
      {"nonsense", true, "failed", 1000},
      {"upper", false, "正确答案是\n42比\n更高", 1000 - 500},
      {"lower", false, "正确答案是\n42比\n更低", 1000 - 500},
      {"good", false, "正确！\n赏金1002000元\n恭喜", 1000 + 1002000},
      {"", false, "失败", 1000},
      // The reply is trimmed before it is compared; anything else is no answer.
      {" good\r\n", false, "正确！\n赏金1002000元\n恭喜", 1000 + 1002000},
      {"Good", false, "失败", 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    freshWorld();
    // Set after the new world is made, because loading a scene goes back to Chinese.
    Main::English = c.english;
    openAtSeller();
    main->kujiNumber = 42;
    player()->money = 1000;
    const int64_t before = engine::secondsSince1970();
    main->kujiAnswer(c.reply);
    EXPECT_EQ(main->kujiRet, c.text);
    EXPECT_EQ(said(), c.text);
    EXPECT_EQ(player()->money, c.money);
    // The hour's wait follows any reply, including one that is not understood and costs nothing.
    EXPECT_GE(main->env1.kujiTimer2, before + 3600);
  }
}

TEST_F(Lottery, APrizeNeverTakesTheMoneyOutOfRange) {
  openAtSeller();
  ASSERT_TRUE(main->showKujiState("10000000/3"));
  // 2000 + 10000000 * 100 = 1000002000, at the highest challenge count the state reply may carry.
  EXPECT_EQ(main->kujiPrizeMoney(), int64_t{1'000'002'000});
  player()->money = 5;
  main->kujiAnswer("good");
  // The sum 5 + 1000002000 is cut to the ceiling instead of being stored as it is.
  EXPECT_EQ(player()->money, stored_ranges::kCountCeiling);
  player()->money = -stored_ranges::kCountCeiling;
  main->kujiAnswer("lower");
  // With the money already at the lower limit, the 500 for the ticket takes nothing more away.
  EXPECT_EQ(player()->money, -stored_ranges::kCountCeiling);
}

TEST_F(Lottery, TheStateReplySetsTheWindowTextOnlyWhenItReads) {
  openAtSeller();
  ASSERT_TRUE(main->showKujiState("120/7"));
  // 2000 + 120 * 100 = 14000, which the English text below shows as $140.
  EXPECT_EQ(text("/Canvas/Kuji/Text"), "第71次彩票500元\n正确号码14000元\n挑战120回");
  Main::English = true;
  ASSERT_TRUE(main->showKujiState("120/7\r\n"));
  EXPECT_EQ(text("/Canvas/Kuji/Text"), "7th lottery $5\nCorrect prize $140\nchallenge 120");
  // The count 10000001 is one above the highest accepted. The others are empty, lack a part, have
  // one too many, or hold something other than a whole number from zero up. A refused reply must
  // leave count, level and text as they were.
  for (const char* bad : {"", "120", "x/7", "-5/7", "10000001/7", "120/7/8", "1.5/7"}) {
    EXPECT_FALSE(main->showKujiState(bad)) << bad;
    EXPECT_EQ(main->kujiPrize, 120);
    EXPECT_EQ(main->kujiLevel, 7);
    EXPECT_EQ(text("/Canvas/Kuji/Text"), "7th lottery $5\nCorrect prize $140\nchallenge 120");
  }
}

TEST_F(Lottery, TheWindowShowsItsTextsAsTheyAre) {
  for (const char* path : {"/Canvas/Kuji/Text", "/Canvas/Kuji/Text (1)"}) {
    openAtSeller();
    auto o = world->find(path);
    ASSERT_TRUE(o) << path;
    // With rich text off, tags in a service's reply would appear as characters and not change the
    // display.
    EXPECT_FALSE(o->getComponent<engine::ui::Text>()->richText) << path;
  }
}

}  // namespace
