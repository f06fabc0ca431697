// The player's confession and its request for an account, and who sees them.
#include <gtest/gtest.h>

#include <string>

#include "game/director/save_data.h"
#include "game/vocab/missions.h"
#include "tests/game/social/romance_world.h"

namespace test {
namespace {

// Some rows sit on the limits: an asker's opinion of 50 passes and 49 does not, and a partner's
// opinion of 0 is refused. For the class teacher and the nurse 700 both ways does not help.
TEST_F(Romance, AConfessionIsAnsweredByTheOpinionsAndTheDraw) {
  struct Case {
    const char* what;
    int partnerKind;
    float askerOfPartner, partnerOfAsker;
    bool accepted;
  };
  const Case cases[] = {
      {"a student who thinks highly of the player", kind::student, 50, 400, true},
      {"the lecturer follows the opinions", kind::lecturer, 50, 400, true},
      {"a class teacher never", kind::classTeacher, 700, 700, false},
      {"the nurse never", kind::nurse, 700, 700, false},
      {"the player thinks too little of the partner", kind::student, 49, 700, false},
      {"the partner thinks nothing of the player", kind::student, 700, 0, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& a = person(kA);
    Character& p = person(kP);
    p.type = k.partnerKind;
    // The first index is the person who holds the opinion, the second the one it is about.
    opinion(kA, kP) = k.askerOfPartner;
    opinion(kP, kA) = k.partnerOfAsker;
    // Starts away from 0, because acceptance must bring the timer back to 0 and that could not be
    // seen otherwise.
    p.kissTimer = 240;
    talking();
    const float moodA = a.emotion, moodP = p.emotion;
    run(a.LoveYou(kP));
    EXPECT_EQ(balloon(kA), "我爱你") << k.what;
    EXPECT_TRUE(a.freeze && p.freeze) << k.what;
    EXPECT_EQ(missionState(mission::askOut), 1) << k.what;

    // An accepted confession lasts 4 * kFrames frames, a refused one 9 * kFrames. Checking at
    // length - 3 and again at length + 3 pins the end to within three frames.
    const int length = (k.accepted ? 4 : 9) * kFrames;
    world->step(length - 3);
    EXPECT_TRUE(a.freeze && p.freeze) << k.what << ": the scene runs its whole length";
    EXPECT_EQ(balloon(kP), k.accepted ? "当然" : "对不起") << k.what;
    world->step(6);
    EXPECT_FALSE(a.freeze || p.freeze) << k.what;
    EXPECT_FALSE(a.isCommunicate || p.isCommunicate) << k.what;
    EXPECT_EQ(a.lover, k.accepted ? kP : -1) << k.what;
    EXPECT_EQ(p.lover, k.accepted ? kA : -1) << k.what;
    EXPECT_EQ(missionState(mission::makeLover), k.accepted ? 1 : 0) << k.what;
    if (k.accepted) {
      EXPECT_EQ(p.kissTimer, 0) << k.what;
      EXPECT_FLOAT_EQ(a.emotion - moodA, 30) << k.what;
      EXPECT_FLOAT_EQ(p.emotion - moodP, 30) << k.what;
      // The talk it interrupted does not take the new lover away from following.
      EXPECT_EQ(p.state, st::FollowMe) << k.what;
      EXPECT_EQ(p.goalNo, kA) << k.what;
      EXPECT_EQ(message(), a.getName(kA) + "和" + a.getName(kP) + "变成了恋人") << k.what;
    } else {
      EXPECT_FLOAT_EQ(a.emotion - moodA, -30) << k.what;
      EXPECT_EQ(p.state, st::freetime) << k.what;
      EXPECT_EQ(message().find("变成了恋人"), std::string::npos) << k.what;
    }
  }
}

TEST_F(Romance, WhoSeesAConfessionReacts) {
  struct Case {
    const char* what;
    int watcherKind;
    float x, z;
    bool behindWall, carried, talking;
    const char* line;
    bool comes;
  };
  // Sight ends between 12.5 and 13.5, and a wall at 3 hides a watcher at 5. A teacher and the
  // armed police stay silent, and the carried person speaks but keeps its state.
  const Case cases[] = {
      {"a student in sight", kind::student, 12.5f, 0, false, false, false, "哇", true},
      {"a student too far", kind::student, 13.5f, 0, false, false, false, "", false},
      {"a student behind a wall", kind::student, 5, 0, true, false, false, "", false},
      {"a student in a talk of its own", kind::student, 2, 3, false, false, true, "哇", true},
      {"a teacher", kind::classTeacher, 2, 3, false, false, false, "", false},
      {"the armed police", kind::vuruzu, 2, 3, false, false, false, "", false},
      {"the person the player carries", kind::student, 0.3f, 0.3f, false, true, false, "哇", false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& w = person(kW);
    w.type = k.watcherKind;
    watchFrom(kW, k.x, k.z);
    if (k.behindWall) wall(3);
    if (k.carried) person(kA).isDakko = kW;
    if (k.talking) {
      // Both sides open the talk, and the watcher is faced to the asker last, so that the
      // direction holds whatever opening the talk did to it.
      ASSERT_TRUE(w.openTalk(6, "", 40, 100));
      ASSERT_TRUE(person(6).openTalk(kW, "", 40, 100));
      face(kW, kA);
    }
    run(person(kA).LoveYou(kP));
    EXPECT_EQ(balloon(kW), k.line) << k.what;
    EXPECT_EQ(w.state, k.comes ? st::Call : st::freetime) << k.what;
    if (k.comes) {
      EXPECT_EQ(w.reportNo, kA) << k.what;
      // No person and no object to follow: the watcher heads for the spot where the confession was
      // made.
      EXPECT_EQ(w.goalNo, -1) << k.what;
      EXPECT_FALSE(w.goal) << k.what;
      EXPECT_FALSE(w.isCommunicate) << k.what;
      EXPECT_LT(engine::distance(w.goalPos, at(kA)), 2) << k.what << ": the dispatcher spreads the goal a little";
    }
  }
}

TEST_F(Romance, AWatchingLoverTakesOffenceAndLeavesWhenItThinksNothingOfThePlayer) {
  // The loss is drawn from 40 to 99, and the two values are far enough apart for the draw not to
  // matter: 30 falls to -10 at best and the lover leaves, 500 keeps at least 401 and it stays.
  for (float before : {30.0f, 500.0f}) {
    freshWorld();
    Character& l = person(kW);
    l.lover = kA;
    person(kA).lover = kW;
    opinion(kW, kA) = before;
    // An opinion of 0 makes the partner refuse, so that lovers change here through the watcher
    // alone.
    opinion(kP, kA) = 0;
    watchFrom(kW, 1, 4);
    run(person(kA).LoveYou(kP));
    const float lost = before - opinion(kW, kA);
    EXPECT_GE(lost, 40) << before;
    EXPECT_LE(lost, 99) << before;
    EXPECT_EQ(balloon(kW), "开什么玩笑") << before;
    EXPECT_EQ(missionState(mission::askOutBeforeLover), 1) << before;
    const bool leaves = before < 40;
    EXPECT_EQ(l.lover, leaves ? -1 : kA) << before;
    EXPECT_EQ(person(kA).lover, leaves ? -1 : kW) << before;
    if (leaves) EXPECT_EQ(message(), person(kA).getName(kW) + "和你分手了");
    else
      EXPECT_EQ(message().find("分手"), std::string::npos);
    EXPECT_EQ(l.state, st::freetime) << before << ": a lover does not come to look";
  }
}

// The limits are lower than for a confession: an asker's opinion of 20 passes and 19 does not, and
// 50 from the partner is enough. A delinquent may give an account, while a crowd person and Naoko
// refuse even at 700.
TEST_F(Romance, AnAccountIsGivenByOpinionOnceAndKept) {
  struct Case {
    const char* what;
    int partnerKind;
    float askerOfPartner, partnerOfAsker;
    bool given;
  };
  const Case cases[] = {
      {"a student who thinks well enough of the player", kind::student, 20, 50, true},
      {"a delinquent", kind::badBoy, 20, 50, true},
      {"the player thinks too little of the partner", kind::student, 19, 700, false},
      {"a crowd person never", kind::crowd, 700, 700, false},
      {"Naoko never", kind::naoko, 700, 700, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& a = person(kA);
    Character& p = person(kP);
    p.type = k.partnerKind;
    opinion(kA, kP) = k.askerOfPartner;
    opinion(kP, kA) = k.partnerOfAsker;
    talking();
    const float moodA = a.emotion;
    run(a.GetEmail(kP));
    EXPECT_FALSE(a.isCommunicate || p.isCommunicate) << k.what << ": the talk ends first";
    EXPECT_EQ(balloon(kA), "交换一下SNS的ID吧") << k.what;
    world->step((k.given ? 4 : 9) * kFrames - 3);
    EXPECT_TRUE(a.freeze && p.freeze) << k.what;
    EXPECT_EQ(balloon(kP), k.given ? "当然" : "抱歉") << k.what;
    world->step(6);
    EXPECT_FALSE(a.freeze || p.freeze) << k.what;
    EXPECT_EQ(main->env1.email[kP], k.given ? 1 : 0) << k.what;
    // A yes brings half of what an accepted confession does, 15 against 30, but a refusal costs
    // the same 30.
    EXPECT_FLOAT_EQ(a.emotion - moodA, k.given ? 15 : -30) << k.what;
    if (k.given) EXPECT_EQ(message(), a.getName(kA) + "和" + a.getName(kP) + "交换了SNS账号") << k.what;
    else
      EXPECT_EQ(message().find("交换了"), std::string::npos) << k.what;
  }

  // Asked again, the partner only reminds the player; nothing changes and the scene is short.
  freshWorld();
  opinion(kA, kP) = 700;
  opinion(kP, kA) = 700;
  run(person(kA).GetEmail(kP));
  // The first scene is run to three frames past its end, so that neither person is still frozen
  // when the second request comes.
  world->step(4 * kFrames + 3);
  ASSERT_EQ(main->env1.email[kP], 1);
  SaveData::reset();
  EXPECT_EQ(SaveData::GetClass("env1", Main::envData{}).email[kP], 1) << "stored at once";
  const float mood = person(kA).emotion;
  // Emptied so that the last check sees a message of the second request and not the one left by
  // the first.
  person(kA).gameMessage->setText("");
  run(person(kA).GetEmail(kP));
  // The reminder's scene is over within 2 * kFrames + 3 frames, about half of the 4 * kFrames of a
  // first yes.
  world->step(2 * kFrames + 3);
  EXPECT_EQ(balloon(kP), "我已经告诉过你了\n忘了吗?");
  EXPECT_FALSE(person(kA).freeze);
  EXPECT_FLOAT_EQ(person(kA).emotion, mood);
  EXPECT_EQ(message(), "");
}

}  // namespace
}  // namespace test
