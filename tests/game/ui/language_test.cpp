/*
 * Checks how captions and messages change language, from parsing the translation table to the
 * menus and name tags on screen. The table is read into Main::qq, one row of parts per line, and
 * into Main::MultiLang, which maps a line's first part to its second. Main::TL looks a message up
 * there only while both the English and the Spanish flag are set, because the keys are English
 * texts. These are statics, so a test that depends on a certain language sets the flags itself or
 * steps through nextLanguage().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "tests/game/person/person_world.h"
#include "tests/support/scratch.h"

namespace {

using Language = test::PersonWorld;

std::string textAt(const char* path) {
  auto o = engine::find(path);
  auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return t ? t->text() : "<none>";
}

// Spanish is English plus a second flag: callers first choose the English text, which then serves
// as the key into the table.
void spanish() { Main::English = Main::Spanish = true; }

// Every caption under a window, by the caption object's name below its button, hidden ones included.
void captionsUnder(engine::SceneObject* o, const std::string& path, std::map<std::string, std::string>& out) {
  if (auto* t = o->getComponent<engine::ui::Text>()) out[path] = t->text();
  // Paths are built from names, so of two siblings with the same name the one visited later
  // supplies the entry.
  for (auto* c : o->children()) captionsUnder(c, path + "/" + c->name(), out);
}

// The result is empty if the canvas or the move menu is missing.
std::map<std::string, std::string> moveCaptions() {
  std::map<std::string, std::string> out;
  if (auto canvas = engine::find("/Canvas"))
    if (auto* move = canvas->child("Move")) captionsUnder(move, "Move", out);
  return out;
}

TEST_F(Language, TableLinesMapTheirFirstPartToTheSecond) {
  // The sample mixes the three line endings \n, \r\n and a lone \r, and each must end a row. The
  // doubled backslash puts a backslash and an "n" into the table, which the reader has to turn
  // into a real line break.
  Main::readMultiLang(
      "Thank you!,¡Gracias!\n"
      "one,uno, dos,tres\r\n"
      "kiss\\nJust a moment,beso\\nUn momento\r"
      "Hello,Hola\n"
      "Hello,Buenas\n"
      ",vacío\n");
  struct Case {
    const char* text;
    const char* spanish;
  } cases[] = {
      {"Thank you!", "¡Gracias!"},
      {"one", "uno"},
      {" dos", " dos"},  // the parts after the second are not keys
      {"kiss\nJust a moment", "beso\nUn momento"},
      {"Hello", "Buenas"},  // the later line wins
      {"Goodbye", "Goodbye"},
  };
  for (bool english : {false, true})
    for (bool isSpanish : {false, true}) {
      // Spanish without English is not a language state, so three of the four combinations are
      // tried.
      if (isSpanish && !english) continue;
      Main::English = english;
      Main::Spanish = isSpanish;
      for (const auto& c : cases) EXPECT_EQ(Main::TL(c.text), isSpanish ? c.spanish : c.text) << c.text;
    }
  // An empty first part is stored as a key like any other, yet TL must not hand its text out for
  // an empty message.
  EXPECT_EQ(Main::MultiLang.at(""), "vacío");
  spanish();
  EXPECT_EQ(Main::TL(""), "");  // an empty message still clears its line
  // Rows are kept even when their keys collide: six lines give six rows, while the map holds five
  // keys because "Hello" occurs twice.
  ASSERT_EQ(Main::qq.size(), 6u);
  EXPECT_EQ(Main::qq[1], (std::vector<std::string>{"one", "uno", " dos", "tres"}));
}

TEST_F(Language, DamagedTableLinesAreSkippedAndReadingAgainReplaces) {
  engine::log::clear();
  Main::readMultiLang("\xEF\xBB\xBFYes,Sí\n\nstray line\nNo,No\n");
  EXPECT_EQ(Main::qq.size(), 2u);
  EXPECT_EQ(Main::MultiLang.count("Yes"), 1u);  // the byte-order mark is not part of the first text
  EXPECT_TRUE(engine::log::contains("MultiLang line 2 has no comma"));
  EXPECT_TRUE(engine::log::contains("MultiLang line 3 has no comma"));
  Main::readMultiLang("Yes,Sí\nNo,No\n");
  // Two rows rather than four show that a second read replaces the first instead of adding to it.
  EXPECT_EQ(Main::qq.size(), 2u);
  EXPECT_EQ(Main::MultiLang.size(), 2u);
}

TEST_F(Language, EverySceneLoadReadsTheShippedTableAfreshAndStartsInChinese) {
  const size_t lines = Main::qq.size(), keys = Main::MultiLang.size();
  // The lower bound keeps the comparisons below from passing on a table that failed to load.
  ASSERT_GT(lines, 100u);
  EXPECT_FALSE(engine::log::contains("has no comma"));
  for (int load = 0; load < 2; ++load) {
    // A reload keeps the statics that the shared-state reset between tests would put back.
    world.reset();
    // Both flags are set before the load so that finding them cleared afterwards proves the load
    // did it.
    spanish();
    buildWorld(1);
    EXPECT_EQ(Main::qq.size(), lines);
    EXPECT_EQ(Main::MultiLang.size(), keys);
    EXPECT_FALSE(Main::English || Main::Spanish);
    EXPECT_EQ(Main::Lang, 1);
  }
  spanish();
  // TL returns its argument when there is no entry, so a result that differs shows that the table
  // has one.
  for (const char* english : {"Morning", "FreeTime", "Save Game1", "Good morning", "I'm hungry."})
    EXPECT_NE(Main::TL(english), english) << english;
}

TEST_F(Language, MissingTableLeavesSpanishInEnglish) {
  engine::resources::setFolder(test::scratchDir() / "no-resources");
  // A leftover entry is planted so that the empty map below proves a failed load also clears the
  // old texts.
  Main::MultiLang["Morning"] = "Mañana";
  Main::loadMultiLang();
  // The folder setting outlasts this test, so it is put back before any check can end the test
  // early.
  engine::resources::setFolder({});
  EXPECT_TRUE(Main::MultiLang.empty());
  spanish();
  EXPECT_EQ(Main::TL("Morning"), "Morning");
}

TEST_F(Language, CycleGoesChineseSpanishEnglishAndRewritesCaptionsAndTags) {
  Character* p = player();
  ASSERT_TRUE(p && p->StatusText);
  struct Step {
    bool english, isSpanish;
    const char* button;
    const char* returnCaption;
    const char* tagEnd;
  } steps[] = {
      {true, true, "Spanish", "Volver al juego", "\n(Class1 #3)"},
      {true, false, "English", "Return to Game", "\n(Class1 #3)"},
      {false, false, "Japanese", "回到游戏", "(1班#3)"},
  };
  std::map<std::string, std::string> move[3];  // Spanish, English, Chinese
  for (const auto& s : steps) {
    SCOPED_TRACE(s.button);
    main->nextLanguage();
    // The pointer difference gives the step's index, which works because s is a reference into the
    // array; a copy would break it.
    move[&s - steps] = moveCaptions();
    EXPECT_EQ(Main::English, s.english);
    EXPECT_EQ(Main::Spanish, s.isSpanish);
    EXPECT_EQ(textAt("/Canvas/SetupMenu/Button23/Text"), s.button);
    EXPECT_EQ(textAt("/Canvas/SetupMenu/Button18/Text"), s.returnCaption);
    EXPECT_EQ(textAt("/Canvas/SetupMenu/Button39/Text"),
              s.english ? "Talk waiting\nhalf time(30min)" : "等待时间減少(30分)");  // never translated
    EXPECT_EQ(textAt("/Canvas/SetupMenu/Button31/Text"), "<< 服装");                 // no English of its own
    EXPECT_NE(engine::find("/Canvas/SetupMenu"), nullptr);
    EXPECT_EQ(p->StatusText->text(), p->getName(2) + s.tagEnd);
  }
  // The table has a Spanish text for every caption of the move menu that has an English one.
  for (const auto& [path, english] : move[1]) {
    // A caption that reads the same in English and Chinese has no English text to look up, so no
    // Spanish one is demanded.
    if (english == move[2][path]) continue;
    EXPECT_NE(move[0][path], english) << path;
  }
}

}  // namespace
