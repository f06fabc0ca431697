/*
 * Pins down the text numbers turn into, by default, by pattern and inside templates. Halves round
 * away from zero, and a result of zero carries no minus sign.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatTest, DefaultFormIsTheShortestText) {
  EXPECT_EQ(engine::text::number(1.5f), "1.5");
  EXPECT_EQ(engine::text::number(150.0f), "150");
  EXPECT_EQ(engine::text::number(0.1f), "0.1");
  // Negative zero equals zero but keeps its sign bit, which must not show.
  EXPECT_EQ(engine::text::number(-0.0f), "0");
  EXPECT_EQ(engine::text::number(42), "42");
}

TEST(FormatTest, PatternsAndCompositeItems) {
  // Items pick arguments by index, so "{1:f0}/{0}" with 3 and 9.6 gives "10/3". An index without
  // an argument leaves nothing, and doubled braces give one.
  struct Case {
    std::string got, want;
  } cases[] = {
      {engine::text::fixed(2.25, 1), "2.3"},
      {engine::text::fixed(-2.25, 1), "-2.3"},
      {engine::text::fixed(-0.04, 1), "0.0"},
      {engine::text::custom(7, "00"), "07"},
      {engine::text::custom(123, "00"), "123"},
      {engine::text::custom(3.14159, "0.0"), "3.1"},
      {engine::text::custom(0.05, "0.0"), "0.1"},
      {engine::text::format("{0:f1} m", 12.345f), "12.3 m"},
      {engine::text::format("{1:f0}/{0}", 3, 9.6), "10/3"},
      {engine::text::format("{0:00}:{1:00}", 7, 5), "07:05"},
      {engine::text::format("{0}元 {{x}}", 1234), "1234元 {x}"},
      {engine::text::format("{5} missing", 1), " missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
