/*
 * Writes small records to JSON text with engine::json::write, reads them back with
 * engine::json::read, and pins the exact text and the handling of damaged input. The sample
 * structs name their fields in WYRD_RECORD, and that list sets the member names and their order in
 * the text. Reading can fall short in two ways: a well-formed object with unusable members still
 * succeeds and names them in `lost`, while a broken, too deep or too large text fails with `error`
 * set and the record untouched. Warnings go to the shared engine log, which the fixture clears
 * before a test looks into it.
 */
#include "engine/store/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace {

// Nested inside other records. The defaulted comparison lets whole paths be compared with
// EXPECT_EQ.
struct Point {
  int x = 0;
  float y = 0;
  WYRD_RECORD(Point, x, y)
  bool operator==(const Point&) const = default;
};

// Has no comparison of its own, so the round-trip test compares the written texts and then a few
// fields directly.
struct Everything {
  bool flag = false;
  int count = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string name;
  Point where;
  std::vector<Point> path;
  std::vector<std::vector<float>> grid;
  std::vector<bool> seen;
  std::vector<std::string> tags;
  WYRD_RECORD(Everything, flag, count, big, ratio, precise, name, where, path, grid, seen, tags)
};

// The defaults are deliberately not zero or empty: a member that kept its value can then be told
// from one that was reset.
struct Small {
  int a = 1;
  float b = 0.1f;
  std::vector<int> c{1, 2};
  std::string s = "x";
  WYRD_RECORD(Small, a, b, c, s)
};

struct Floats {
  std::vector<float> v;
  WYRD_RECORD(Floats, v)
};

// The save store's file: the record texts under their keys, value i belonging to key i.
struct KeyedTexts {
  std::vector<std::string> keys;
  std::vector<std::string> values;
  WYRD_RECORD(KeyedTexts, keys, values)
};

class JsonRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    // Quiet logging still records messages, so contains() works; clearing keeps one test from
    // finding a message left by another.
    engine::log::setQuiet(true);
    engine::log::clear();
  }
};

TEST_F(JsonRecord, EveryFieldTypeRoundTripsByteForByte) {
  Everything e;
  e.flag = true;
  e.count = -7;
  // The lowest int64 has no positive counterpart and is far beyond the 2^53 up to which a double
  // holds every whole number, so a detour through double or a negated value would show.
  e.big = std::numeric_limits<int64_t>::min();
  e.ratio = 0.3f;
  e.precise = 0.1;
  e.name = "小明的\"书包\"\n\t\\ \x01 end";
  e.where = {3, -2.5f};
  e.path = {{1, 1.5f}, {2, 1e-3f}};
  // An empty row, a filled row and a negative zero: the rows may differ in length.
  e.grid = {{}, {1, 2.25f}, {-0.0f}};
  e.seen = {true, false, true};
  e.tags = {"", "学校"};

  std::string text = engine::json::write(e);
  Everything back;
  ASSERT_TRUE(engine::json::read(text, back)) << text;
  // Comparing the two texts also covers the fields without a check of their own, such as ratio,
  // precise, where and tags.
  EXPECT_EQ(engine::json::write(back), text);
  EXPECT_EQ(back.big, e.big);
  EXPECT_EQ(back.name, e.name);
  EXPECT_EQ(back.path, e.path);
  EXPECT_EQ(back.grid, e.grid);
  EXPECT_EQ(back.seen, e.seen);
  // UTF-8 stays as it is; control characters are escaped.
  EXPECT_NE(text.find("\"小明的\\\"书包\\\"\\n\\t\\\\ \\u0001 end\""), std::string::npos) << text;
}

TEST_F(JsonRecord, WritesMembersInFieldOrderWithoutWhitespace) {
  // 0.1f comes out as 0.1, not as the longer digits of the same value widened to double.
  EXPECT_EQ(engine::json::write(Small{}), R"({"a":1,"b":0.1,"c":[1,2],"s":"x"})");
  EXPECT_EQ(engine::json::write(Point{}), R"({"x":0,"y":0})");
}

TEST_F(JsonRecord, FloatsReadBackExactly) {
  // 7.038531e-26 lands exactly between two floats once parsed as a double.
  Floats f{{0.1f, 1e-45f, 3.4028235e38f, -3.4028235e38f, 1.17549435e-38f, 7.038531e-26f, 16777217.0f, -0.0f}};
  std::string text = engine::json::write(f);
  Floats back;
  ASSERT_TRUE(engine::json::read(text, back));
  ASSERT_EQ(back.v.size(), f.v.size());
  for (size_t i = 0; i < f.v.size(); ++i) {
    EXPECT_EQ(back.v[i], f.v[i]) << text;
    // -0.0f == 0.0f is true, so only the sign bit shows whether a negative zero survived.
    EXPECT_EQ(std::signbit(back.v[i]), std::signbit(f.v[i])) << text;
  }
}

TEST_F(JsonRecord, NonFiniteFloatsAreWrittenAsZero) {
  Floats f{{NAN, INFINITY, 1}};
  // JSON has no spelling for NaN or infinity; the zero keeps the text readable, and the log entry
  // is the only trace of the loss.
  EXPECT_EQ(engine::json::write(f), R"({"v":[0,0,1]})");
  EXPECT_TRUE(engine::log::contains("NaN"));
}

TEST_F(JsonRecord, InvalidUtf8IsReplacedSoTheTextStaysReadable) {
  Small s;
  // The literal is in two pieces because a hex escape swallows all hex digits after it, and the b
  // would count as one.
  s.s =
      "a\xff"
      "b\xe4\xb8";  // a stray byte and a cut-off character
  std::string text = engine::json::write(s);
  Small back;
  ASSERT_TRUE(engine::json::read(text, back)) << text;
  // One replacement character per bad byte here: one for the stray 0xff and two for the two bytes
  // of the cut-off character.
  EXPECT_EQ(back.s, "a\uFFFDb\uFFFD\uFFFD");
  EXPECT_TRUE(engine::log::contains("UTF-8"));
}

TEST_F(JsonRecord, ReadingKeepsWhatTheTextDoesNotSay) {
  struct Case {
    const char* text;
    int a;
    float b;
    std::vector<int> c;
    std::string s;
  };
  // Expected values are those of Small after the read. 1e39 fits a double but not a float, whose
  // largest value is about 3.4e38, so b keeps 0.1f. The lowest int is spelled -2147483647 - 1
  // because 2147483648 alone does not fit an int.
  const Case cases[] = {
      {R"({})", 1, 0.1f, {1, 2}, "x"},                 // every member missing
      {R"({"a":9,"zzz":[1]})", 9, 0.1f, {1, 2}, "x"},  // unknown members ignored
      {R"({"c":[]})", 1, 0.1f, {}, "x"},               // an array takes the stored length
      {R"({"c":[5,6,7,8]})", 1, 0.1f, {5, 6, 7, 8}, "x"},
      {R"({"c":[5,"no",7]})", 1, 0.1f, {5, 0, 7}, "x"},              // a bad element reads as T{}
      {R"({"a":"7","b":true,"c":{},"s":3})", 1, 0.1f, {1, 2}, "x"},  // wrong kinds keep the value
      {R"({"a":5.0,"b":5})", 5, 5.0f, {1, 2}, "x"},                  // whole numbers cross kinds
      {R"({"a":5.5})", 1, 0.1f, {1, 2}, "x"},                        // a fraction does not fit an int
      {R"({"a":3000000000,"b":1e39})", 1, 0.1f, {1, 2}, "x"},        // out of range
      {R"({"a":-2147483648,"b":-0.5})", -2147483647 - 1, -0.5f, {1, 2}, "x"},
  };
  for (const Case& c : cases) {
    Small s;
    // Succeeds even when a member could not be taken; only the text as a whole can make a read
    // fail.
    ASSERT_TRUE(engine::json::read(c.text, s)) << c.text;
    EXPECT_EQ(s.a, c.a) << c.text;
    EXPECT_EQ(s.b, c.b) << c.text;
    EXPECT_EQ(s.c, c.c) << c.text;
    EXPECT_EQ(s.s, c.s) << c.text;
  }
}

TEST_F(JsonRecord, ReadingNamesTheMembersItCouldNotTake) {
  struct Case {
    const char* text;
    const char* lost;
  };
  // A missing member is not a lost one: the first text leaves out b and reports nothing.
  const Case cases[] = {
      {R"({"a":2,"c":[3],"s":"y"})", ""},
      {R"({"a":2.5})", "a"},
      {R"({"a":"7","b":true,"c":{},"s":3})", "a, b, c, s"},
      {R"({"c":[5,"no",7,null]})", "c[1], c[3]"},
      {R"({"a":3000000000,"b":1e39})", "a, b"},
  };
  for (const Case& c : cases) {
    Small s;
    const engine::json::ReadResult r = engine::json::read(c.text, s);
    ASSERT_TRUE(r.ok) << c.text;
    EXPECT_EQ(r.lost, c.lost) << c.text;
  }
  Everything e;
  // Paths join members with dots and elements with brackets, so a loss inside a nested record or
  // an inner array can be located.
  const engine::json::ReadResult nested =
      engine::json::read(R"({"where":{"x":0.5},"path":[{"y":"n"}],"grid":[[1,"x"]],"seen":[1]})", e);
  EXPECT_EQ(nested.lost, "where.x, path[0].y, grid[0][1], seen[0]");
  std::string many = R"({"c":[)";
  // Twelve bad elements, with a comma before each but the first.
  for (int i = 0; i < 12; ++i) many += std::string(i ? "," : "") + "\"x\"";
  EXPECT_EQ(engine::json::read(many + "]}", e).lost, "");  // no member "c" in Everything
  Small s;
  // Eight paths are spelled out and the rest are counted: 12 - 8 = 4.
  EXPECT_EQ(engine::json::read(many + "]}", s).lost, "c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7] and 4 more");
}

TEST_F(JsonRecord, BadTextsAreRefusedAndLeaveTheRecordAlone) {
  std::string deep = std::string(10000, '[') + std::string(10000, ']');
  // Repeated opening braces are a syntax error as well, yet the expected reason is the depth, so
  // that is what gets reported.
  std::string deepInObject = R"({"a":)" + std::string(10000, '{') + "}";
  std::string justTooDeep =
      std::string(engine::json::kMaxDepth + 1, '[') + std::string(engine::json::kMaxDepth + 1, ']');
  // The string alone fills the limit; the eight characters around it push the text over.
  std::string huge = R"({"s":")" + std::string(engine::json::kMaxTextBytes, 'x') + R"("})";
  struct Case {
    std::string text;
    const char* why;
  };
  // In the first text `{"a":2,"c":[3,` has 14 bytes, so the end is met at byte 15. 1e400 refuses
  // the whole text, unlike 1e39 above, which costs only one member.
  const Case cases[] = {
      {R"({"a":2,"c":[3,)", "byte 15: syntax error while parsing value - unexpected end of input"},  // truncated
      {"", "byte 1: syntax error"},
      {R"({"a":2} x)", "byte 9: syntax error while parsing value - invalid literal"},
      {R"({"a":1e400})", "past the range of a double"},
      {R"({"c":[1,-1e400]})", "past the range of a double"},
      {"[1,2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {"null", "not a JSON object"},
      {deep, "deeper"},
      {deepInObject, "deeper"},
      {justTooDeep, "deeper"},
      {huge, "over the limit"},
  };
  for (const Case& c : cases) {
    Small s;
    // Differs from both the default 1 and the 2 in some texts, so a reset or a half-finished read
    // would show.
    s.a = 42;
    engine::json::ReadResult r = engine::json::read(c.text, s);
    // Cut to 40 characters, as some of these texts are very long.
    EXPECT_FALSE(r.ok) << c.text.substr(0, 40);
    EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
    EXPECT_EQ(s.a, 42);
    EXPECT_EQ(s.c, (std::vector<int>{1, 2}));
  }
}

// The reader's own message quotes the token it stopped in: for a text cut inside a string, all of its
// rest. The error names the byte and the kind of damage and quotes nothing.
TEST_F(JsonRecord, AnErrorNeverQuotesTheText) {
  // The word "identity" is the marker searched for in the errors; the long tail would make any
  // quoted rest exceed the size bound.
  const std::string secret = "5f0c1a2e-identity-" + std::string(40'000, 'k');
  const std::string cases[] = {
      R"({"s":")" + secret,                    // cut inside a string
      R"({"s":")" + secret + R"(\x"})",        // a bad escape after it
      R"({"s":")" + secret + R"(\u12"})",      // a short \u escape
      R"({"s":")" + secret + "\x01\"}",         // a control character
      R"({"s":")" + secret + R"(", nul)",       // a broken literal
      R"({"s":")" + secret + R"(", "n":-)",     // a broken number
  };
  for (const std::string& text : cases) {
    Small s;
    const engine::json::ReadResult r = engine::json::read(text, s);
    ASSERT_FALSE(r.ok);
    EXPECT_TRUE(r.error.starts_with("byte ")) << r.error.substr(0, 200);
    EXPECT_EQ(r.error.find("identity"), std::string::npos) << r.error.substr(0, 200);
    EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 200);
  }
  Small s;
  // The closing quote is missed one past the last byte, hence size() + 1.
  EXPECT_EQ(engine::json::read(cases[0], s).error,
            "byte " + std::to_string(cases[0].size() + 1) +
                ": syntax error while parsing value - invalid string: missing closing quote");
}

TEST_F(JsonRecord, BracketsInsideStringsDoNotCountAsDepth) {
  Small s;
  std::string brackets(1000, '[');
  // The string starts with an escaped quote. A depth count that took it for the end of the string
  // would go on to count the 1000 brackets.
  ASSERT_TRUE(engine::json::read(R"({"s":"\")" + brackets + R"("})", s));
  EXPECT_EQ(s.s, "\"" + brackets);
}

TEST_F(JsonRecord, KeyedTextsHoldRecordsAsStrings) {
  KeyedTexts store;
  store.keys = {"settings", "mission"};
  // Each value is a complete JSON text, so its quotes are escaped once more in the outer text and
  // it takes a second read to get the record back.
  store.values = {engine::json::write(Small{}), engine::json::write(Point{2, 0.5f})};
  std::string text = engine::json::write(store);
  EXPECT_EQ(text, R"({"keys":["settings","mission"],"values":["{\"a\":1,\"b\":0.1,\"c\":[1,2],\"s\":\"x\"}",)"
                  R"("{\"x\":2,\"y\":0.5}"]})");
  KeyedTexts back;
  ASSERT_TRUE(engine::json::read(text, back));
  EXPECT_EQ(back.keys, store.keys);
  ASSERT_EQ(back.values.size(), 2u);
  Point p;
  ASSERT_TRUE(engine::json::read(back.values[1], p));
  EXPECT_EQ(p, (Point{2, 0.5f}));
}

}  // namespace
