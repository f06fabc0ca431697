/*
 * Pins how a request target is split and decoded, what absent keys give, and which texts pass as
 * whole numbers within a range.
 */
#include "service/query.h"

#include <gtest/gtest.h>

namespace {

TEST(ServiceQuery, CutsCompoundValuesAtTheRawSeparatorOnly) {
  // The escaped %3C%3E becomes "<>" inside the first part without splitting it, so values have to
  // be cut before they are decoded.
  const auto q = service::Query::parse("/share.cgi?act=pos&no=1&val=a%3C%3Eb%3Axyz<>1.0%2C2.0");
  EXPECT_EQ(q.value("act"), "pos");
  EXPECT_EQ(q.value("no"), "1");
  const auto parts = q.parts("val");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], "a<>b:xyz");
  EXPECT_EQ(parts[1], "1.0,2.0");
}

TEST(ServiceQuery, DecodesPercentAndPlusAndKeepsBrokenEscapes) {
  EXPECT_EQ(service::percentDecode("a%20b+c%E4%BD%A0"), "a b c\xE4\xBD\xA0");
  EXPECT_EQ(service::percentDecode("100%"), "100%");
  // "%zz" has no hex digits and "%4" ends too early; both stay as written.
  EXPECT_EQ(service::percentDecode("%zz%4"), "%zz%4");
}

TEST(ServiceQuery, MissingKeysReadEmpty) {
  const auto q = service::Query::parse("/kuji.cgi");
  EXPECT_FALSE(q.has("act"));
  EXPECT_EQ(q.value("act"), "");
  EXPECT_TRUE(q.parts("val").empty());
}

TEST(ServiceQuery, WholeNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The upper bound 9999 itself is accepted. The last text has twenty digits, more than a long
  // long can hold, and must fail rather than wrap into the range.
  for (const Case& c : {Case{"42", true}, Case{"0", true}, Case{"9999", true}, Case{"10000", false}, Case{"-1", false},
                        Case{"4.2", false}, Case{"42 ", false}, Case{"", false}, Case{"99999999999999999999", false}}) {
    long long v = -7;
    EXPECT_EQ(service::parseWhole(c.text, 0, 9999, v), c.ok) << c.text;
  }
}

}  // namespace
