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

TEST_F(NameTag, TagByKindInBothColumns) {
  ASSERT_TRUE(player());
  Character* c = spawn(kind::student);  // number 3, class 1
  ASSERT_TRUE(c);
  world->step();
  c->setupNPC(c->no, true);
  ASSERT_TRUE(c->StatusText && c->StatusTextOutline);
  const Tag table[] = {
      {kind::student, true, "\n(Class1 #4)", "(1班#4)"},
      {kind::classTeacher, true, "\n(Class1 teacher)", "(1班主任)"},
      {kind::clerk, true, "\n(Clerk)", "(行政人员)"},
      {kind::principal, true, "\n(Principal)", "(校长)"},
      {kind::nurse, true, "\n(Nurse)", "(保健人员)"},
      {kind::lecturer, true, "(Lecturer)", "(讲师)"},
      {kind::hairdresser, true, "\n(Hairdresser)", "(美容师)"},
      {kind::vuruzu, false, "Vuruzu", "樱花"},
      {kind::badGirl, false, "Bad girl", "女不良"},
      {kind::naoko, false, "Naoko", "直子"},
      {kind::badBoy, false, "Bad boy", "不良"},
      {kind::divaz, false, "Divaz", "灵梦"},
      {kind::zombieMan, false, "Zombie", "僵尸"},
      {kind::zombified, true, "\n(Zombie)", "(僵尸)"},
      {kind::zombieVuruzu, false, "Vuruzu\n(Zombie)", "樱花(僵尸)"},
      {kind::zombieNaoko, false, "Naoko\n(Zombie)", "直子(僵尸)"},
      {kind::zombieGirl, false, "ZombieGirl", "僵尸女孩"},
      {kind::zombieBadBoy, false, "Bad boy\n(Zombie)", "不良(僵尸)"},
      {kind::zombieDivaz, false, "Divaz\n(Zombie)", "灵梦(僵尸)"},
      {kind::zombieBadGirl, true, "\n(crowd)", "(路人)"},
      {kind::crowd, true, "\n(crowd)", "(路人)"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.kind);
    c->type = row.kind;
    for (bool english : {false, true}) {
      Main::English = english;
      c->UpdateStatusName();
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
  Main::MultiLang["\n(Class1 #3)"] = "\n(Clase1 #3)";
  p->UpdateStatusName();
  EXPECT_EQ(p->StatusText->text(), p->getName(2) + "\n(Class1 #3)");
}

TEST_F(NameTag, MaskedPlayerIsUnknownWhateverItsKind) {
  Character* p = player();
  ASSERT_TRUE(p);
  p->holdItem2 = engine::Scene::current().create("Anbumask2");
  for (int k : {kind::student, kind::vuruzu, kind::zombieGirl}) {
    p->type = k;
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
