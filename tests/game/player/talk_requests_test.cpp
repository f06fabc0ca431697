// The player in a conversation: answering the partner's delivery request or confession by the pad, and
// the talk window labelled for the partner when there is nothing to answer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "game/social/mood_colours.h"
#include "game/vocab/activities.h"
#include "game/vocab/kinds.h"
#include "tests/game/player/pad_clicks.h"
#include "tests/game/ui/talk_world.h"

namespace test {
namespace {

// Puts the player, kA, in a talk with the partner, kP, and plays single frames of it.
// conversationRequestLine() returns true while a delivery wish or a confession stands, including
// the frame that answers it, and false when there is nothing to answer; talkWindowSetUp() then
// opens and labels the window. A wish is stored on the partner, a confession on the player. Both
// calls need the player's isCommunicate to be set. The window starts hidden because it is labelled
// only on opening.
class TalkRequests : public TalkWorld {
 protected:
  static constexpr int kWanted = 5;  // into the foods table

  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(TalkWorld::makeWorld());
    // prompt() reads this text without a check, so a world lacking it must fail here.
    ASSERT_TRUE(person(kA).ActionText1);
    main->talkWindow->setActive(false);
    if (main->PanelImage) main->PanelImage->setEnabled(false);
  }

  Character& player() { return person(kA); }
  Character& partner() { return person(kP); }

  // Two fields with separate lives: isWantAny is the open question, wantAny the item, which
  // outlasts a promise.
  void asksForDelivery() {
    partner().isWantAny = true;
    partner().wantAny = kWanted;
  }
  // The flag sits on the player, the one who has to answer, and not on the partner who confesses.
  void confesses() { player().isConfess = true; }

  // One button clicked this frame, then the line.
  bool press(Pad pad) {
    // A null pad means a frame without a click and must not reach withClicks() as a button.
    if (!pad) return withClicks(*main, {}, [&] { return player().conversationRequestLine(); });
    return withClicks(*main, {pad}, [&] { return player().conversationRequestLine(); });
  }
  std::string prompt() { return player().ActionText1->text(); }
  // The part shared by both requests: the partner's number counted from 1, its name, and its
  // opinion of the player with one decimal. In opinion(a, b), a is the one who judges.
  std::string requestTail() {
    return std::to_string(kP + 1) + " " + player().getName(kP) +
           "\n对你的感情:" + engine::text::custom(opinion(kP, kA), "0.0");
  }

  engine::SceneObject* button(int n) { return main->talkWindow->child("Button" + std::to_string(n)); }
  bool shown(int n) { return button(n)->activeSelf(); }
  std::string caption(int n) { return button(n)->child("Text")->getComponent<engine::ui::Text>()->text(); }
  // Hides the window first, since an open one is not labelled again. It is a plain helper that
  // tests call themselves; gtest's own hook is spelled SetUp().
  void setUp() {
    main->talkWindow->setActive(false);
    player().talkWindowSetUp();
  }
};

TEST_F(TalkRequests, ADeliveryIsAskedBeforeAConfession) {
  asksForDelivery();
  confesses();
  opinion(kP, kA) = 12.5f;
  EXPECT_TRUE(press(nullptr));
  EXPECT_EQ(prompt(), "要递送吗？ (X)跳过\n (Y)是 (B)否 (L)信息.\n#" + requestTail());
  EXPECT_TRUE(panelShown());

  // With the wish gone, the confession that stood behind it comes up in the next frame.
  partner().isWantAny = false;
  EXPECT_TRUE(press(nullptr));
  EXPECT_EQ(prompt(), "告白 (X)跳过\n (Y)是 (B)否 (L)信息.\n#" + requestTail());
  EXPECT_FALSE(windowShown()) << "the talk window waits for the answer";
}

TEST_F(TalkRequests, TheRequestLineInEnglish) {
  Main::English = true;
  confesses();
  // A whole number still gets its decimal: 330 is shown as 330.0.
  opinion(kP, kA) = 330;
  EXPECT_TRUE(press(nullptr));
  EXPECT_EQ(prompt(), "Confess (X)Skip\n (Y)Yes (B)No (L)Info.\n#4 " + player().getName(kP) + "\nEval for you:330.0");
}

TEST_F(TalkRequests, WhileTalkingThePlayerStandsAndThePartnerTurnsToIt) {
  Character& a = player();
  // Both movement axes start away from zero, so that their being cleared can be seen.
  a.ax = 0.5f;
  a.ay = -1;
  object(kP).transform().setRotation(engine::kIdentity);  // looking away, along +z
  EXPECT_FALSE(press(nullptr)) << "nothing to answer";
  EXPECT_EQ(a.ax, 0);
  EXPECT_EQ(a.ay, 0);
  EXPECT_EQ(a.lookTarget, kP);
  EXPECT_EQ(a.lookWeight, 0);
  EXPECT_LT(object(kP).transform().forward().z, -0.9f) << "faces the player at z 0";
}

TEST_F(TalkRequests, PromisingADeliveryKeepsTheWishAndLeavesThePartnerWaiting) {
  asksForDelivery();
  // The partner's state decides whether it is made to wait, so the test fixes that it is still
  // talking.
  ASSERT_EQ(partner().state, Character::st::talking);
  EXPECT_TRUE(press(&Main::_joypadY));
  const Character& p = partner();
  // Promising closes the question but keeps the item, so the partner still knows what it is
  // waiting for.
  EXPECT_FALSE(p.isWantAny);
  EXPECT_EQ(p.wantAny, kWanted);
  EXPECT_FALSE(p.wait) << "held only in free time";
  EXPECT_EQ(balloon(kP), "谢谢!\n" + player().foods[kWanted] + "\n我会等着你的");
  EXPECT_EQ(balloon(kA), "好的");
  EXPECT_FALSE(player().isCommunicate);
  EXPECT_TRUE(p.isCommunicate) << "only the player's side is let go";
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(plays(main->se22), 1);
}

TEST_F(TalkRequests, APartnerInFreeTimeWaitsForThePromisedItem) {
  asksForDelivery();
  // The only difference from the test before, so free time alone accounts for the waiting.
  partner().state = Character::st::freetime;
  EXPECT_TRUE(press(&Main::_joypadY));
  EXPECT_TRUE(partner().wait);
}

TEST_F(TalkRequests, RefusingADeliveryHurtsThePartner) {
  asksForDelivery();
  // Refusal takes 10 from the partner's opinion, 40 to 30, and 30 from its emotion, 10 to -20,
  // which may thus fall below zero.
  opinion(kP, kA) = 40;
  partner().emotion = 10;
  EXPECT_TRUE(press(&Main::_joypadB));
  const Character& p = partner();
  EXPECT_FALSE(p.isWantAny);
  EXPECT_EQ(p.wantAny, -1);
  EXPECT_EQ(p.emotion, -20);
  EXPECT_EQ(opinion(kP, kA), 30);
  EXPECT_EQ(balloon(kP), ".....");
  EXPECT_EQ(balloon(kA), "对不起\n我很忙");
  const auto made = floating();
  // One floating text only: the loss of emotion is shown, the loss of opinion is not. Fatal,
  // because made[0] is read next.
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].text, "-30情绪");
  EXPECT_EQ(made[0].colour, mood_colours::kLoss);
  EXPECT_EQ(made[0].over, kP);
  EXPECT_FALSE(player().isCommunicate);
  EXPECT_FALSE(panelShown());
}

// X drops the request and ends the talk on both sides, for a delivery and a confession alike.
TEST_F(TalkRequests, SkippingEndsTheTalkOnBothSides) {
  for (const bool delivery : {true, false}) {
    SCOPED_TRACE(delivery ? "delivery" : "confession");
    freshWorld();
    if (delivery) asksForDelivery();
    else
      confesses();
    EXPECT_TRUE(press(&Main::_joypadX));
    const Character &a = player(), &p = partner();
    EXPECT_FALSE(a.isCommunicate);
    EXPECT_FALSE(p.isCommunicate);
    EXPECT_FALSE(a.isConfess);
    EXPECT_FALSE(p.isWantAny);
    EXPECT_EQ(p.wantAny, -1);
    // Both sides forget whom they last spoke to, but only the partner is left with 5 on timer2.
    EXPECT_EQ(p.lastCommunicateNo, -1);
    EXPECT_EQ(p.timer2, 5);
    EXPECT_EQ(a.lastCommunicateNo, -1);
    EXPECT_EQ(a.timer2, 0);
    EXPECT_FALSE(panelShown());
  }
}

TEST_F(TalkRequests, SkippingAConfessionLeavesAnEarlierWishAlone) {
  confesses();
  // isWantAny stays false here, as after a promise. Skipping may clear wantAny only when the
  // delivery itself was the question, or the promised item would be lost.
  partner().wantAny = kWanted;  // asked for in an earlier talk and promised
  EXPECT_TRUE(press(&Main::_joypadX));
  EXPECT_EQ(partner().wantAny, kWanted);
}

TEST_F(TalkRequests, LShowsThePartnersPanelAndHidesItAgain) {
  asksForDelivery();
  Character& a = player();
  // Added by hand so that closing the panel has a text to empty; "old" makes the change visible.
  a.Text = object(kA).addComponent<engine::ui::Text>();
  a.Text->setText("old");
  EXPECT_TRUE(press(&Main::_joypadL));
  EXPECT_TRUE(a.informationWindow);
  EXPECT_EQ(a.informationNo, kP);
  EXPECT_TRUE(a.isCommunicate) << "the request still stands";
  // The same button works as a switch: the second press closes the panel, sets informationNo back
  // to -1 and leaves the request open.
  EXPECT_TRUE(press(&Main::_joypadL));
  EXPECT_FALSE(a.informationWindow);
  EXPECT_EQ(a.informationNo, -1);
  EXPECT_EQ(a.Text->text(), "");
  EXPECT_TRUE(partner().isWantAny);
}

TEST_F(TalkRequests, AcceptingAConfessionMakesLoversAndThePartnerFollows) {
  confesses();
  player().emotion = partner().emotion = 0;
  // Started above zero, so the reset on both sides can be told from a timer that was never
  // running.
  player().kissTimer = partner().kissTimer = 100;
  EXPECT_TRUE(press(&Main::_joypadY));
  const Character &a = player(), &p = partner();
  EXPECT_EQ(a.lover, kP);
  EXPECT_EQ(p.lover, kA);
  EXPECT_EQ(a.kissTimer, 0);
  EXPECT_EQ(p.kissTimer, 0);
  // Ending the talk changes the partner's state too, so following has to be set after that or it
  // would be overwritten.
  EXPECT_EQ(p.state, Character::st::FollowMe) << "the new state outlives the talk's end";
  EXPECT_EQ(p.goalNo, kA);
  EXPECT_EQ(a.emotion, 30);
  EXPECT_EQ(p.emotion, 30);
  EXPECT_EQ(message(), main->getName(kA) + "和" + main->getName(kP) + "成为了恋人");
  EXPECT_EQ(balloon(kA), "谢谢");
  EXPECT_FALSE(a.isCommunicate);
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_FALSE(a.isConfess) << "answered, it does not come up in the next talk";
  EXPECT_FALSE(panelShown());
}

TEST_F(TalkRequests, RejectingAConfessionHurtsThePartnerAndEndsTheTalk) {
  confesses();
  // Rejecting costs the same as refusing a delivery: opinion 400 to 390, emotion 0 to -30. Unlike
  // there, the talk ends for both sides.
  opinion(kP, kA) = 400;
  partner().emotion = 0;
  EXPECT_TRUE(press(&Main::_joypadB));
  const Character &a = player(), &p = partner();
  EXPECT_EQ(a.lover, -1);
  EXPECT_EQ(p.emotion, -30);
  EXPECT_EQ(opinion(kP, kA), 390);
  EXPECT_EQ(balloon(kP), ".....") << "said after the talk's end, so it stays";
  EXPECT_EQ(balloon(kA), "对不起");
  EXPECT_FALSE(a.isCommunicate);
  EXPECT_FALSE(p.isCommunicate);
  EXPECT_FALSE(a.isConfess);
}

TEST_F(TalkRequests, WithNoButtonTheRequestWaits) {
  asksForDelivery();
  // An unanswered request keeps claiming the line, and neither the talk nor the wish changes.
  EXPECT_TRUE(press(nullptr));
  EXPECT_TRUE(player().isCommunicate);
  EXPECT_TRUE(partner().isWantAny);
  EXPECT_EQ(plays(main->se22), 0);
}

// A confession from someone already the player's lover, either way round, is no question.
TEST_F(TalkRequests, NoConfessionPromptBetweenLovers) {
  // Each round sets the bond on one side only, so either side alone must be enough to silence the
  // question.
  for (const bool playersLover : {true, false}) {
    SCOPED_TRACE(playersLover ? "the player's lover" : "the partner's lover is the player");
    freshWorld();
    confesses();
    (playersLover ? player().lover : partner().lover) = playersLover ? kP : kA;
    EXPECT_FALSE(press(nullptr));
    // Since nothing has to be answered, the window may open although isConfess is still set.
    player().talkWindowSetUp();
    EXPECT_TRUE(windowShown());
  }
}

TEST_F(TalkRequests, OutOfAConversationThereIsNothingToAnswer) {
  asksForDelivery();
  // With the player out of the talk, Y is ignored and the window refuses to open; the partner's
  // wish is left untouched.
  player().isCommunicate = false;
  EXPECT_FALSE(press(&Main::_joypadY));
  EXPECT_TRUE(partner().isWantAny);
  player().talkWindowSetUp();
  EXPECT_FALSE(windowShown());
}

TEST_F(TalkRequests, TheWindowsFixedLabelsByLanguage) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Chinese");
    Main::English = english;
    setUp();
    ASSERT_TRUE(windowShown());
    const auto title = world->find("/Canvas/Talk/Text");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getComponent<engine::ui::Text>()->text(), english ? "Talking" : "正在对话");
    // Only the buttons whose caption does not depend on the partner; 3, 4, 5, 7 and 12 have tests
    // of their own below.
    const struct {
      int n;
      const char *english, *chinese;
    } labels[] = {{8, "Cancel", "取消"}, {1, "Praise", "夸奖"}, {2, "Degrade", "贬低"},  {6, "Get SNS", "交换SNS"},
                  {9, "Rock", "石头"},   {10, "Paper", "布"},   {11, "Scissors", "剪刀"}};
    for (const auto& l : labels) EXPECT_EQ(caption(l.n), english ? l.english : l.chinese) << l.n;
    // Compared with the player's own functions, so the check follows their wording in either
    // language.
    EXPECT_EQ(main->talkInfoWindow->text(), player().information0(kP));
    EXPECT_EQ(main->talkInfo2Window->text(), player().KissAskOutInterval(kP));
  }
}

TEST_F(TalkRequests, TheWindowIsLabelledOnlyWhenItOpens) {
  setUp();
  EXPECT_FALSE(shown(4));
  // A lover whose kissTimer is zero would bring up button 4, so its staying hidden proves that the
  // open window was not labelled again.
  partner().lover = kA;
  player().talkWindowSetUp();  // already shown: kept as it was
  EXPECT_FALSE(shown(4));
  EXPECT_FALSE(panelShown());
}

TEST_F(TalkRequests, TheClubButtonByWhatThePartnerLeads) {
  const struct {
    const char* what;
    // leads is the index in main->leaders under which the partner is entered, 0 for none. The
    // council president is known by clubNo alone and needs no entry; a club leader needs one, and
    // a plain member gets no button.
    int partnerClub, leads, playerClub;
    bool english;
    const char* label;  // none: hidden
  } cases[] = {
      {"the council president to its treasurer", activity::councilPresident, 0, activity::councilTreasurer, false,
       "退出学生会 "},
      {"the council president to its secretary", activity::councilPresident, 0, activity::councilSecretary, true,
       "Join Council "},
      {"the council president to the president", activity::councilPresident, 0, activity::councilPresident, false,
       "加入学生会 "},
      {"the game club's leader to a member", activity::game, activity::game, activity::game, true, "Quit game club "},
      {"the game club's leader to another", activity::game, activity::game, activity::none, true, "Join game club "},
      {"the music club's leader to a member", activity::music, activity::music, activity::music, false,
       "音乐退出部门 "},
      {"the music club's leader to another", activity::music, activity::music, activity::tennis, false,
       "音乐加入部门 "},
      {"a member who leads nothing", activity::game, 0, activity::none, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Main::English = c.english;
    // The world is not rebuilt between cases, so the leader entered in the last round must be
    // wiped. Ten entries set the limit for `leads`.
    main->leaders.assign(10, -1);
    if (c.leads) main->leaders[c.leads] = kP;
    partner().clubNo = c.partnerClub;
    player().clubNo = c.playerClub;
    setUp();
    if (c.label) {
      EXPECT_TRUE(shown(5));
      EXPECT_EQ(caption(5), c.label);
    } else {
      EXPECT_FALSE(shown(5));
    }
  }
}

TEST_F(TalkRequests, RomanceButtonsByLoverSexAndOpinion) {
  const struct {
    const char* what;
    bool lover;
    int partnerSex;
    // The limit of 50 is inclusive: 50 allows a confession, 49.9 does not. A lover gets kiss and
    // hug but no confession, and a hug without being lovers needs the same sex. Any time left on
    // the partner's kissTimer hides all three, even at an opinion of 300.
    float opinion;  // the player's of the partner
    float kissTimer;
    bool kiss, confess, hug;
  } cases[] = {
      {"a lover", true, 1, 0, 0, true, false, true},
      {"a lover who kissed a moment ago", true, 1, 0, 30, false, false, false},
      {"liked enough, the other sex", false, 1, 50, 0, false, true, false},
      {"liked enough, the same sex", false, 0, 50, 0, false, true, true},
      {"not liked enough", false, 0, 49.9f, 0, false, false, false},
      {"liked, but asked a moment ago", false, 0, 300, 10, false, false, false},
  };
  // Fixes the player's side, so partnerSex 0 means the same sex and 1 the other.
  player().sex = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    partner().lover = c.lover ? kA : -1;
    partner().sex = c.partnerSex;
    partner().kissTimer = c.kissTimer;
    // What counts for the confession is the player's opinion of the partner, the reverse of the
    // one shown in the request line.
    opinion(kA, kP) = c.opinion;
    setUp();
    EXPECT_EQ(shown(4), c.kiss);
    EXPECT_EQ(shown(7), c.confess);
    EXPECT_EQ(shown(12), c.hug);
    if (c.kiss) {
      EXPECT_EQ(caption(4), "亲吻");
    }
    if (c.confess) {
      EXPECT_EQ(caption(7), "告白");
    }
    if (c.hug) {
      EXPECT_EQ(caption(12), "拥抱");
    }
  }
}

TEST_F(TalkRequests, TheGiveButtonByWhatEachHolds) {
  const struct {
    const char* what;
    int partnerKind;
    // With something in the player's hand the button shows, worded as selling when the partner is
    // the clerk. With empty hands it shows only if the partner has both a thing in hand and one
    // stored.
    bool playerHolds, partnerHand, partnerStored;
    const char* label;  // none: hidden
  } cases[] = {
      {"something for a student", kind::student, true, false, false, "交给"},
      {"something for the clerk", kind::clerk, true, false, false, "出售"},
      {"empty hands, the partner holds both", kind::clerk, false, true, true, "交给"},
      {"empty hands, the partner holds one", kind::student, false, true, false, nullptr},
      {"empty hands, the partner stores one", kind::student, false, false, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Character &a = player(), &p = partner();
    // All three holders are written in each round, null included, so nothing from an earlier case
    // is left in a hand.
    a.holdItem = c.playerHolds ? engine::Scene::current().create("Cola") : nullptr;
    p.holdItem = c.partnerHand ? engine::Scene::current().create("Cola") : nullptr;
    p.holdItem2 = c.partnerStored ? engine::Scene::current().create("bag") : nullptr;
    p.type = c.partnerKind;
    setUp();
    EXPECT_EQ(shown(3), c.label != nullptr);
    if (c.label) {
      EXPECT_EQ(caption(3), c.label);
    }
  }
}

TEST_F(TalkRequests, TheAccountButtonIsGoneOnceAccountsAreExchanged) {
  main->env1.email[kP] = 0;
  setUp();
  // The entry under the partner's number decides: 0 still offers the exchange, 1 removes the
  // button the next time the window opens.
  EXPECT_TRUE(shown(6));
  main->env1.email[kP] = 1;
  setUp();
  EXPECT_FALSE(shown(6));
}

}  // namespace
}  // namespace test
