// Who talks with whom, the stack that keeps what a talker was doing, and how a talk ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/render/world_text.h"
#include "game/scene/areas.h"
#include "tests/game/schedule/schedule_world.h"

namespace {

using st = Character::st;
using test::ScheduleWorld;

// Serve both as the people's numbers and as indices into reputation, so reputation[kA] on A is A's
// own slot.
constexpr int kA = 5, kB = 6;
// Nothing in the conversation code writes this speed, so it shows whether a dispatch ran.
constexpr float kUntouched = -5;

// A missing balloon and an empty one read the same, which lets the tests check that a talk's end
// leaves no words without caring how they were removed.
std::string balloon(const Character& c) { return c.fukidasi ? c.fukidasi->text() : ""; }

// Here neither side is the player, so the tests ask Talkable and not Talkable2. The pair starts
// ready to talk, and each test breaks or changes what it needs.
class Talk : public ScheduleWorld {
 protected:
  // A and B, both free and off cool-down, B `gap` metres east of A.
  void pair(float gap = 0.5f) {
    // A person in the barber chair or a raised scope refuses a talk, so both are cleared before
    // the rows set them on purpose.
    director.barber = -1;
    director.isSniper = false;
    a = person(kA);
    b = person(kB, kind::student, scene::kGate + engine::Vec3(gap, 0, 0));
    for (Character* c : {a, b}) {
      // Without these the outcome would depend on what the new people start with: a running
      // timer2, or a last partner who is the one asking, is enough to refuse.
      c->state = st::freetime;
      c->timer2 = 0;
      c->lastCommunicateNo = -1;
    }
  }

  Character* a = nullptr;
  Character* b = nullptr;
};

// The call goes to B with A's number, but the rules look at both people: riding, the barber chair
// and the last partner also count on the asker's side.
TEST_F(Talk, WhoAcceptsATalk) {
  struct Case {
    const char* what;
    std::function<void(Character& a, Character& b)> set;
    bool accepted;
  };
  // x is the gap and y the height above A. Height has its own limit: at 0.5 m sideways and 0.26 m
  // up the distance is only about 0.56 m, yet the talk is refused.
  const auto at = [](float x, float y) {
    return [x, y](Character&, Character& b) { b.transform().setPosition(scene::kGate + engine::Vec3(x, y, 0)); };
  };
  // Rows that change the director capture this, because the callback receives only the two people.
  // The last partner is checked from either side, so one person remembering the other is enough to
  // refuse.
  const Case cases[] = {
      {"both free at 0.5 m", [](Character&, Character&) {}, true},
      {"1.0 m apart", at(1.0f, 0), true},
      {"1.01 m apart", at(1.01f, 0), false},
      {"0.19 m apart", at(0.19f, 0), false},
      {"0.26 m higher", at(0.5f, 0.26f), false},
      {"only the asker on a deck", [](Character& a, Character&) { a.isBus = true; }, false},
      {"both on a deck", [](Character& a, Character& b) { a.isBus = b.isBus = true; }, true},
      {"asked still on cool-down", [](Character&, Character& b) { b.timer2 = 1; }, false},
      {"talked last with the asker", [](Character&, Character& b) { b.lastCommunicateNo = kA; }, false},
      {"asker talked last with it", [](Character& a, Character&) { a.lastCommunicateNo = kB; }, false},
      {"asked at the toilet", [](Character&, Character& b) { b.state = st::actToilet; }, false},
      {"asked skiing", [](Character&, Character& b) { b.state = st::ski; }, false},
      {"asked without a state", [](Character&, Character& b) { b.state = -1; }, false},
      {"asked is the hairdresser", [](Character&, Character& b) { b.type = kind::hairdresser; }, false},
      {"asker rides", [](Character& a, Character&) { a.isMobile = true; }, false},
      {"asked asleep", [](Character&, Character& b) { b.sleep = true; }, false},
      {"asked frozen in ice", [](Character&, Character& b) { b.isIced = true; }, false},
      {"asked is a zombie", [](Character&, Character& b) { b.type = kind::zombified; }, false},
      {"asker in the barber chair", [this](Character&, Character&) { director.barber = kA; }, false},
      {"through the scope", [this](Character&, Character&) { director.isSniper = true; }, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    pair();
    k.set(*a, *b);
    EXPECT_EQ(b->Talkable(kA), k.accepted) << k.what;
  }
}

TEST_F(Talk, OpeningASideSavesTheActivityAndEndingBothRestoresIt) {
  pair();
  a->state = st::library;
  b->state = st::freetime;
  // A's own slot counts its talks, so the check below needs the value from before the opening.
  const float counted = a->reputation[kA];
  // startTalk2 opens one side only: it saves that person's state on the stack and then sets
  // st::talking. Both calls are needed for a full talk.
  ASSERT_TRUE(a->startTalk2(kB, "hello"));
  ASSERT_TRUE(b->startTalk2(kA, ""));

  EXPECT_EQ(a->state, st::talking);
  EXPECT_TRUE(a->isCommunicate);
  EXPECT_EQ(a->talkingNo, kB);
  EXPECT_EQ(a->lastCommunicateNo, kB);
  EXPECT_EQ(a->lookTarget, kB);
  EXPECT_EQ(a->talkTimer, 20);
  // The cool-down starts with the talk and not after it. Its shortest value, 40, is twice the
  // talkTimer of 20, so a talk that runs its full time still leaves some waiting.
  EXPECT_GE(a->timer2, 40);
  EXPECT_LE(a->timer2, 99);
  EXPECT_EQ(a->reputation[kA], counted + 1);
  EXPECT_EQ(balloon(*a), "hello");
  // B was opened with an empty line, and its balloon still shows a fixed text.
  EXPECT_EQ(balloon(*b), "悄悄");

  // One call on either side ends the talk for both. B makes it here, and A gets st::library back
  // from its own stack.
  b->stopTaklingEachOther();
  EXPECT_EQ(a->state, st::library);
  EXPECT_EQ(b->state, st::freetime);
  for (Character* c : {a, b}) {
    EXPECT_FALSE(c->isCommunicate);
    EXPECT_EQ(c->talkingNo, -1);
    EXPECT_EQ(balloon(*c), "");
    // Each push has been matched by a pop; an entry left behind would put later talks one slot too
    // high.
    EXPECT_EQ(c->stackPoint, 0);
  }
}

TEST_F(Talk, AStateGivenDuringTheTalkStandsWhenItEnds) {
  pair();
  a->state = st::home;
  b->state = st::home;
  ASSERT_TRUE(a->startTalk2(kB, "hello"));
  ASSERT_TRUE(b->startTalk2(kA, ""));
  // Ending a talk restores the saved state only while the person is still in st::talking. A saved
  // st::home but is now in st::shrine, so that stays, whereas B goes back to st::home. A's saved
  // entry is dropped all the same, hence stackPoint 0.
  a->state = st::shrine;  // a holiday's outing reaches A mid-talk
  b->stopTaklingEachOther();
  EXPECT_EQ(a->state, st::shrine);
  EXPECT_EQ(b->state, st::home);
  EXPECT_EQ(a->stackPoint, 0);
}

TEST_F(Talk, ANumberOutOfRangeOpensNothing) {
  pair();
  // Both openers must check the number before they touch anything: the state, the flag and the
  // stack are expected unchanged after four failed calls.
  for (int partner : {-1, 70}) {
    EXPECT_FALSE(a->startTalk(partner, "")) << partner;
    EXPECT_FALSE(a->startTalk2(partner, "")) << partner;
  }
  EXPECT_FALSE(a->isCommunicate);
  EXPECT_EQ(a->state, st::freetime);
  EXPECT_EQ(a->stackPoint, 0);
}

TEST_F(Talk, AFullStackKeepsOverwritingItsTopAndAnEmptyOneRestoresItsFirst) {
  pair();
  // Runs one time more than the stack size. Slot i receives 100 + i, so slot 78 keeps 178, while
  // the last push lands in slot 79 again and replaces what was there. stackPoint stops at 79 and
  // never leaves the array.
  for (int i = 0; i <= Character::kStateStackSize; ++i) {
    a->state = 100 + i;
    a->pushTalk();
  }
  EXPECT_EQ(a->stackPoint, 79);
  EXPECT_EQ(a->stateStack[79].state, 100 + Character::kStateStackSize);
  EXPECT_EQ(a->stateStack[78].state, 178);

  // A pop at 0 must not step below the first slot. It reads slot 0 and leaves stackPoint at 0.
  a->stackPoint = 0;
  a->stateStack[0].state = st::library;
  a->popTalk();
  EXPECT_EQ(a->stackPoint, 0);
  EXPECT_EQ(a->state, st::library);
}

TEST_F(Talk, ThePlayersStackIsLeftAloneWithoutAutoPlay) {
  pair();
  Character* player = person(people::player);
  player->state = st::freetime;
  // Both passes use the same player. Without Auto nothing is saved and nothing restored, so the
  // state stays at st::talking after the end. With Auto the player is handled like anyone else.
  for (bool autoPlay : {false, true}) {
    Main::Auto = autoPlay;
    player->stackPoint = 0;
    ASSERT_TRUE(player->startTalk2(kA, ""));
    EXPECT_EQ(player->stackPoint, autoPlay ? 1 : 0) << autoPlay;
    // The first pass leaves the player in st::talking, and the second push would save just that.
    // Writing slot 0 by hand gives the pop a state that can be told apart.
    player->stateStack[0].state = st::freetime;
    player->stopTalking();
    EXPECT_EQ(player->stackPoint, 0) << autoPlay;
    EXPECT_EQ(player->state, autoPlay ? st::freetime : st::talking) << autoPlay;
    EXPECT_FALSE(player->isCommunicate);
  }
}

TEST_F(Talk, AServiceTicketInHandSendsThePersonToTheServiceWhenTheTalkEnds) {
  struct Case {
    const char* ticket;
    int before, after;
    bool dispatched;
  };
  // The item's name decides. Hair tickets lead to st::barber and cloth tickets to st::clothes, a
  // person already in that state is not sent again, and another item changes nothing.
  const Case cases[] = {
      {"HairTicket", st::freetime, st::barber, true},   {"HairUndoTicket", st::freetime, st::barber, true},
      {"ClothTicket", st::freetime, st::clothes, true}, {"ClothUndoTicket", st::freetime, st::clothes, true},
      {"HairTicket", st::barber, st::barber, false},    {"Cake", st::freetime, st::freetime, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    pair();
    b->state = k.before;
    b->holdItem = world->scene.create(k.ticket);
    ASSERT_TRUE(a->startTalk2(kB, ""));
    ASSERT_TRUE(b->startTalk2(kA, ""));
    // Set after both sides are open and just before the end, so only what happens at the end of
    // the talk can change it.
    b->speed = kUntouched;
    // A ends the talk although B holds the ticket, so the ticket must also be looked at on the
    // partner's side.
    a->stopTaklingEachOther();
    EXPECT_EQ(b->state, k.after) << k.ticket << " from " << k.before;
    EXPECT_EQ(b->speed != kUntouched, k.dispatched) << k.ticket << " from " << k.before;
    EXPECT_FALSE(b->isCommunicate);
  }
}

TEST_F(Talk, TheTalkEndsOnBothSidesWhenATimerRunsOut) {
  pair();
  a->state = st::library;
  ASSERT_TRUE(a->startTalk2(kB, ""));
  ASSERT_TRUE(b->startTalk2(kA, ""));
  // Only A's timer is shortened; B's still stands near 20. B can therefore be free at the end only
  // because A's timer closes both sides.
  a->talkTimer = 0.5f;
  director.loadComplete = director.loadComplete3 = true;  // the people's frames run
  // Ten frames stay under the half second and twenty go past it, so the talk is seen both open and
  // closed.
  world->step(10);
  EXPECT_TRUE(a->isCommunicate);
  world->step(10);
  EXPECT_FALSE(a->isCommunicate);
  EXPECT_FALSE(b->isCommunicate);
  EXPECT_EQ(a->state, st::library);
}

TEST_F(Talk, TwoPeopleWhoMeetTalk) {
  // 0.8 m is inside the 1.0 m reach. talkNearest uses lookableNearestNo as the partner, so the
  // test fills that in and needs no search.
  pair(0.8f);
  a->lookableNearestNo = kB;
  a->talkNearest();
  // One call on A opens both sides, unlike startTalk2, and gives the opener and the listener
  // different lines.
  EXPECT_EQ(a->state, st::talking);
  EXPECT_EQ(b->state, st::talking);
  EXPECT_EQ(a->talkingNo, kB);
  EXPECT_EQ(b->talkingNo, kA);
  EXPECT_EQ(balloon(*a), "我来说吧");
  EXPECT_EQ(balloon(*b), "悄悄");
  // Each faces the other.
  EXPECT_GT(a->getDot(kB), 0);
  EXPECT_GT(b->getDot(kA), 0);
}

TEST_F(Talk, NoTalkIsOffered) {
  struct Case {
    const char* what;
    std::function<void(Character& a, Character& b)> set;
    std::string said;
  };
  // Only the frozen and the stone partner make the opener say something; in the other rows it
  // stays silent. No row opens a talk on either side.
  const Case cases[] = {
      {"the nearest is frozen", [](Character&, Character& b) { b.isIced = true; }, "冻住了！"},
      {"the nearest is stone", [](Character&, Character& b) { b.isRocked = true; }, "石化了！"},
      {"a zombie is near", [](Character&, Character&) { Main::isZombie = true; }, ""},
      {"the opener is police", [](Character& a, Character&) { a.type = kind::vuruzu; }, ""},
      {"the opener is on cool-down", [](Character& a, Character&) { a.timer2 = 1; }, ""},
      {"nobody is seen", [](Character& a, Character&) { a.lookableNearestNo = -1; }, ""},
      {"the nearest refuses", [](Character&, Character& b) { b.state = st::actToilet; }, ""},
  };
  for (const Case& k : cases) {
    freshWorld();
    pair();
    a->lookableNearestNo = kB;
    // Comes after lookableNearestNo is filled in, because one row sets it back to -1.
    k.set(*a, *b);
    a->talkNearest();
    EXPECT_FALSE(a->isCommunicate) << k.what;
    EXPECT_FALSE(b->isCommunicate) << k.what;
    EXPECT_EQ(balloon(*a), k.said) << k.what;
  }
}

// Talks offered to the player when auto-talk is on: the player's control answers them.
class TalkToPlayer : public Talk {
 protected:
  // B stands on the same spot as the player, but lookableNearestNo names the player, so the offer
  // goes there.
  void offer(float opinion, bool autoTalk = true, int type = kind::student, bool mayWish = false) {
    pair();
    a->type = type;
    player = person(people::player, kind::student, scene::kGate + engine::Vec3(0.5f, 0, 0));
    player->state = st::freetime;
    player->timer2 = 0;
    director.env1.autoTalk = autoTalk;
    // With isWantAny already set no new wish is drawn, which keeps the opener's line the same on
    // each run. Only the wish test leaves it open.
    a->isWantAny = !mayWish;
    a->reputation[people::player] = opinion;
    a->lookableNearestNo = people::player;
    a->talkNearest();
  }
  Character* player = nullptr;
};

TEST_F(TalkToPlayer, AStudentWhoThinksHighlyOfThePlayerSaysItLovesIt) {
  struct Case {
    float opinion;
    int type;
    std::string line;
    bool confessed;
  };
  // 320 is the first opinion that brings the confession and 319 is one short. A lecturer does not
  // confess even at 500.
  const Case cases[] = {{320, kind::student, "我爱你", true},
                        {319, kind::student, "我来说吧", false},
                        {500, kind::lecturer, "我来说吧", false}};
  for (const Case& k : cases) {
    freshWorld();
    offer(k.opinion, true, k.type);
    EXPECT_EQ(balloon(*a), k.line) << k.opinion;
    // The flag is set on the player, who receives the confession, and not on the one who says it.
    EXPECT_EQ(player->isConfess, k.confessed) << k.opinion;
    EXPECT_TRUE(player->isCommunicate);
    EXPECT_EQ(player->talkingNo, kA);
    EXPECT_EQ(a->stackPoint, 1);  // the opener's own side, without what the talk leads to
  }
}

TEST_F(TalkToPlayer, NobodyAddressesThePlayerWithoutAutoTalkNorAClerkAtAll) {
  // Each pass has one obstacle: first a student with auto-talk off, then a clerk with it on.
  // Neither can hide behind the other.
  for (bool autoTalk : {false, true}) {
    freshWorld();
    offer(0, autoTalk, autoTalk ? kind::clerk : kind::student);
    EXPECT_FALSE(a->isCommunicate) << autoTalk;
    EXPECT_FALSE(player->isCommunicate) << autoTalk;
  }
}

TEST_F(TalkToPlayer, AWishForFoodNamesOneOfTheAskableFoods) {
  int wishes = 0;
  for (int i = 0; i < 60; ++i) {
    freshWorld();
    engine::Random::seed(i);  // each offer draws afresh: a fresh world starts every row alike
    offer(0, true, kind::student, true);
    if (!a->isWantAny) {
      EXPECT_EQ(balloon(*a), "我来说吧");
      continue;
    }
    ++wishes;
    const int w = a->wantAny;
    // Only the entries 2 to 10 and 16 to 20 of foods may be asked for. The balloon must name the
    // same entry that wantAny stores.
    EXPECT_TRUE((w >= 2 && w <= 10) || (w >= 16 && w <= 20)) << w;
    EXPECT_EQ(balloon(*a), a->foods[w] + "想要");
  }
  // The draw is random, so the test bounds the count over 60 seeds: a wish must occur, but in
  // fewer than a third of the offers.
  EXPECT_GT(wishes, 0);
  EXPECT_LT(wishes, 20);
}

}  // namespace
