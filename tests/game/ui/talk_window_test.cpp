// The talk window's buttons for words and romance: praise, insult, kiss, hug, the account, the
// confession and goodbye, and what every click does to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/ui/scripted.h"
#include "game/vocab/missions.h"
#include "tests/game/ui/talk_world.h"

namespace test {
namespace {

// Seeds the generator so that the next draw of 0..9999 is (or is not) below 1000.
void seedForDraw(bool below1000) {
  // Seeds are tried from 1 upward until one gives a first draw on the wanted side. About one seed
  // in ten draws below 1000, so either search is short.
  for (uint32_t s = 1;; ++s) {
    engine::Random::seed(s);
    if ((engine::Random::range(0, 10000) < 1000) == below1000) {
      // The probing draw has already moved the generator on. Seeding it again with the same number
      // makes the next draw repeat the value just tested.
      engine::Random::seed(s);
      return;
    }
  }
}

bool among(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(TalkWorld, TheWindowItsButtonsAndTheHandPosesAreInTheScene) {
  for (int n = 1; n <= 12; ++n) EXPECT_NE(world->find("/Canvas/Talk/Button" + std::to_string(n)), nullptr) << n;
  EXPECT_TRUE(main->PanelImage) << "/Canvas/Game/Panel";
  Character& a = person(kA);
  ASSERT_TRUE(a.anim);
  for (const char* pose : {"JankenGu", "JankenPa", "JankenChoki", "idle"}) {
    // A fade of length 0 followed by one step must land in the pose at once. "idle" comes last, so
    // leaving a hand pose is covered as well.
    a.anim->crossFade(pose, 0);
    world->step();
    EXPECT_TRUE(a.anim->stateIs(pose)) << pose;
  }
}

TEST_F(TalkWorld, PraiseAndInsultSayALineOfTheTableAndMoveBothOpinions) {
  struct Case {
    const char* what;
    bool english;
    int sex;
    int button;
    // A pointer to member, so that each row can name the character's own list the spoken line must
    // come from. The English rows use one list whatever the sex, the Chinese ones a list for each
    // sex.
    std::vector<std::string> Character::*table;
    float from, to;  // the change of each opinion
  };
  const Case cases[] = {
      {"English praise", true, 0, 1, &Character::good2E, 15, 34},
      {"a girl's praise", false, 0, 1, &Character::good2, 15, 34},
      {"a boy's praise", false, 1, 1, &Character::b_good2, 15, 34},
      {"English insult", true, 1, 2, &Character::bad2E, -14, -5},
      {"a girl's insult", false, 0, 2, &Character::bad2, -14, -5},
      {"a boy's insult", false, 1, 2, &Character::b_bad2, -14, -5},
  };
  for (const Case& k : cases) {
    // A new world for each case keeps the opinions, the mission and the click count of the case
    // before out of this one. References to characters are therefore taken only after this call.
    freshWorld();
    Main::English = k.english;
    Character& a = person(kA);
    a.sex = k.sex;
    const float ofPlayer = opinion(kP, kA), ofPartner = opinion(kA, kP);
    click(k.button);
    // Member access binds tighter than .*, so this reads as a.*(k.table), the list of this row.
    // Which line of it is spoken is left to chance, so membership is all that can be checked.
    EXPECT_TRUE(among(a.*k.table, balloon(kA))) << k.what << ": " << balloon(kA);
    const float changed = opinion(kP, kA) - ofPlayer;
    EXPECT_GE(changed, k.from) << k.what;
    EXPECT_LE(changed, k.to) << k.what;
    // The range leaves the amount open, but both directions must move by the same amount: if one
    // opinion rises by 20, the other has to rise by 20 too.
    EXPECT_FLOAT_EQ(opinion(kA, kP) - ofPartner, changed) << k.what;
    EXPECT_EQ(missionState(mission::praiseSomeone), k.button == 1 ? 1 : 0) << k.what;
    EXPECT_EQ(plays("click"), 1) << k.what;
    EXPECT_FALSE(windowShown()) << k.what;
    EXPECT_FALSE(panelShown()) << k.what;
    EXPECT_FALSE(a.isCommunicate) << k.what << ": the window is not opened again";
    EXPECT_TRUE(person(kP).isCommunicate) << k.what << ": the conversation goes on";
  }
}

TEST_F(TalkWorld, AButtonOfTheWindowReachesItsActionThroughTheDispatcher) {
  ASSERT_TRUE(world->click("/Canvas/Talk/Button1"));
  // The expected list follows the speaker's sex, here the player's, and it is one of the Chinese
  // lists, so this check needs Main::English to be off.
  EXPECT_TRUE(among(person(kA).sex == 1 ? person(kA).b_good2 : person(kA).good2, balloon(kA)));
  EXPECT_FALSE(windowShown());
  EXPECT_EQ(plays("click"), 1) << "the window's own click, not the dispatcher's as well";
}

TEST_F(TalkWorld, WithoutAPartnerAClickOnlyHidesTheWindow) {
  Character& a = person(kA);
  // With -1 as the partner's number the click stops early: it hides the window, but the line, the
  // sound, the panel and the player's conversation flag all stay as they were.
  a.talkingNo = -1;
  const std::string said = balloon(kA);
  click(1);
  EXPECT_FALSE(windowShown());
  EXPECT_TRUE(a.isCommunicate);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(balloon(kA), said);
  EXPECT_EQ(plays("click"), 0);
}

TEST_F(TalkWorld, AButtonWithoutAnActionOnlyEnds) {
  const std::string said = balloon(kA);
  // Number 13 lies past the window's twelve buttons. Unlike the click without a partner, it does
  // end the player's conversation and hide the panel, still without a sound or a new line.
  click(13);
  EXPECT_FALSE(person(kA).isCommunicate);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(balloon(kA), said);
  EXPECT_EQ(plays("click"), 0);
}

TEST_F(TalkWorld, AKissOrHugPutOffLeavesTheWayOpenToAskAgain) {
  struct Case {
    const char* what;
    int button;
    bool english;
    int partnerSex;
    const char* answer;
  };
  const Case cases[] = {
      {"a kiss, in English", 4, true, 1, "kiss\nJust a moment"},
      {"a hug, in English", 12, true, 0, "kiss\nJust a moment"},
      {"a boy, in Chinese", 4, false, 1, "等一下"},
      {"a girl, in Chinese", 12, false, 0, "嗯\n等一下"},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = k.english;
    Character& p = person(kP);
    p.sex = k.partnerSex;
    // This has to stand directly before the click, after the world is made, because any draw in
    // between would use up the chosen one. A draw below 1000 out of 10000 is the answer that puts
    // the player off.
    seedForDraw(true);
    click(k.button);
    EXPECT_EQ(balloon(kP), k.answer) << k.what;
    EXPECT_FLOAT_EQ(p.kissTimer, 15) << k.what;
    EXPECT_EQ(p.lastCommunicateNo, -1) << k.what;
    // Goodbye leaves the partner with a timer2 of 5. Here it stays 0 and lastCommunicateNo is
    // cleared, which is what leaves the way open to ask again.
    EXPECT_FLOAT_EQ(p.timer2, 0) << k.what;
    EXPECT_FALSE(p.isCommunicate || person(kA).isCommunicate) << k.what << ": the conversation is over";
    EXPECT_FALSE(person(kA).freeze) << k.what;
  }
}

TEST_F(TalkWorld, AnAcceptedKissOrHugStartsTheScene) {
  for (int button : {4, 12}) {
    freshWorld();
    // The other side of the same draw, 1000 or more, is the acceptance. The partner's kissTimer
    // then becomes 240 instead of the 15 of a refusal, and both characters are frozen in the
    // scene.
    seedForDraw(false);
    click(button);
    EXPECT_FLOAT_EQ(person(kP).kissTimer, 240) << button;
    EXPECT_TRUE(person(kA).freeze && person(kP).freeze) << button;
    EXPECT_TRUE(person(kA).isPoseDanceAnime && person(kP).isPoseDanceAnime) << button;
    // Both buttons start the scene, but only the kiss, button 4, moves this mission; after a hug
    // it must still read 0.
    EXPECT_EQ(missionState(mission::kissSomeone), button == 4 ? 1 : 0) << button;
    EXPECT_FALSE(panelShown()) << button;
  }
}

TEST_F(TalkWorld, TheAccountAndTheConfessionStartTheirScenes) {
  freshWorld();
  click(6);
  EXPECT_EQ(balloon(kA), "交换一下SNS的ID吧");
  EXPECT_FLOAT_EQ(person(kP).kissTimer, 0) << "asking for an account changes no timer";
  EXPECT_EQ(missionState(mission::askOut), 1);

  // The account has just put the askOut mission at 1. Without a new world the confession's own
  // check of that mission would pass even if the confession did nothing to it.
  freshWorld();
  click(7);
  EXPECT_EQ(balloon(kA), "我爱你");
  EXPECT_FLOAT_EQ(person(kP).kissTimer, 240);
  EXPECT_EQ(missionState(mission::askOut), 1);
  EXPECT_FALSE(panelShown());
}

TEST_F(TalkWorld, GoodbyeEndsTheConversationOnBothSides) {
  Character& a = person(kA);
  Character& p = person(kP);
  click(8);
  EXPECT_FALSE(a.isCommunicate || p.isCommunicate);
  EXPECT_EQ(p.lastCommunicateNo, -1);
  // The two sides end differently: the partner gets a timer2 of 5 and a talkTimer of 1, while the
  // player's timer2 stays 0.
  EXPECT_FLOAT_EQ(p.timer2, 5);
  EXPECT_EQ(a.lastCommunicateNo, -1);
  EXPECT_FLOAT_EQ(a.timer2, 0);
  EXPECT_FLOAT_EQ(p.talkTimer, 1);
  EXPECT_FALSE(windowShown());
  EXPECT_EQ(plays("click"), 1);
}

}  // namespace
}  // namespace test
