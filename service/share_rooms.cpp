/*
 * Keeps chat, positions and commands in memory and serves them as lines of text. answer picks the
 * operation from "act" and checks the room number before any room is touched; the writing
 * operations pass their parts through cleanText before storing, and the reading ones join what is
 * stored with line feeds. Old positions and commands are dropped when they are read, not by a
 * timer, and size limits apply on writing. There is no lock in here: Server holds one around
 * answer.
 */
#include "service/share_rooms.h"

#include <algorithm>

#include "engine/core/utf8.h"

namespace service {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

bool validRoom(const Query& q, int& room) {
  long long n = 0;
  if (!parseWhole(q.value("no"), 0, ShareRooms::kRooms - 1, n)) return false;
  room = static_cast<int>(n);
  return true;
}

Reply badRequest() { return {400, "bad request"}; }

}  // namespace

std::string cleanText(const std::string& text, size_t maxBytes, std::string_view dropped) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = engine::utf8::validLength(text, i);
    // A bad byte advances the input by one but adds three bytes, so the limit is checked against
    // the output, not the input.
    std::string piece = n == 0 ? kReplacement : text.substr(i, n);
    i += n == 0 ? 1 : n;
    if (piece.size() == 1 && dropped.find(piece[0]) != std::string_view::npos) continue;
    if (piece.size() == 1 && (static_cast<unsigned char>(piece[0]) < 0x20 || piece[0] == 0x7F)) piece = " ";
    // Stops at the first character that does not fit instead of trying shorter ones after it, so
    // the result has no gap: with 63 of 64 bytes used, a three-byte character ends the text at 63.
    if (out.size() + piece.size() > maxBytes) break;
    out += piece;
  }
  return out;
}

Reply ShareRooms::answer(const Query& q, double now) {
  const std::string act = q.value("act");
  int room = 0;
  // A missing or bad room is no error yet, since "cmd" and "set" work without one.
  const bool hasRoom = validRoom(q, room);
  if (act == "chat") return hasRoom ? chat(rooms_[room]) : badRequest();
  if (act == "user") return hasRoom ? players(rooms_[room], now) : badRequest();
  if (act == "cmd") return commands(now);
  if (act == "add") {
    if (!hasRoom) return badRequest();
    addChat(rooms_[room], q.parts("val"));
    return {};
  }
  if (act == "pos") {
    if (!hasRoom) return badRequest();
    setPosition(rooms_[room], q.parts("val"), now);
    return {};
  }
  if (act == "set") {
    addCommand(q.parts("val"), now);
    return {};
  }
  if (act == "unset") {
    // Without "no" just the commands are cleared; a "no" that is present but bad is refused before
    // anything is removed.
    if (q.has("no") && !hasRoom) return badRequest();
    // Cleaned with the same limit and dropped characters as the stored identities and targets, or
    // a long or odd name would never match.
    unset(cleanText(q.value("val"), kNameBytes, "<>"), hasRoom ? &rooms_[room] : nullptr);
    return {};
  }
  return badRequest();
}

Reply ShareRooms::chat(const Room& room) const {
  Reply r;
  for (const std::string& line : room.chat) {
    if (!r.body.empty()) r.body += '\n';
    r.body += line;
  }
  return r;
}

Reply ShareRooms::players(Room& room, double now) {
  // A position exactly 60 seconds old still stays.
  std::erase_if(room.players, [now](const Position& p) { return now - p.time > kPositionLife; });
  Reply r;
  for (const Position& p : room.players) {
    if (!r.body.empty()) r.body += '\n';
    r.body += p.identity + ">" + p.record;
  }
  return r;
}

// Commands are appended in time order, so the oldest is at the front and the loop can stop at the
// first young one. Reading removes no live command: it is listed until it expires, is unset or is
// pushed out by newer ones.
Reply ShareRooms::commands(double now) {
  while (!commands_.empty() && now - commands_.front().time > kCommandLife) commands_.pop_front();
  Reply r;
  for (const Command& c : commands_) {
    if (!r.body.empty()) r.body += '\n';
    r.body += c.sender + "<>" + c.target + "<>" + c.text;
  }
  return r;
}

void ShareRooms::addChat(Room& room, const std::vector<std::string>& parts) {
  if (parts.size() < 2) return;
  // The second part is the sender's unique string, ":" and the line; the room sees the name only.
  const size_t colon = parts[1].find(':');
  const std::string line = colon == std::string::npos ? parts[1] : parts[1].substr(colon + 1);
  const std::string name = cleanText(parts[0], kNameBytes);
  const std::string text = cleanText(line, kLineBytes);
  if (text.empty()) return;
  room.chat.push_back((name.empty() ? std::string("noname") : name) + ": " + text);
  size_t bytes = 0;
  // The extra 1 is the line feed that joins the lines in the reply. A full line takes 64 + 2 + 300
  // + 1 = 367 bytes, so 22 of them (8074) fit and the byte limit acts before the 30 lines are
  // reached.
  for (const std::string& l : room.chat) bytes += l.size() + 1;
  while (room.chat.size() > kChatLines || bytes > kChatBytes) {
    bytes -= room.chat.front().size() + 1;
    room.chat.pop_front();
  }
}

void ShareRooms::setPosition(Room& room, const std::vector<std::string>& parts, double now) {
  if (parts.size() < 2) return;
  const std::string identity = cleanText(parts[0], kNameBytes, "<>");
  const std::string record = cleanText(parts[1], kRecordBytes, "<>");
  if (identity.empty() || record.empty()) return;
  const auto it =
      std::find_if(room.players.begin(), room.players.end(), [&](const Position& p) { return p.identity == identity; });
  if (it != room.players.end()) {
    it->record = record;
    it->time = now;
    return;
  }
  // Positions past their life may still count here, as they are removed in players; having the
  // smallest times, they are the first to go.
  if (room.players.size() >= kPlayersPerRoom) {
    // The longest silent player makes room.
    room.players.erase(std::min_element(room.players.begin(), room.players.end(),
                                        [](const Position& a, const Position& b) { return a.time < b.time; }));
  }
  room.players.push_back({identity, record, now});
}

void ShareRooms::addCommand(const std::vector<std::string>& parts, double now) {
  if (parts.size() < 3) return;
  Command c{cleanText(parts[0], kNameBytes, "<>"), cleanText(parts[1], kNameBytes, "<>"),
            cleanText(parts[2], kCommandBytes, "<>"), now};
  // An empty sender is accepted; a command without a target could never be unset.
  if (c.target.empty() || c.text.empty()) return;
  commands_.push_back(std::move(c));
  while (commands_.size() > kCommands) commands_.pop_front();
}

void ShareRooms::unset(const std::string& identity, Room* room) {
  if (identity.empty()) return;
  // Matches the target alone, so commands this player sent to others stay.
  std::erase_if(commands_, [&](const Command& c) { return c.target == identity; });
  if (room) std::erase_if(room->players, [&](const Position& p) { return p.identity == identity; });
}

}  // namespace service
