#pragma once
// What "share.cgi" keeps: each room's chat and the players' last positions, and the commands players
// address to each other. Every stored text is cleaned first, so that no reply line can be cut where
// the game would not cut it: no line breaks, and no "<" or ">" inside a name, a record or a command.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "service/query.h"
#include "service/reply.h"

namespace service {

class ShareRooms {
 public:
  static constexpr int kRooms = 5;  // the game offers rooms 0 to 4
  static constexpr size_t kChatLines = 30;
  static constexpr size_t kChatBytes = 8192;
  static constexpr size_t kPlayersPerRoom = 50;
  static constexpr double kPositionLife = 60;  // seconds without a new position before a player leaves
  static constexpr size_t kCommands = 500;
  static constexpr double kCommandLife = 600;  // an unanswered command is dropped after ten minutes
  static constexpr size_t kNameBytes = 64;
  static constexpr size_t kRecordBytes = 200;
  static constexpr size_t kCommandBytes = 100;
  static constexpr size_t kLineBytes = 300;

  // now: seconds on a clock that only goes forward.
  Reply answer(const Query& q, double now);

 private:
  struct Position {
    std::string identity, record;
    double time = 0;
  };
  struct Command {
    std::string sender, target, text;
    double time = 0;
  };
  struct Room {
    std::deque<std::string> chat;
    std::vector<Position> players;  // in the order they came, so each keeps its ghost slot
  };

  Reply chat(const Room& room) const;
  Reply players(Room& room, double now);
  Reply commands(double now);
  void addChat(Room& room, const std::vector<std::string>& parts);
  void setPosition(Room& room, const std::vector<std::string>& parts, double now);
  void addCommand(const std::vector<std::string>& parts, double now);
  void unset(const std::string& identity, Room* room);

  Room rooms_[kRooms];
  std::deque<Command> commands_;
};

// Valid UTF-8 (a bad byte becomes U+FFFD), control characters as spaces, the given characters dropped,
// and at most maxBytes bytes, never cutting a character.
std::string cleanText(const std::string& text, size_t maxBytes, std::string_view dropped = "");

}  // namespace service
