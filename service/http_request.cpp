/*
 * Finds the end of a request head in the received bytes and turns that head into a method, a
 * target and a declared body length, or into the status that refuses it. headEnd comes first; the
 * bytes up to its result go to parseHead, which takes lines off the front of a view until it meets
 * an empty one. Nothing is kept between calls, so headEnd searches from the first byte each time.
 */
#include "service/http_request.h"

#include <charconv>
#include <strings.h>

namespace service {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  // The views carry no terminator, so comparing the sizes first keeps strncasecmp inside both.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The next line of the head without its line end; the rest of the head stays in head.
std::string_view nextLine(std::string_view& head) {
  const size_t lf = head.find('\n');
  std::string_view line = head.substr(0, lf);
  // With no line feed left the whole rest is taken, and the next call returns an empty line, which
  // ends the loop in parseHead.
  head.remove_prefix(lf == std::string_view::npos ? head.size() : lf + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

RequestHead refused(int status) {
  RequestHead out;
  out.refusal = status;
  return out;
}

bool isToken(std::string_view s) {
  if (s.empty()) return false;
  // A byte above 127 fails either way: it is negative where char is signed.
  for (const char c : s)
    if (c <= ' ' || c >= 127 || c == ':') return false;
  return true;
}

}  // namespace

size_t headEnd(std::string_view received) {
  for (size_t lf = received.find('\n'); lf != std::string_view::npos; lf = received.find('\n', lf + 1)) {
    // "GET / HTTP/1.1\n\n" has its first line feed at 14, so the head is 16 bytes long.
    if (lf + 1 < received.size() && received[lf + 1] == '\n') return lf + 2;
    if (lf + 2 < received.size() && received[lf + 1] == '\r' && received[lf + 2] == '\n') return lf + 3;
  }
  return 0;
}

RequestHead parseHead(std::string_view head, size_t maxBodyBytes) {
  RequestHead out;
  const std::string_view requestLine = nextLine(head);
  const size_t s1 = requestLine.find(' ');
  const size_t s2 = requestLine.find(' ', s1 == std::string_view::npos ? s1 : s1 + 1);
  if (s1 == std::string_view::npos || s2 == std::string_view::npos) return refused(400);
  out.method = std::string(requestLine.substr(0, s1));
  out.target = std::string(requestLine.substr(s1 + 1, s2 - s1 - 1));
  // A third space lands in here: "GET /a b HTTP/1.1" leaves "b HTTP/1.1", which gets 400.
  const std::string_view version = requestLine.substr(s2 + 1);
  if (!isToken(out.method) || out.target.empty() || out.target.find(' ') != std::string::npos) {
    return refused(400);
  }
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return refused(version.starts_with("HTTP/") ? 505 : 400);
  bool lengthSeen = false;
  for (std::string_view line = nextLine(head); !line.empty(); line = nextLine(head)) {
    const size_t colon = line.find(':');
    // A folded line (one that begins with a space) continues a field; nothing we read needs one.
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) return refused(400);
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameName(name, "Transfer-Encoding")) return refused(411);  // a body of no declared length
    if (!sameName(name, "Content-Length")) continue;
    size_t bytes = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    if (value.empty() || end != value.data() + value.size()) return refused(400);
    // On overflow from_chars leaves bytes at 0, which would pass for no body.
    if (ec == std::errc::result_out_of_range) bytes = static_cast<size_t>(-1);  // still a length, and far too long
    // A repeated equal length passes; 5 and then 6 would leave the body's end in doubt.
    if (lengthSeen && bytes != out.bodyBytes) return refused(400);
    lengthSeen = true;
    out.bodyBytes = bytes;
  }
  // Checked after the loop, so a malformed field further down gives 400 instead.
  if (out.bodyBytes > maxBodyBytes) out.refusal = 413;
  return out;
}

}  // namespace service
