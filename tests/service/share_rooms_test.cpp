/*
 * Drives the shared rooms through the same queries a game client sends and compares whole reply
 * bodies. It covers positions, chat and commands between players, then refused queries and the
 * text cleaning that keeps replies valid. Each test has its own ShareRooms.
 */
#include "service/share_rooms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The time is an argument instead of a clock reading, so a test can jump past a timeout without
// waiting. Left out, every call happens at 0.
service::Reply ask(service::ShareRooms& rooms, const std::string& query, double now = 0) {
  return rooms.answer(service::Query::parse("/share.cgi?" + query), now);
}

TEST(ServiceShare, PositionsComeBackPerRoomInTheOrderPlayersCame) {
  service::ShareRooms rooms;
  ask(rooms, "act=pos&no=1&val=bob%3Aabc<>1.0%2C2.0%2C3.0%2C90.0");
  ask(rooms, "act=pos&no=1&val=amy%3Axyz<>4.0%2C5.0%2C6.0%2C0.0");
  // Bob's second report replaces his record but keeps his place ahead of amy.
  ask(rooms, "act=pos&no=1&val=bob%3Aabc<>7.0%2C8.0%2C9.0%2C180.0");
  ask(rooms, "act=pos&no=2&val=cat%3Aqqq<>0.0%2C0.0%2C0.0%2C0.0");
  EXPECT_EQ(ask(rooms, "act=user&no=1").body, "bob:abc>7.0,8.0,9.0,180.0\namy:xyz>4.0,5.0,6.0,0.0");
  EXPECT_EQ(ask(rooms, "act=user&no=2").body, "cat:qqq>0.0,0.0,0.0,0.0");
  EXPECT_EQ(ask(rooms, "act=user&no=0").body, "");
}

TEST(ServiceShare, SilentPlayersLeaveTheRoom) {
  service::ShareRooms rooms;
  ask(rooms, "act=pos&no=0&val=bob%3Aabc<>1.0%2C2.0%2C3.0%2C90.0", 0);
  ask(rooms, "act=pos&no=0&val=amy%3Axyz<>1.0%2C2.0%2C3.0%2C90.0", 30);
  // At 61 bob has been silent for 61 and amy for 31, so only amy is still listed.
  EXPECT_EQ(ask(rooms, "act=user&no=0", 61).body, "amy:xyz>1.0,2.0,3.0,90.0");
}

TEST(ServiceShare, NamesAndRecordsCannotBreakTheReplyLines) {
  service::ShareRooms rooms;
  // Decoded, the name holds a ">" and a line feed, and the record a ">" and CR LF. Each ">" is
  // dropped and each control character becomes a blank, hence the two blanks at the end of the
  // reply.
  ask(rooms, "act=pos&no=0&val=b%3Eo%0Ab%3Aabc<>1.0%2C2%3E.0%0D%0A");
  EXPECT_EQ(ask(rooms, "act=user&no=0").body, "bo b:abc>1.0,2.0  ");
  ask(rooms, "act=set&val=x%3E<>bob%3Aabc<>give%2CCola%0A%3C%3E");
  EXPECT_EQ(ask(rooms, "act=cmd").body, "x<>bob:abc<>give,Cola ");
}

TEST(ServiceShare, ChatKeepsTheLastLinesOfEachRoomWithoutTheUniqueString) {
  service::ShareRooms rooms;
  // The second part is the unique string up to the colon, then the message; only the message is
  // shown. An empty name, as in the next call, reads "noname".
  ask(rooms, "act=add&no=3&val=bob<>abc%3Ahello");
  ask(rooms, "act=add&no=3&val=<>xyz%3Ahi%20all");
  EXPECT_EQ(ask(rooms, "act=chat&no=3").body, "bob: hello\nnoname: hi all");
  for (int i = 0; i < 40; ++i) ask(rooms, "act=add&no=4&val=n<>u%3A" + std::to_string(i));
  const std::string chat = ask(rooms, "act=chat&no=4").body;
  EXPECT_EQ(chat.rfind("n: 10\n", 0), 0u);
  EXPECT_NE(chat.find("n: 39"), std::string::npos);
}

TEST(ServiceShare, CommandsWaitUntilTheirTargetAcknowledges) {
  service::ShareRooms rooms;
  ask(rooms, "act=set&val=amy%3Axyz<>bob%3Aabc<>give%2CCola");
  ask(rooms, "act=set&val=<>cat%3Aqqq<>give%2CCake");
  ask(rooms, "act=set&val=amy%3Axyz<>bob%3Aabc<>give%2CMilk");
  EXPECT_EQ(ask(rooms, "act=cmd").body,
            "amy:xyz<>bob:abc<>give,Cola\n<>cat:qqq<>give,Cake\namy:xyz<>bob:abc<>give,Milk");
  // Removes both commands whose middle field is bob:abc and leaves the one for cat.
  ask(rooms, "act=unset&val=bob%3Aabc");
  EXPECT_EQ(ask(rooms, "act=cmd").body, "<>cat:qqq<>give,Cake");
  // The remaining command was set at 0, so one past its life it is gone without an
  // acknowledgement.
  EXPECT_EQ(ask(rooms, "act=cmd", service::ShareRooms::kCommandLife + 1).body, "");
}

TEST(ServiceShare, KeepsAtMostFiveHundredCommands) {
  service::ShareRooms rooms;
  for (int i = 0; i < 510; ++i) ask(rooms, "act=set&val=a<>b%3Ac<>give%2C" + std::to_string(i));
  const std::string body = ask(rooms, "act=cmd").body;
  // 499 line breaks separate 500 commands. The ten oldest of the 510 were dropped, so the list
  // starts at 10.
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 499);
  EXPECT_EQ(body.rfind("a<>b:c<>give,10\n", 0), 0u);
}

TEST(ServiceShare, RoomAcknowledgementAlsoTakesThePlayerOutOfTheRoom) {
  service::ShareRooms rooms;
  ask(rooms, "act=pos&no=2&val=bob%3Aabc<>1.0%2C2.0%2C3.0%2C90.0");
  // Unlike the unset in the command test, this one names a room, and that is what removes the
  // player.
  ask(rooms, "act=unset&no=2&val=bob%3Aabc");
  EXPECT_EQ(ask(rooms, "act=user&no=2").body, "");
}

TEST(ServiceShare, RefusesUnknownActionsAndRooms) {
  service::ShareRooms rooms;
  // Covers a missing room, rooms out of range, trailing text after the number, and unknown or
  // empty actions.
  for (const char* q :
       {"act=chat", "act=chat&no=5", "act=user&no=-1", "act=user&no=1x", "act=drop", "", "act=unset&no=9&val=a"})
    EXPECT_EQ(ask(rooms, q).status, 400) << q;
  EXPECT_EQ(ask(rooms, "act=cmd").status, 200);
}

TEST(ServiceShare, CleansTextToValidCappedUtf8) {
  // FF can never occur in UTF-8, and C3 opens a two-byte character that is cut off; each becomes
  // U+FFFD.
  EXPECT_EQ(service::cleanText("ok\xFFgo\xC3", 100), "ok\xEF\xBF\xBDgo\xEF\xBF\xBD");
  // These bytes would encode a surrogate, which UTF-8 forbids, so each of the three is replaced
  // separately.
  EXPECT_EQ(service::cleanText("\xED\xA0\x80", 100), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
  // Two three-byte characters do not fit in five bytes: the second is left out whole.
  EXPECT_EQ(service::cleanText("\xE4\xBD\xA0\xE5\xA5\xBD", 5), "\xE4\xBD\xA0");
  EXPECT_EQ(service::cleanText("a\tb\x7F", 100), "a b ");
}

}  // namespace
