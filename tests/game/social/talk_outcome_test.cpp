// What a talk leads to: confessions and new couples, rumours passed on, and chat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/scene/areas.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

constexpr int kA = 5, kB = 6, kS = 7;
constexpr int kFrames = 30;  // a second

// A person without a balloon reads as an empty line, the same as one who says nothing.
std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }

bool among(const std::vector<std::string>& table, const std::string& line) {
  return std::find(table.begin(), table.end(), line) != table.end();
}

// The order in a test is meet, then the opinions or rumours it needs, then talk. The three
// pointers belong to the people of the current world, so meet has to be called again after each
// freshWorld.
class TalkOutcome : public ScheduleWorld {
 protected:
  // A opens a talk with B (a student unless said otherwise); S is somebody else they may talk about.
  void meet(int typeA = kind::student, int noB = kB, int typeB = kind::student) {
    director.loadComplete = director.loadComplete3 = false;  // people's own frames stay out of the way
    a = person(kA, typeA);
    b = person(noB, typeB, scene::kGate + engine::Vec3(0.5f, 0, 0));
    s = person(kS, kind::student, scene::kGate + engine::Vec3(5, 0, 0));
    for (Character* c : {a, b}) {
      c->state = st::freetime;
      c->timer2 = 0;
    }
  }
  // Opens the talk and runs up to just after the opener's first wait at game speed 6.
  void talk() {
    // The first wait is 6 s divided by the game speed, so at 6 it takes 30 frames, and two more
    // let its outcome show. Both sides must open the talk, the opener with startTalk and the other
    // with startTalk2.
    Main::speed4 = 6;
    ASSERT_TRUE(a->startTalk(b->no, ""));
    ASSERT_TRUE(b->startTalk2(kA, ""));
    world->step(kFrames + 2);
  }

  Character* a = nullptr;
  Character* b = nullptr;
  Character* s = nullptr;
};

TEST_F(TalkOutcome, RumoursArePassedOnToListenersFreeToHearThem) {
  struct Case {
    const char* what;
    int aGood, aGoodPower, aBad, aBadPower, bGood, bGoodPower;
    const char* told;  // "good", "bad" or ""
    int aGoodAfter, aGoodPowerAfter, bGoodAfter, bGoodPowerAfter, aBadPowerAfter, bBadPowerAfter;
    float opinionChange;
  };
  // In these rows the listener receives half the strength and the teller keeps seven tenths: 30
  // becomes 15 and 21, 20 becomes 10 and 14. From 14 the teller would keep less than 10 and loses
  // the rumour, number included. A listener who already has the same rumour adds to it, 4 + 15 =
  // 19.
  const Case cases[] = {
      {"a weak good rumour is lost once told", kS, 14, -1, 0, -1, 0, "good", -1, 0, kS, 7, 0, 0, 7},
      {"a strong good rumour is kept weaker", kS, 30, -1, 0, -1, 0, "good", kS, 21, kS, 15, 0, 0, 15},
      {"the listener already heard it", kS, 30, -1, 0, kS, 4, "good", kS, 21, kS, 19, 0, 0, 15},
      {"a bad rumour", -1, 0, kS, 20, -1, 0, "bad", -1, 0, -1, 0, 14, 10, -8},
      {"nobody is told good of itself", kB, 30, kS, 20, -1, 0, "bad", kB, 30, -1, 0, 14, 10, -8},
      {"a listener with another good rumour", kS, 30, kS, 20, kA, 12, "bad", kS, 30, kA, 12, 14, 10, -8},
      {"a rumour without strength", kS, 0, -1, 0, -1, 0, "", kS, 0, -1, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    freshWorld();
    meet();
    a->goodRumorNo = k.aGood;
    a->goodRumorPower = k.aGoodPower;
    a->badRumorNo = k.aBad;
    a->badRumorPower = k.aBadPower;
    b->goodRumorNo = k.bGood;
    b->goodRumorPower = k.bGoodPower;
    // The news of a rumour is written on the player's message line, so a player with a text
    // component must exist before the talk starts.
    Character* player = person(people::player, kind::student, scene::kGate + engine::Vec3(0, 0, 8));
    player->gameMessage = player->object().addComponent<engine::ui::Text>();
    talk();
    const std::string told = std::string(k.told);
    const std::string said = told == "good" ? "好温柔啊" : "真是太过分了。";
    const std::string news = told == "good" ? "传出了好的传闻(#" : "传来了坏消息(#";
    if (!told.empty()) {
      EXPECT_EQ(balloon(*a), a->getName(kS) + said) << k.what;
      // Person numbers on the message line count from 1.
      EXPECT_EQ(player->gameMessage->text(), a->getName(kS) + news + "6->#7)") << k.what;
    } else {
      EXPECT_EQ(player->gameMessage->text(), "") << k.what;
    }
    EXPECT_EQ(a->goodRumorNo, k.aGoodAfter) << k.what;
    EXPECT_EQ(a->goodRumorPower, k.aGoodPowerAfter) << k.what;
    EXPECT_EQ(b->goodRumorNo, k.bGoodAfter) << k.what;
    EXPECT_EQ(b->goodRumorPower, k.bGoodPowerAfter) << k.what;
    EXPECT_EQ(a->badRumorPower, k.aBadPowerAfter) << k.what;
    EXPECT_EQ(b->badRumorPower, k.bBadPowerAfter) << k.what;
    EXPECT_EQ(b->badRumorNo, told == "bad" ? kS : -1) << k.what;
    // What changes is the listener's opinion of the person talked about, not of the teller; it
    // starts at 0 in the fresh world.
    EXPECT_FLOAT_EQ(b->reputation[kS], k.opinionChange) << k.what;
    if (!told.empty()) {
      for (Character* c : {a, b}) {
        EXPECT_GE(c->timer2, 4) << k.what;
        EXPECT_LE(c->timer2, 19) << k.what;
      }
      EXPECT_TRUE(a->isCommunicate) << k.what << ": the talk goes on";
    }
  }
}

TEST_F(TalkOutcome, AConfessionMakesACoupleOnlyWhenBothThinkHighlyOfEachOther) {
  struct Case {
    float aOfB, bOfA;
    bool confesses, accepted;
  };
  // Both limits are 140. The first number decides whether the opener confesses, the second whether
  // the answer is yes, so 139 against 500 must never lead to a confession.
  const Case cases[] = {{140, 140, true, true}, {140, 139, true, false}, {139, 500, false, false}};
  for (const Case& k : cases) {
    bool confessed = false;
    // The opener confesses in about half of such talks; the rest are chat.
    for (int attempt = 0; attempt < 12 && !confessed; ++attempt) {
      freshWorld();
      engine::Random::seed(attempt);  // each attempt draws afresh: a fresh world starts every row alike
      meet();
      Character* player = person(people::player, kind::student, scene::kGate + engine::Vec3(0, 0, 8));
      player->gameMessage = player->object().addComponent<engine::ui::Text>();
      a->reputation[kB] = k.aOfB;
      b->reputation[kA] = k.bOfA;
      talk();
      confessed = balloon(*a) == "我爱你";
      if (!confessed) continue;
      // A confession cuts the talk down to its last 2 s; a little of that has already run when it
      // is read.
      EXPECT_LE(a->talkTimer, 2) << k.bOfA;
      EXPECT_GT(a->talkTimer, 1.5f) << k.bOfA;
      EXPECT_EQ(balloon(*b), k.accepted ? "当然" : "对不起") << k.bOfA;
      EXPECT_EQ(a->lover, k.accepted ? kB : -1) << k.bOfA;
      EXPECT_EQ(b->lover, k.accepted ? kA : -1) << k.bOfA;
      EXPECT_EQ(player->gameMessage->text(), "") << "a new couple is nobody's news";
      if (!k.accepted) {
        // Being refused still does the opener some good: the other's opinion of it rises by 5 to
        // 14.
        EXPECT_GE(b->reputation[kA], k.bOfA + 5);
        EXPECT_LE(b->reputation[kA], k.bOfA + 14);
      }
      // The person core ends it about 2 s later.
      director.loadComplete = director.loadComplete3 = true;
      world->step(2 * kFrames + 5);
      EXPECT_FALSE(a->isCommunicate);
      EXPECT_FALSE(b->isCommunicate);
    }
    EXPECT_EQ(confessed, k.confesses) << k.aOfB << " " << k.bOfA;
  }
}

TEST_F(TalkOutcome, LoversKissInAboutHalfTheirTalksAndNeverConfess) {
  int kisses = 0, chats = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    freshWorld();
    engine::Random::seed(attempt);  // each attempt draws afresh: a fresh world starts every row alike
    meet();
    a->lover = kB;
    b->lover = kA;
    a->reputation[kB] = b->reputation[kA] = 200;
    talk();
    const std::string line = balloon(*a);
    EXPECT_NE(line, "我爱你");
    // A kiss is recognised by exclusion. A compliment or an insult leaves its line in the balloon,
    // and a silent chat cuts the timer to 4 or less; whatever is neither counts as a kiss.
    const bool chatted = among(a->good2, line) || among(a->bad2, line) || a->talkTimer <= 4;
    ++(chatted ? chats : kisses);
  }
  EXPECT_GT(kisses, 3);
  EXPECT_GT(chats, 3);
}

TEST_F(TalkOutcome, SomeAlwaysComplimentAndDelinquentsAlwaysInsult) {
  struct Case {
    const char* what;
    int typeA, sexA, noB, typeB;
    bool english;
    bool compliment;
  };
  const Case cases[] = {
      {"a teacher to the player", kind::classTeacher, 0, people::player, kind::student, false, true},
      {"the principal in English", kind::principal, 1, kB, kind::student, true, true},
      {"a delinquent boy", kind::badBoy, 1, kB, kind::student, false, false},
      {"a delinquent girl in English", kind::badGirl, 0, kB, kind::lecturer, true, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Main::English = k.english;
    meet(k.typeA, k.noB, k.typeB);
    a->sex = k.sexA;
    Main::speed4 = 6;
    ASSERT_TRUE(a->startTalk(b->no, ""));
    ASSERT_TRUE(b->startTalk2(kA, ""));
    // A talk with the player has a first wait of 1 s instead of 6, which at speed 6 is 5 frames
    // instead of 30.
    const int firstWait = k.noB == people::player ? kFrames / 6 : kFrames;
    world->step(firstWait - 3);
    // Read three frames before the wait is over, so that the differences below contain the outcome
    // and hardly anything else; the margin of 0.5 on the mood allows for drift in the few frames
    // between.
    const float mood = a->emotion;
    const float opinionOfA = b->reputation[kA];
    world->step(5);
    // The sign is turned for an insult, so one range serves both: the listener's opinion moves by
    // 5 to 14, up or down.
    const float change = (b->reputation[kA] - opinionOfA) * (k.compliment ? 1 : -1);
    EXPECT_GE(change, 5) << k.what;
    EXPECT_LE(change, 14) << k.what;
    const std::string line = balloon(*a);
    if (k.compliment) {
      // The English lines are shared by both sexes, while the others have a separate table for sex
      // 1.
      EXPECT_TRUE(among(k.english ? a->good2E : k.sexA == 1 ? a->b_good2 : a->good2, line)) << k.what << ": " << line;
      EXPECT_NEAR(a->emotion - mood, -3, 0.5f) << k.what;
    } else {
      EXPECT_TRUE(among(k.english ? a->bad2E : k.sexA == 1 ? a->b_bad2 : a->bad2, line)) << k.what << ": " << line;
      EXPECT_NEAR(a->emotion - mood, 20, 0.5f) << k.what;
    }
  }
}

TEST_F(TalkOutcome, ASilentChatShortensTheTalk) {
  meet();
  Main::speed4 = 6;
  int silences = 0, said = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    a->stopTaklingEachOther();
    for (Character* c : {a, b}) {
      c->stopAllRoutines();  // nothing of the last talk reaches into the next
      c->timer2 = 0;
      c->lastCommunicateNo = -1;
      // All forty talks run in one world, where compliments of up to 14 each would add up: ten of
      // them could reach the 140 at which confessions begin.
      c->reputation[kA] = c->reputation[kB] = 0;
    }
    ASSERT_TRUE(a->startTalk(kB, ""));
    ASSERT_TRUE(b->startTalk2(kA, ""));
    world->step(kFrames + 2);
    // This line is already in the balloon during the first wait, so finding it after the wait
    // means that no new one was said.
    if (balloon(*a) == "悄悄") {
      ++silences;
      EXPECT_LE(a->talkTimer, 4);
      EXPECT_GT(a->talkTimer, 3.5f);
    } else {
      ++said;
      EXPECT_GT(a->talkTimer, 15);
    }
  }
  EXPECT_GT(silences, 0);
  EXPECT_GT(said, silences);
}

TEST_F(TalkOutcome, TheFirstWaitIsDividedByTheGameSpeed) {
  for (float speed : {1.f, 3.f}) {
    freshWorld();
    // A principal never falls silent or insults, so the line after the wait is known to come from
    // the table of compliments.
    meet(kind::principal);
    Main::speed4 = speed;
    ASSERT_TRUE(a->startTalk(kB, ""));
    ASSERT_TRUE(b->startTalk2(kA, ""));
    // 180 frames at speed 1 and 60 at speed 3. The balloon is read 3 frames before that and 2
    // frames after it.
    const int frames = static_cast<int>(6 / speed * kFrames);
    world->step(frames - 3);
    EXPECT_EQ(balloon(*a), "悄悄") << speed;
    world->step(5);
    EXPECT_TRUE(among(a->good2, balloon(*a))) << speed;
  }
}

TEST_F(TalkOutcome, ATalkEndedEarlyLeadsToNothing) {
  meet(kind::principal);
  Main::speed4 = 6;
  ASSERT_TRUE(a->startTalk(kB, ""));
  ASSERT_TRUE(b->startTalk2(kA, ""));
  // Ended while the opener's first wait is still running. The steps below go past the end of that
  // wait, where a principal would otherwise have paid a compliment and raised the opinion.
  a->stopTaklingEachOther();
  const float opinion = b->reputation[kA];
  world->step(kFrames + 2);
  EXPECT_EQ(balloon(*a), "");
  EXPECT_EQ(b->reputation[kA], opinion);
  EXPECT_FALSE(a->isCommunicate);
}

}  // namespace
