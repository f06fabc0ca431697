#pragma once
// Splitting texts at separator texts (the command poller cuts reply lines at "<>").
#include <string>
#include <string_view>
#include <vector>

class StringExtensions {
 public:
  enum class SplitOptions { None, RemoveEmptyEntries };

  // Empty parts stay in the result; an empty separator leaves the text whole.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator,
                                        SplitOptions options = SplitOptions::None);
  // Splits at every occurrence of any separator; where several match at one place the first listed wins.
  // Pass a vector: a bare pair of literals in braces would also read as one string_view.
  static std::vector<std::string> Split(std::string_view text, const std::vector<std::string>& separators,
                                        SplitOptions options = SplitOptions::None);
};
