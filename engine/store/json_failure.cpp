#include "engine/store/json_failure.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::json {

namespace {

// What the reader says it expected is one of its token names, which never quote the text.
bool isTokenName(std::string_view s) {
  static constexpr std::string_view kNames[] = {
      "true literal", "false literal", "null literal", "string literal", "number literal", "'['", "'{'", "']'",
      "'}'", "':'", "','", "end of input", "'[', '{', or a literal"};
  for (std::string_view name : kNames)
    if (s == name) return true;
  return false;
}

}  // namespace

std::string describeFailure(const std::exception& e) {
  using Error = nlohmann::json;  // the exception types are the same for every kind of document
  if (const auto* parse = dynamic_cast<const Error::parse_error*>(&e)) {
    // "[json.exception.parse_error.101] parse error at line 1, column 9: syntax error while parsing
    // value - invalid string: missing closing quote; last read: '<the text>'; expected ..."
    const std::string_view what = parse->what();
    const size_t from = what.find("syntax error");
    std::string kind = "it is not JSON";
    if (from != std::string_view::npos) {
      const std::string_view message = what.substr(from);
      const size_t quote = message.find("; last read: '");
      kind = std::string(message.substr(0, quote));
      const size_t expected = message.rfind("; expected ");
      if (quote != std::string_view::npos && expected != std::string_view::npos && expected > quote &&
          isTokenName(message.substr(expected + 11))) {
        kind += message.substr(expected);
      }
    }
    return "byte " + std::to_string(parse->byte) + ": " + kind;
  }
  if (dynamic_cast<const Error::out_of_range*>(&e)) return "a number is past the range of a double";
  return "it is not JSON";
}

}  // namespace engine::json
