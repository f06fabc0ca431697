/*
 * Pins the values a Character holds straight after construction, mostly without any scene around
 * it, along with the sizes and chosen lines of its text tables. The last test adds the component
 * to an object and calls onCreate() to see which tables are written again and which keep what was
 * put in them.
 */
#include <gtest/gtest.h>

#include "game/person/character.h"
#include "tests/support/engine_world.h"

namespace {

TEST(PersonRecord, ConstructedPersonHasNoStateNoPartnersAndNoSceneReferences) {
  Character c;
  EXPECT_EQ(c.state, -1);
  EXPECT_EQ(c.nextState, -1);
  EXPECT_EQ(c.playerNo, 2);
  // In all these fields -1 means none, so one left at the usual default of 0 would fail here.
  for (int person :
       {c.goalNo,      c.zomMaster,  c.wantAny,    c.talkingNo,       c.goodRumorNo, c.badRumorNo,  c.lover,
        c.ridingLover, c.LoveMaxNo,  c.HateMaxNo,  c.LovedMaxNo,      c.HatedMaxNo,  c.HandShakeNo, c.captureReason,
        c.deadNo,      c.murderNo,   c.reportNo,   c.targetedTeacher, c.isStraddle,  c.isDrag,      c.isDrag2,
        c.isDakko,     c.rideLiftNo, c.lookTarget, c.lookTarget2})
    EXPECT_EQ(person, -1);
  EXPECT_EQ(c.isItemHave, -1);
  EXPECT_EQ(c.isItemHave2, -1);
  EXPECT_EQ(c.pickupItem, -1);
  // Passes only if every one of these references is empty, but a failure does not tell which one
  // was set.
  EXPECT_FALSE(c.goal || c.holdItem || c.holdItem2 || c.mecanim || c.playerHead || c.myDesk || c.main || c.anim);
  EXPECT_TRUE(c.reputation.empty());
  EXPECT_TRUE(c.mobiles.empty());
  // An assertion, because the lines below read index 79, the last of the 80 entries, and would run
  // past the end of a shorter stack.
  ASSERT_EQ(c.stateStack.size(), 80u);
  EXPECT_EQ(c.stateStack[79].state, 0);
  EXPECT_FALSE(c.stateStack[79].goal);
}

// Fields that start at something other than zero or false, followed by a few that must start off.
// Clearing the whole record to zero would break the first group.
TEST(PersonRecord, ConstructedValuesThatAreNotZero) {
  Character c;
  EXPECT_TRUE(c.isGoal);
  EXPECT_TRUE(c.isNoRagDoll);
  EXPECT_TRUE(c.existHead);
  EXPECT_TRUE(c.lookTargetFlag);
  EXPECT_EQ(c.power, 100.0f);
  EXPECT_EQ(c.o2, 100.0f);
  EXPECT_EQ(c.mp, 10.0f);
  EXPECT_EQ(c.magicLevel, 1.0f);
  EXPECT_EQ(c.timer3, 5.0f);
  EXPECT_EQ(c.ragDrag, 1.0f);
  EXPECT_EQ(c.cameraRotateSpeed, 90.0f);
  EXPECT_FALSE(c.isDead || c.isExit || c.isRagDoll || c.magicFlag);
  EXPECT_EQ(c.isBarabara, 0);
}

TEST(PersonRecord, TextTablesHoldTheirLines) {
  Character c;
  ASSERT_EQ(c.foods.size(), 58u);
  EXPECT_EQ(c.foods[0], "Cola");
  EXPECT_EQ(c.foods[13], "medicine");
  EXPECT_EQ(c.foods[57], "Beer");
  struct Table {
    const std::vector<std::string>& lines;
    size_t size;
    const char* first;
    const char* last;
  };
  // A null last entry means the closing line is not compared. The two teach tables use it, and
  // their last lines are only searched for "1847" below.
  const Table tables[] = {
      {c.good, 5, "又来了", "谢谢"},
      {c.b_good, 5, "又来了", "谢谢"},
      {c.goodE, 5, "No such thing.", "Thank you."},
      {c.bad, 6, "太过分了", "别太过分了"},
      {c.badE, 6, "Terrible.", "That's enough."},
      {c.good2, 10, "你好可爱", "你真聪明"},
      {c.good2E, 10, "You look cute", "You're smart"},
      {c.bad2, 12, "丑八怪", "真土气"},
      {c.b_bad2, 12, "丑八怪", "真土气"},
      {c.bad2E, 12, "You're Ugly", "unreasonable"},
      {c.teachJ, 6, "E=mc^2", nullptr},
      {c.teach, 6, "E=mc^2", nullptr},
      {c.clubNameJ, 10, "", "足球"},
      {c.clubNameE, 10, "", "soccer"},
  };
  for (const Table& t : tables) {
    // The size is asserted before front() and back(), which may not be called on an empty table,
    // and before the fixed indices used after the loop.
    ASSERT_EQ(t.lines.size(), t.size) << t.first;
    EXPECT_EQ(t.lines.front(), t.first);
    if (t.last) {
      EXPECT_EQ(t.lines.back(), t.last);
    }
  }
  EXPECT_EQ(c.goodE[1], "Really?\nThank you");
  EXPECT_EQ(c.teachJ[3], "营养在小肠中\n被吸收");
  EXPECT_EQ(c.clubNameJ[4], "空手道");
  EXPECT_NE(c.teachJ[5].find("1847"), std::string::npos);
  EXPECT_NE(c.teach[5].find("1847"), std::string::npos);

  // The male insults differ from the female ones in two lines only.
  for (size_t i = 0; i < c.bad2.size(); ++i) {
    // Only indices 3 and 6 may differ, and there they must; every other pair has to be equal, so
    // an edit to one table needs the same edit in its twin.
    if (i == 3 || i == 6) {
      EXPECT_NE(c.bad2[i], c.b_bad2[i]) << i;
    } else {
      EXPECT_EQ(c.bad2[i], c.b_bad2[i]) << i;
    }
  }
  EXPECT_EQ(c.b_bad2[3], "大胃王");
  EXPECT_EQ(c.b_bad2[6], "头发乱了");
  EXPECT_EQ(c.bad[1], c.b_bad[1]);
  EXPECT_EQ(c.good2[8], c.b_good2[8]);
}

TEST(PersonRecord, CreationRestoresTheChineseTablesOnly) {
  test::EngineWorld world;
  auto body = world.scene.create("npc(Clone)");
  Character* c = body->addComponent<Character>();
  // What an edited object template carries, put in place before the creation call would run.
  c->good = {"edited"};
  c->b_bad2 = {};
  c->teachJ = {"x"};
  c->clubNameJ = {"y"};
  c->goodE = {"edited"};
  c->clubNameE = {"edited"};
  c->foods = {"edited"};
  // Called by hand after the tables were changed. The emptied b_bad2 has to come back with 12
  // lines, and the one-line tables with their full contents, while goodE, clubNameE and foods keep
  // "edited".
  c->onCreate();
  EXPECT_EQ(c->good.size(), 5u);
  EXPECT_EQ(c->b_bad2.size(), 12u);
  EXPECT_EQ(c->teachJ[0], "E=mc^2");
  EXPECT_EQ(c->clubNameJ[9], "足球");
  EXPECT_EQ(c->goodE, std::vector<std::string>{"edited"});
  EXPECT_EQ(c->clubNameE, std::vector<std::string>{"edited"});
  EXPECT_EQ(c->foods, std::vector<std::string>{"edited"});
}

}  // namespace
