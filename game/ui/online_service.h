#pragma once
// The game's side of its web service: the request formats, the limits every poll keeps, and the care
// every reply gets. The service's address (scheme and host) is the setting `Main::envData::serviceUrl`;
// with none, nothing is sent. Requests go out through `Main::webGet`, and the three pollers share
// `Main::pollService` (game/ui/online_service.cpp):
//
//   engine::Routine Main::UserUpdate() {
//     return pollService(online::kGhostPeriod, [this] { return online::ghostRead(env1.chatRoomNo); },
//                        [this](const std::string& reply) { showGhosts(reply); });
//   }
//
// Queries are written without the address, as "share.cgi?act=chat&no=0". Each free-text part is
// escaped on its own (online::escaped); the "<>" between the parts of a compound value stays as written.
#include <cstddef>
#include <string>
#include <string_view>

namespace online {

// A read still unanswered this long after it started is cancelled and its reply never read.
inline constexpr float kReplyWaitLimit = 5;
// Seconds between the end of one read and the start of the next.
inline constexpr float kChatPeriod = 3;
inline constexpr float kGhostPeriod = 5;
inline constexpr float kCommandPeriod = 4;
inline constexpr size_t kChatReplyCap = 8 * 1024;  // bytes of the chat shown
inline constexpr size_t kNameCap = 32;             // characters of an online name sent

// The online name as sent: its first kNameCap characters.
std::string cappedName(std::string_view name);
// One free-text part of a query, percent-encoded.
std::string escaped(std::string_view part);

// The reads and acknowledgements that go out (room = `Main::envData::chatRoomNo`).
std::string chatRead(int room);
std::string ghostRead(int room);
std::string commandRead();
std::string commandAck(std::string_view name, std::string_view uniqueStr);
std::string roomAck(int room, std::string_view text);
std::string lotteryState();
std::string lotteryTicket(int number);
// The requests that are built but never transmitted.
std::string chatLine(int room, std::string_view name, std::string_view uniqueStr, std::string_view line);
std::string position(int room, std::string_view name, std::string_view uniqueStr, std::string_view record);
std::string commandTo(std::string_view myName, std::string_view uniqueStr, std::string_view target,
                      std::string_view text);

// A reply as it may be shown: invalid UTF-8 replaced by U+FFFD, then cut to at most `cap` bytes on a
// character boundary. Texts showing it keep markup off.
std::string untrustedText(std::string_view reply, size_t cap);
// A query as the log may show it: the unique string after a name's ":" is written "***".
std::string maskedForLog(std::string_view query, std::string_view uniqueStr);

}  // namespace online
