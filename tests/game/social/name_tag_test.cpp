/*
 * Checks the words that UpdateStatusName writes into a person's tag and into its outline. The
 * tests set the kind, mask, language or photo booth flag by hand, call it and read the text back
 * at once, with no frame in between. Without an argument it rewrites the caller's own tag, with a
 * number that of another person. Most expected tags join getName with an ending for the kind,
 * while a masked player or the photo booth replaces the whole text.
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

TEST_F(NameTag, TagByKindInBothColumns) {
  ASSERT_TRUE(player());
  Character* c = spawn(kind::student);  // number 3, class 1
  ASSERT_TRUE(c);
  world->step();
  c->setupNPC(c->no, true);
  ASSERT_TRUE(c->StatusText && c->StatusTextOutline);
  // One person is recast as each kind in turn, so number and class stay the same: index 3 always
  // shows as #4 in class 1. The English endings mostly begin on a new line, the Chinese ones never
  // do.
  const Tag table[] = {
      {kind::student, true, "\n(Class1 #4)", "(1班#4)"},
      {kind::classTeacher, true, "\n(Class1 teacher)", "(1班班主任)"},
      {kind::clerk, true, "\n(Clerk)", "(事务)"},
      {kind::principal, true, "\n(Principal)", "(校长)"},
      {kind::nurse, true, "\n(Nurse)", "(保健)"},
      {kind::lecturer, true, "(Lecturer)", "(讲师)"},
      {kind::hairdresser, true, "\n(Hairdresser)", "(美容师)"},
      {kind::vuruzu, false, "Vuruzu", "Vuruzu"},
      {kind::badGirl, false, "Bad girl", "女不良"},
      {kind::naoko, false, "Naoko", "Naoko"},
      {kind::badBoy, false, "Bad boy", "不良"},
      {kind::divaz, false, "Divaz", "灵梦"},
      {kind::zombieMan, false, "Zombie", "丧尸"},
      {kind::zombified, true, "\n(Zombie)", "(丧尸)"},
      {kind::zombieVuruzu, false, "Vuruzu\n(Zombie)", "Vuruzu(丧尸)"},
      {kind::zombieNaoko, false, "Naoko\n(Zombie)", "Naoko(丧尸)"},
      {kind::zombieGirl, false, "ZombieGirl", "丧尸女孩"},
      {kind::zombieBadBoy, false, "Bad boy\n(Zombie)", "不良(丧尸)"},
      {kind::zombieDivaz, false, "Divaz\n(Zombie)", "灵梦(丧尸)"},
      {kind::zombieBadGirl, true, "\n(crowd)", "(路人)"},
      {kind::crowd, true, "\n(crowd)", "(路人)"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.kind);
    c->type = row.kind;
    for (bool english : {false, true}) {
      Main::English = english;
      c->UpdateStatusName();
      // Built after the kind and the language are set, because getName itself depends on both.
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
  // A translation for this exact ending is supplied, so a tag that went through the table would
  // show it; the English ending must come out unchanged.
  Main::MultiLang["\n(Class1 #3)"] = "\n(Clase1 #3)";
  p->UpdateStatusName();
  EXPECT_EQ(p->StatusText->text(), p->getName(2) + "\n(Class1 #3)");
}

TEST_F(NameTag, MaskedPlayerIsUnknownWhateverItsKind) {
  Character* p = player();
  ASSERT_TRUE(p);
  p->holdItem2 = engine::Scene::current().create("Anbumask2");
  // A student, a kind with a fixed label and a zombie: the mask must win over both ways of
  // building a tag.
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

TEST_F(NameTag, PhotoBoothEmptiesEveryRewrittenTag) {
  Character* p = player();
  ASSERT_TRUE(p);
  Character* other = Main::personAt(1);
  main->inPrecra = true;
  for (bool english : {false, true}) {
    Main::English = english;
    p->UpdateStatusName();
    // Rewrites person 1 through the player, so the booth is tested for the caller's own tag and
    // for another's.
    p->UpdateStatusName(1);
    for (Character* c : {p, other}) {
      EXPECT_EQ(c->StatusText->text(), "");
      EXPECT_EQ(c->StatusTextOutline->text(), "");
    }
  }
}

TEST_F(NameTag, AnyPersonRewritesAnotherByNumber) {
  ASSERT_TRUE(player());
  while (Main::ch.size() < 10) spawn(kind::student);
  world->step();
  Character* student9 = Main::personAt(9);
  ASSERT_TRUE(student9 && student9->StatusText);
  Main::English = true;
  // Person 0 only makes the call; the name, class and number written are those of person 9, who
  // shows as #10 in class 2.
  Main::personAt(0)->UpdateStatusName(9);
  EXPECT_EQ(student9->StatusText->text(), student9->getName(9) + "\n(Class2 #10)");
  Main::English = false;
  Main::personAt(0)->UpdateStatusName(9);
  EXPECT_EQ(student9->StatusTextOutline->text(), student9->getName(9) + "(2班#10)");
  Main::personAt(0)->UpdateStatusName(99);  // nobody there: nothing to write
}

TEST_F(NameTag, OnlyThePlayersMaskHidesTheTagsName) {
  Character* p = player();
  ASSERT_TRUE(p);
  Character* other = Main::personAt(1);
  other->holdItem2 = engine::Scene::current().create("Anbumask");
  other->UpdateStatusName(1);
  // Another masked face is not the player: its tag keeps the class, behind an unknown name.
  EXPECT_EQ(other->StatusText->text(), "不明(1班#2)");
  p->holdItem2 = engine::Scene::current().create("Anbumask2");
  // Now both wear masks and person 1 rewrites the player's tag. The result has no class ending, so
  // the rule follows the person whose tag is written and not the caller.
  other->UpdateStatusName(2);
  EXPECT_EQ(p->StatusText->text(), "不明");
}

}  // namespace
