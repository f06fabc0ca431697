#pragma once
// A request's query as the game writes it: "key=value" pairs joined by "&", each value percent-encoded,
// and compound values whose parts are joined by a raw "<>". The parts are cut before decoding, so a
// "<>" typed inside a name (sent as "%3C%3E") stays inside its part.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace service {

class Query {
 public:
  // The request target ("/share.cgi?act=chat&no=1") or the bare query after "?".
  static Query parse(std::string_view target);

  bool has(const std::string& key) const { return raw_.count(key) != 0; }
  // The decoded value; empty when the key is absent.
  std::string value(const std::string& key) const;
  // The value cut at each raw "<>", every part decoded.
  std::vector<std::string> parts(const std::string& key) const;

 private:
  std::map<std::string, std::string> raw_;  // the first value of each key, still encoded
};

std::string percentDecode(std::string_view text);
// A whole decimal number in [lo, hi] and nothing else; false for anything else.
bool parseWhole(std::string_view text, long long lo, long long hi, long long& out);

}  // namespace service
