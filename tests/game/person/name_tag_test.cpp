/*
 * Checks the text that UpdateStatusName() writes to a person's status label and its outline, by
 * person type, language flags, a mask held as second item and the photo booth flag. Each test sets
 * those inputs, calls the method directly and reads the labels back, so no frame has to pass
 * between a change and its check. Main::English is static and outlives a single call, so the tests
 * whose text depends on it set it before each update.
 */
#include <gtest/gtest.h>

#include "engine/render/world_text.h"
#include "tests/game/person/person_world.h"

namespace {

using NameTag = test::PersonWorld;

struct Tag {
  int kind;
  bool named;  // the tag starts with the person's name
  const char* english;
  const char* chinese;
};

// The class number comes from the person's index, and the tag counts from one: index 3 is shown as
// #4.
TEST_F(NameTag, TagByKindInBothColumns) {
  ASSERT_TRUE(player());
  Character* c = spawn(0);  // number 3, class 1
  ASSERT_TRUE(c);
  world->step();
  c->setupNPC(c->no, true);
  // The loop below dereferences both labels, so the test stops here if setup left either one
  // unset.
  ASSERT_TRUE(c->StatusText && c->StatusTextOutline);
  const Tag table[] = {
      {0, true, "\n(Class1 #4)", "(1班#4)"},
      {1, true, "\n(Class1 teacher)", "(1班主任)"},
      {2, true, "\n(Clerk)", "(行政人员)"},
      {3, true, "\n(Principal)", "(校长)"},
      {4, true, "\n(Nurse)", "(保健人员)"},
      {5, true, "(Lecturer)", "(讲师)"},
      {44, true, "\n(Hairdresser)", "(美容师)"},
      {45, false, "Vuruzu", "樱花"},
      {46, false, "Bad girl", "女不良"},
      {47, false, "Naoko", "直子"},
      {48, false, "Bad boy", "不良"},
      {49, false, "Divaz", "灵梦"},
      {50, false, "Zombie", "僵尸"},
      {51, true, "\n(Zombie)", "(僵尸)"},
      {52, false, "Vuruzu\n(Zombie)", "樱花(僵尸)"},
      {53, false, "Naoko\n(Zombie)", "直子(僵尸)"},
      {54, false, "ZombieGirl", "僵尸女孩"},
      {55, false, "Bad boy\n(Zombie)", "不良(僵尸)"},
      {56, false, "Divaz\n(Zombie)", "灵梦(僵尸)"},
      {57, true, "\n(crowd)", "(路人)"},
      {40, true, "\n(crowd)", "(路人)"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.kind);
    c->type = row.kind;
    for (bool english : {false, true}) {
      Main::English = english;
      c->UpdateStatusName();
      // Kind 44 in English expects the name followed by "\n(Hairdresser)"; kind 45 expects
      // "Vuruzu" alone.
      const std::string want = (row.named ? c->getName(c->no) : "") + (english ? row.english : row.chinese);
      EXPECT_EQ(c->StatusText->text(), want);
      EXPECT_EQ(c->StatusTextOutline->text(), want);
    }
  }
}

TEST_F(NameTag, SpanishUsesTheEnglishTagUntranslated) {
  Character* p = player();
  ASSERT_TRUE(p);
  Main::Spanish = true;
  Main::English = true;  // the language switch sets both for Spanish
  // The translation is planted so that a lookup of the tag would show as "Clase1"; the expected
  // text still says "Class1".
  Main::MultiLang["\n(Class1 #3)"] = "\n(Clase1 #3)";
  p->UpdateStatusName();
  EXPECT_EQ(p->StatusText->text(), p->getName(2) + "\n(Class1 #3)");
}

TEST_F(NameTag, MaskedPlayerIsUnknownWhateverItsKind) {
  Character* p = player();
  ASSERT_TRUE(p);
  p->holdItem2 = engine::Scene::current().create("Anbumask2");
  // One kind whose tag carries the name and two with fixed tags: the mask has to hide both sorts.
  for (int kind : {0, 45, 54}) {
    p->type = kind;
    Main::English = false;
    p->UpdateStatusName();
    EXPECT_EQ(p->StatusText->text(), "不明");
    Main::English = true;
    p->UpdateStatusName();
    EXPECT_EQ(p->StatusText->text(), "Unknown");
  }
}

TEST_F(NameTag, PhotoBoothEmptiesTheTag) {
  Character* p = player();
  ASSERT_TRUE(p);
  main->inPrecra = true;
  p->UpdateStatusName();
  EXPECT_EQ(p->StatusText->text(), "");
  EXPECT_EQ(p->StatusTextOutline->text(), "");
}

}  // namespace
