// Rock-paper-scissors with the partner: the hands shown at the click and the game settled three
// seconds later, a streak paying more with every win.
#include "game/vocab/janken.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "tests/game/ui/talk_world.h"

namespace test {
namespace {

const engine::Vec4 kYellow(1, 1, 0, 1);
// Three seconds at 30 frames each, and one frame more to get past the mark.
constexpr int kSettle = 3 * 30 + 1;   // frames until a game is settled
constexpr int kNumbersGone = 4 * 30;  // and until its floating numbers have gone

class Janken : public TalkWorld {
 protected:
  // One game settled: the player's hand p against the partner's q, once the last game's numbers are gone.
  void play(int p, int q) {
    // Waiting first lets the last game's floating numbers run out, so floating() afterwards holds
    // the numbers of this game alone. Both hands are handed straight to the routine, so neither
    // the click nor the partner's random choice plays a part.
    world->step(kNumbersGone);
    clearFloating();
    main->startRoutine(main->jankenResult(kA, p, kP, q));
    world->step(kSettle);
  }
  void win() { play(janken::rock, janken::scissors); }
  void lose() { play(janken::paper, janken::scissors); }
  // A person without an animator is in no pose, so this gives false and does not fail on the
  // missing one.
  bool inPose(int n, const char* state) { return person(n).anim && person(n).anim->stateIs(state); }
};

TEST_F(Janken, AStreakPaysThreeHundredForEveryWinInIt) {
  Character& a = person(kA);
  Character& p = person(kP);
  a.money = p.money = 1000;
  const char* said[] = {"胜利!", "2连胜!", "3连胜!"};
  int paid = 0;
  for (int streak = 1; streak <= 3; ++streak) {
    win();
    // Win number n pays 300 times n: 300, 600 and 900, together 1800. The player ends at 2800 and
    // the partner at -800.
    paid += 300 * streak;
    EXPECT_EQ(a.jankenCombo, streak);
    EXPECT_EQ(a.money, 1000 + paid) << streak;
    EXPECT_EQ(p.money, 1000 - paid) << streak;
    EXPECT_EQ(balloon(kA), said[streak - 1]);
    EXPECT_EQ(balloon(kP), "失败");
    // The player's number comes first, then the partner's. After a win both show the plain amount,
    // and the colour alone tells gain (yellow) from loss (red).
    const auto shown = floating();
    ASSERT_EQ(shown.size(), 2u) << streak;
    EXPECT_EQ(shown[0].text, std::to_string(300 * streak));
    EXPECT_EQ(shown[0].colour, kYellow);
    EXPECT_EQ(shown[0].over, kA);
    EXPECT_EQ(shown[1].text, std::to_string(300 * streak));
    EXPECT_EQ(shown[1].colour, kRed);
    EXPECT_EQ(shown[1].over, kP);
  }
}

TEST_F(Janken, ALossCostsMoreTheLongerTheStreakWas) {
  Character& a = person(kA);
  Character& p = person(kP);
  a.money = 0;
  p.money = 0;
  lose();
  EXPECT_EQ(a.money, -100) << "a loss with no streak";
  EXPECT_EQ(p.money, 100);
  EXPECT_EQ(balloon(kA), "失败");
  EXPECT_EQ(balloon(kP), "胜利!");
  const auto shown = floating();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "-100");
  EXPECT_EQ(shown[0].colour, kRed);
  EXPECT_EQ(shown[1].colour, kYellow);

  win();
  win();
  // The first loss left -100 and the two wins brought 300 and 600, so this is 800. The next loss
  // costs 100 for itself and 100 for each win of the streak, which leaves 500.
  const int before = a.money;
  lose();
  EXPECT_EQ(a.money, before - 300) << "a loss after two wins";
  EXPECT_EQ(a.jankenCombo, 0);
}

TEST_F(Janken, APartnerWithNothingPaysIntoDebt) {
  Character& p = person(kP);
  // Two earlier wins are set by hand, so the next one is the third and pays 3 times 300. The
  // partner has nothing, and the whole 900 is taken all the same.
  person(kA).jankenCombo = 2;
  p.money = 0;
  win();
  EXPECT_EQ(p.money, -900);
}

TEST_F(Janken, EveryHandBeatsTheNextOneRound) {
  struct Case {
    int p, q;
    int paid;  // with no streak
  };
  const Case cases[] = {
      {janken::rock, janken::scissors, 300},   {janken::scissors, janken::paper, 300},
      {janken::paper, janken::rock, 300},      {janken::scissors, janken::rock, -100},
      {janken::paper, janken::scissors, -100}, {janken::rock, janken::paper, -100},
      {janken::rock, janken::rock, 0},         {janken::paper, janken::paper, 0},
      {janken::scissors, janken::scissors, 0},
  };
  for (const Case& k : cases) {
    // A new world for each pair of hands, or the streak from one win would raise the next payment.
    freshWorld();
    person(kA).money = 0;
    play(k.p, k.q);
    EXPECT_EQ(person(kA).money, k.paid) << k.p << " against " << k.q;
  }
}

TEST_F(Janken, ADrawPaysNothingAndLeavesBothInTheirPoses) {
  Character& a = person(kA);
  Character& p = person(kP);
  a.jankenCombo = 2;
  a.money = p.money = 500;
  // The poses are put on here because play() just settles the game. They have to last through its
  // 120 frames of waiting and the 91 until the settlement.
  main->jankenShow(kA, janken::paper);
  main->jankenShow(kP, janken::paper);
  play(janken::paper, janken::paper);
  EXPECT_EQ(a.money, 500);
  EXPECT_EQ(p.money, 500);
  // A draw neither adds to the streak nor ends it, so the next win would still count as the third.
  EXPECT_EQ(a.jankenCombo, 2);
  EXPECT_EQ(balloon(kA), "平局");
  EXPECT_EQ(balloon(kP), "平局");
  EXPECT_TRUE(floating().empty());
  EXPECT_TRUE(inPose(kA, "JankenPa"));
  EXPECT_TRUE(inPose(kP, "JankenPa"));
}

TEST_F(Janken, InEnglishOnlyTheHandsAndTheNumbersShow) {
  Main::English = true;
  main->jankenShow(kA, janken::rock);
  main->jankenShow(kP, janken::scissors);
  EXPECT_EQ(balloon(kA), "Rock");
  EXPECT_EQ(balloon(kP), "Scissors");
  // The settlement writes no win or loss words in English, so the balloons still show the hands
  // from before it.
  win();
  EXPECT_EQ(balloon(kA), "Rock");
  EXPECT_EQ(balloon(kP), "Scissors");
  EXPECT_EQ(floating().size(), 2u);
}

TEST_F(Janken, TheGameIsSettledInThreeSecondsWhateverTheGameSpeed) {
  // At double game speed a wait that followed the game's clock would be over after about 45
  // frames. The checks show nothing paid at frame 88 and the payment made by frame 91.
  Main::speed4 = 2;
  Character& a = person(kA);
  a.money = 0;
  main->startRoutine(main->jankenResult(kA, janken::rock, kP, janken::scissors));
  world->step(kSettle - 3);
  EXPECT_EQ(a.money, 0);
  world->step(3);
  EXPECT_EQ(a.money, 300);
}

TEST_F(Janken, AClickShowsBothHandsWithoutEndingTheConversation) {
  struct Case {
    int button;
    const char* said;
    const char* pose;
    int hand;
  };
  const Case cases[] = {{9, "石头", "JankenGu", janken::rock},
                        {10, "布", "JankenPa", janken::paper},
                        {11, "剪刀", "JankenChoki", janken::scissors}};
  for (const Case& k : cases) {
    freshWorld();
    Character& a = person(kA);
    Character& p = person(kP);
    a.money = 0;
    click(k.button);
    EXPECT_EQ(balloon(kA), k.said) << k.button;
    EXPECT_TRUE(a.isPoseDanceAnime && p.isPoseDanceAnime) << k.button;
    // The partner's hand is drawn at random, so it is read back from the words in the balloon. It
    // stays -1 if they name no hand.
    int partnerHand = -1;
    for (int h : {janken::rock, janken::scissors, janken::paper})
      if (balloon(kP) == (h == janken::rock ? "石头" : h == janken::scissors ? "剪刀" : "布")) partnerHand = h;
    ASSERT_NE(partnerHand, -1) << balloon(kP);
    EXPECT_EQ(plays("click"), 0) << k.button;
    // The player's own flag drops while the partner's stays and talkingNo still names the partner;
    // together these keep the conversation open.
    EXPECT_FALSE(a.isCommunicate) << k.button;
    EXPECT_TRUE(p.isCommunicate) << k.button << ": the conversation goes on";
    EXPECT_EQ(a.talkingNo, kP) << k.button;
    // The pose is checked a frame after the click, once the animator has had a step to change its
    // state.
    world->step();
    EXPECT_TRUE(inPose(kA, k.pose)) << k.button;
    world->step(kSettle);
    // Worked out from the hand the partner happened to show: 300 for a win and -100 for a loss,
    // both without a streak, and 0 for a draw.
    const int paid = janken::beats(k.hand, partnerHand) ? 300 : janken::beats(partnerHand, k.hand) ? -100 : 0;
    EXPECT_EQ(a.money, paid) << k.button;
  }
}

TEST_F(Janken, EachHandOfThePartnerComesUpAboutOneTimeInThree) {
  int count[janken::hands] = {};
  // jankenPose returns the hand it drew, which serves as the index, so it must lie from 0 to hands
  // - 1. An even choice gives about 1000 each with a usual spread of about 26, so limits 100 away
  // leave room for chance yet catch a clear bias.
  for (int i = 0; i < 3000; ++i) ++count[main->jankenPose(kP)];
  for (int h = 0; h < janken::hands; ++h) {
    EXPECT_GT(count[h], 900) << h;
    EXPECT_LT(count[h], 1100) << h;
  }
}

}  // namespace
}  // namespace test
