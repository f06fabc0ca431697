// A talk with the player: a delivery request answered with Y, then the talk window opened for the
// partner and ended by its cancel button.
#include "engine/ui/text.h"
#include "tests/game/scenario/action_tour.h"

namespace {

// Gives the text of the UI label at the path. If the object or its text component is absent, the
// result is a marker such as "(no /Canvas/Talk/Text)", so a failed comparison prints the path
// instead of reading through null.
std::string label(test::ActionTour& t, const char* path) {
  engine::SceneObject* o = t.game().find(path);
  auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string("(no ") + path + ")";
}

bool talkWindowShown(test::ActionTour& t) { return t.director().talkWindow && t.director().talkWindow->activeSelf(); }

}  // namespace

// Talks to one partner twice. The pending request takes the first talk, keeps the window away and
// ends the player's side once accepted; with the request gone, the second talk reaches the window.
// In both talks a tap on Y must leave the phone shut.
TOUR_STOP(50, ADeliveryIsPromisedWithYAndTheTalkWindowOpensForAPlainTalk) {
  Character& p = t.me();
  t.standAt(t.openGround());
  Character& partner = t.personInFront(kind::student, 1);
  ASSERT_TRUE(partner.startTalk2(p.no, ""));
  ASSERT_TRUE(p.startTalk2(partner.no, ""));
  partner.isWantAny = true;
  partner.wantAny = 3;
  t.frames();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // number shown is one above the partner's own, 4 giving "#5 ", and the name after it is left
  // open.
  EXPECT_EQ(t.prompt1().rfind("要递送吗？ (X)跳过\n (Y)是 (B)否 (L)信息.\n#" + std::to_string(partner.no + 1) + " ", 0),
            0u)
      << t.prompt1();
  EXPECT_FALSE(talkWindowShown(t)) << "the request comes before the window";

  t.tap("i");
  EXPECT_FALSE(partner.isWantAny);
  EXPECT_EQ(partner.wantAny, 3) << "the wish is kept for the delivery";
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_EQ(t.balloon(), "好的");
  EXPECT_FALSE(p.messageWindow) << "Y went to the request, not to the phone";

  // Only the player's side was seen to end above, so the partner is stopped too before both start
  // afresh.
  partner.stopTaklingEachOther();
  ASSERT_TRUE(partner.startTalk2(p.no, ""));
  ASSERT_TRUE(p.startTalk2(partner.no, ""));
  t.frames();
  ASSERT_TRUE(talkWindowShown(t));
  EXPECT_EQ(label(t, "/Canvas/Talk/Text"), "正在对话");
  EXPECT_EQ(label(t, "/Canvas/Talk/Button8/Text"), "取消");
  EXPECT_EQ(t.legend(), "") << "while talking the step offers nothing else";
  t.tap("i");
  EXPECT_FALSE(p.messageWindow) << "the phone waits for the talk's end";

  ASSERT_TRUE(t.game().click("/Canvas/Talk/Button8"));
  t.frames();
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_FALSE(talkWindowShown(t));
  EXPECT_NE(t.legend(), "");
  t.putAway(partner);
}
