/*
 * Splits a request target into keys and still encoded values, and decodes a value only when it is
 * asked for. parse cuts at "&" and "=" in the raw text, so an escaped "%26" or "%3D" cannot split
 * a pair. parseWhole gives callers a strict number from a decoded value.
 */
#include "service/query.h"

#include <charconv>

namespace service {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, "A". A "%" without two hex digits after it is kept as it
      // stands.
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

bool parseWhole(std::string_view text, long long lo, long long hi, long long& out) {
  if (text.empty()) return false;
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "12a" and "+5" fail, and out keeps its old value on
  // failure.
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

Query Query::parse(std::string_view target) {
  Query q;
  if (const size_t mark = target.find('?'); mark != std::string_view::npos) target = target.substr(mark + 1);
  else if (target.find('=') == std::string_view::npos)
    return q;
  while (!target.empty()) {
    const size_t amp = target.find('&');
    const std::string_view pair = target.substr(0, amp);
    const size_t eq = pair.find('=');
    const std::string key = percentDecode(pair.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
    // emplace does not overwrite, so of "no=1&no=2" the 1 stays.
    if (!key.empty()) q.raw_.emplace(key, std::string(value));
    if (amp == std::string_view::npos) break;
    target.remove_prefix(amp + 1);
  }
  return q;
}

std::string Query::value(const std::string& key) const {
  const auto it = raw_.find(key);
  return it == raw_.end() ? std::string() : percentDecode(it->second);
}

std::vector<std::string> Query::parts(const std::string& key) const {
  std::vector<std::string> out;
  const auto it = raw_.find(key);
  if (it == raw_.end()) return out;
  // An empty value still gives one empty part and "a<><>b" gives three, while an absent key gives
  // none; callers check the count before indexing.
  std::string_view rest = it->second;
  for (;;) {
    const size_t cut = rest.find("<>");
    out.push_back(percentDecode(rest.substr(0, cut)));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 2);
  }
  return out;
}

}  // namespace service
