#include "engine/core/excerpt.h"

#include <gtest/gtest.h>

namespace {

using engine::text::excerpt;

TEST(Excerpt, KeepsPrintableTextAndEscapesTheRest) {
  const struct {
    std::string text;
    size_t max;
    std::string shown;
  } cases[] = {
      {"upper", 64, "upper"},
      {"a\nb\tc\x7f", 64, R"(a\x0Ab\x09c\x7F)"},
      {"\xff\xc0\xaf\xed\xa0\x80", 64, R"(\xFF\xC0\xAF\xED\xA0\x80)"},  // not UTF-8, overlong, a surrogate half
      {"\xc2\x85\xc2\xa0", 64, "\\xC2\\x85\xc2\xa0"},                    // a C1 control, then a no-break space
      {"正确答案", 64, "正确答案"},
      // Cut at a whole character, the length of the whole text after it.
      {"abcdef", 4, "abcd... (6 bytes)"},
      {"正确答案", 7, "正确... (12 bytes)"},
      {"ab\ncd", 4, "ab... (5 bytes)"},
  };
  for (const auto& c : cases) EXPECT_EQ(excerpt(c.text, c.max), c.shown) << c.text;
  EXPECT_EQ(excerpt(std::string(1000, 'x')).size(), 64u + std::string("... (1000 bytes)").size());
}

}  // namespace
