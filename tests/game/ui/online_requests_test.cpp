/*
 * Checks the request paths built for the online service, the repair of the replies and the form in
 * which requests are logged. The builders escape each free part and then join the parts with a raw
 * <>, so a <> typed into a name cannot be read as a join. Names are shortened before they are
 * escaped, and replies are made valid UTF-8 within a byte limit.
 */
#include <gtest/gtest.h>

#include "game/ui/online_service.h"

namespace {

TEST(OnlineRequests, EachFreeTextPartIsEscapedAndTheJoinsStayRaw) {
  struct Case {
    // Name and unique string are escaped together, so their colon turns into %3A. The name a<>b
    // becomes a%3C%3Eb, and the one raw <> left is the join before the record.
    std::string built, expected;
  } cases[] = {
      {online::chatRead(2), "share.cgi?act=chat&no=2"},
      {online::ghostRead(0), "share.cgi?act=user&no=0"},
      {online::commandRead(), "share.cgi?act=cmd"},
      {online::commandAck("Ann Lee", "xY9"), "share.cgi?act=unset&val=Ann%20Lee%3AxY9"},
      {online::roomAck(3, "a&b"), "share.cgi?act=unset&no=3&val=a%26b"},
      {online::chatLine(4, "名 <>", "abc", "hi there"),
       "share.cgi?act=add&no=4&val=%E5%90%8D%20%3C%3E<>abc%3Ahi%20there"},
      {online::position(1, "a<>b", "Q1z", "1.5,2,3"), "share.cgi?act=pos&no=1&val=a%3C%3Eb%3AQ1z<>1.5%2C2%2C3"},
      {online::commandTo("me", "Q1z", "you", "give,Cake"), "share.cgi?act=set&val=me%3AQ1z<>you<>give%2CCake"},
      {online::lotteryState(), "kuji.cgi?act=kuji3"},
      {online::lotteryTicket(42), "kuji.cgi?act=kuji&val=42"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(OnlineRequests, NamesAreCutToThirtyTwoCharacters) {
  const std::string chinese = [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "名";
    return s;
  }();
  EXPECT_EQ(online::cappedName(std::string(40, 'a')), std::string(32, 'a'));
  EXPECT_EQ(online::cappedName(chinese).size(), 32u * 3);  // characters, not bytes
  // The cap applies to the name alone: 40 letters shrink to 32, and the unique string after them
  // stays whole.
  EXPECT_EQ(online::commandAck(std::string(40, 'a'), "xY9"),
            "share.cgi?act=unset&val=" + std::string(32, 'a') + "%3AxY9");
}

TEST(OnlineRequests, RepliesAreMadeValidAndCapped) {
  struct Case {
    // The cap counts bytes. With a cap of 4, the three-byte character after ab would end at byte
    // 5, so it is left out entirely.
    std::string reply;
    size_t cap;
    std::string shown;
  } cases[] = {
      {"plain <b>text</b>", 100, "plain <b>text</b>"},
      {"caf\xC3\xA9", 100, "caf\xC3\xA9"},
      {"bad\xFFtail", 100, "bad\xEF\xBF\xBDtail"},
      {"cut\xE5\x90", 100, "cut\xEF\xBF\xBD\xEF\xBF\xBD"},            // a character cut short
      {"\xC0\xAF", 100, "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // an overlong slash
      {"\xED\xA0\x80", 100, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"ab名", 4, "ab"},                                              // never half a character
      {std::string(10000, 'x'), online::kChatReplyCap, std::string(8192, 'x')},
  };
  // The failure message shows the first 20 bytes, which keeps the 10000-byte case from flooding
  // the output.
  for (const auto& c : cases) EXPECT_EQ(online::untrustedText(c.reply, c.cap), c.shown) << c.reply.substr(0, 20);
}

TEST(OnlineRequests, TheLogNeverShowsTheUniqueString) {
  // The logged form is unescaped as well as masked: Ann%3AQ1z is shown as Ann:***.
  EXPECT_EQ(online::maskedForLog(online::position(0, "Ann", "Q1z", "rec"), "Q1z"),
            "share.cgi?act=pos&no=0&val=Ann:***<>rec");
  EXPECT_EQ(online::maskedForLog(online::commandTo("me", "Q1z", "you", "hi"), "Q1z"),
            "share.cgi?act=set&val=me:***<>you<>hi");
  EXPECT_EQ(online::maskedForLog("share.cgi?act=cmd", ""), "share.cgi?act=cmd");
}

}  // namespace
