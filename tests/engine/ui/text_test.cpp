#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"

namespace {

using namespace engine::ui;

TEST(UiText, MarkupOffShowsTagsAsTypedAndOnStripsThem) {
  struct Case {
    const char* typed;
    const char* shownWithMarkup;
  } cases[] = {
      {"<color=#ff0000>危险</color>", "危险"},
      {"<b>粗</b> and <size=20>big</size>", "粗 and big"},
      {"<color=#11223344><b>nested</b></color>", "nested"},
      {"a < b > c", "a < b > c"},                        // not a tag
      {"<3 you", "<3 you"},                              // not a tag either
      {"<color=red>x</color>", "<color=red>x</color>"},  // only #rrggbb(aa) colours
      {"<size=0>x</size>", "<size=0>x</size>"},
      {"</b>closes nothing", "</b>closes nothing"},
      {"<b>never closed", "never closed"},
      {"<b><i>crossed</b></i>", "crossed</b>"},  // a close that crosses an open tag is shown
      {"<<b>x</b>", "<x"},
  };
  for (const auto& c : cases) {
    Text text(c.typed);
    EXPECT_EQ(text.displayText(), c.typed) << "markup off: " << c.typed;
    text.richText = true;
    EXPECT_EQ(text.displayText(), c.shownWithMarkup) << "markup on: " << c.typed;
  }
}

TEST(UiText, MarkupRunsCarryTheirStyleAndFallBackToTheBase) {
  const TextStyle base{{0, 0, 0, 1}, 14, false};
  const auto runs = parseMarkup("a<color=#ff000080>红<b>粗</b></color><size=20>大</size>b", base);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "a");
  EXPECT_EQ(runs[1].text, "红");
  EXPECT_FLOAT_EQ(runs[1].style.color.r, 1.0f);
  EXPECT_NEAR(runs[1].style.color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(runs[2].text, "粗");
  EXPECT_TRUE(runs[2].style.bold);
  EXPECT_FLOAT_EQ(runs[2].style.color.r, 1.0f);  // still inside the colour
  EXPECT_EQ(runs[3].text, "大");
  EXPECT_FLOAT_EQ(runs[3].style.size, 20);
  EXPECT_FALSE(runs[3].style.bold);
  EXPECT_EQ(runs[4].text, "b");
  EXPECT_EQ(runs[4].style.color, base.color);
  EXPECT_FLOAT_EQ(runs[4].style.size, 14);
}

std::vector<std::string> lineTexts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (const auto& p : l.spans) s += p.text;
    out.push_back(s);
  }
  return out;
}

TEST(UiText, LinesBreakAtSpacesOrBesideChineseElseBetweenCharacters) {
  // Every character is 10 wide, whatever its byte length.
  const MeasureText fixed = [](std::string_view, float) { return 10.0f; };
  const TextStyle style{};
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"ab cd ef", 45, {"ab", "cd", "ef"}},          {"ab cd ef", 0, {"ab cd ef"}},  // no wrapping
      {"一二三四五", 25, {"一二", "三四", "五"}},    {"第一行\n\n三", 100, {"第一行", "", "三"}},
      {"abcdef", 5, {"a", "b", "c", "d", "e", "f"}},  // at least one character a line
      // A number or a word beside Chinese goes to the next line whole, unless it is longer than a line.
      {"背景音乐：100%", 80, {"背景音乐：", "100%"}},  {"音乐100%好", 50, {"音乐", "100%好"}},
      {"一ab cd", 35, {"一ab", "cd"}},                 {"一abcdef", 30, {"一", "abc", "def"}},
      {"自动聊天 关闭", 55, {"自动聊天", "关闭"}},     {"中文/Español/English", 130, {"中文/Español/", "English"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lineTexts(layoutText({{c.text, style}}, c.width, fixed)), c.lines) << c.text;

  // Spans keep their styles and know where they start.
  const TextStyle big{{1, 0, 0, 1}, 30, false};
  const auto lines = layoutText({{"ab", style}, {"cd", big}}, 0, fixed);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].spans.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].spans[1].x, 20);
  EXPECT_FLOAT_EQ(lines[0].width, 40);
  EXPECT_FLOAT_EQ(lines[0].height, 30);
}

TEST(UiText, ATooBigTextShrinksUntilItsLinesFitButNeverBelowItsFloor) {
  // Every character is as wide as its size, as Chinese is.
  const MeasureText square = [](std::string_view, float size) { return size; };
  const TextStyle style{{1, 1, 1, 1}, 10, false};
  const std::vector<TextRun> six{{"一二三四五六", style}};
  struct Case {
    const char* what;
    engine::Vec2 box;
    float minScale, scale;
  } cases[] = {
      {"fits as it is", {60, 10}, 0.5f, 1},
      {"fits wrapped", {30, 20}, 0.5f, 1},
      // Two a line make three lines, too tall; at 25/30 three a line make two.
      {"three a line once smaller", {25, 20}, 0.5f, 25.0f / 30},
      {"not even at the floor", {25, 20}, 0.9f, 0.9f},
      {"one character too wide", {5, 100}, 0.6f, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const float scale = fittingScale(six, c.box, c.minScale, square);
    EXPECT_NEAR(scale, c.scale, 0.005f);
    EXPECT_GE(scale, c.minScale);
  }
  // Runs of several sizes shrink together: 20 + 10 wide at 1, so at 0.8 they stand on one line 24 wide; wrapped they
  // would need 30 high.
  const TextStyle big{{1, 1, 1, 1}, 20, false};
  EXPECT_NEAR(fittingScale({{"大", big}, {"小", style}}, {24, 20}, 0.5f, square), 0.8f, 0.005f);
}

}  // namespace
