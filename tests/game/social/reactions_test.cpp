// Onlookers who come to look, thanks to the player, the emotion marks and the player's lover.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/vocab/faces.h"
#include "tests/game/social/opinions_fixture.h"

namespace test {
namespace {

using st = Character::st;

class Reactions : public OpinionsTest {
 protected:
  // The height difference is dropped from the direction, so just the turn about the vertical is
  // judged; an angle under 3 passes.
  bool facing(int who, int at) {
    engine::Vec3 to = object(at).transform().position() - object(who).transform().position();
    to.y = 0;
    return engine::angle(to, object(who).transform().forward()) < 3;
  }
  // Seconds of frames, rounded up, and one more for the wait that ends in it.
  void seconds(float s) { world->step(static_cast<int>(s * 30 + 0.999f) + 1); }
};

// Everybody stands 6 m apart along +z facing +z: persons 3 and 4 see person 5 ahead, 12 and 6 m away.
TEST_F(Reactions, OnlookersSayWowAndComeToLook) {
  // Person 4 is person 5's lover in all three rows, and the first row shows that this alone
  // changes nothing: the jealous line needs the flag as well, while person 3 says the ordinary one
  // either way.
  struct Case {
    bool flag, english;
    const char* jealous;  // what person 4, person 5's lover, says
    const char* other;    // what person 3 says
  } cases[] = {
      {false, false, "哇喔", "哇喔"},
      {true, false, "开什么玩笑", "哇喔"},
      {true, true, "drop dead!", "wow"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << k.flag << " english " << k.english);
    freshWorld();
    Main::English = k.english;
    person(4).lover = 5;
    // Person 5 is straight ahead of person 4 at the start, so without this turn the check on
    // facing below would pass even if wow turned nobody.
    object(4).transform().setRotation(engine::euler(0, 30, 0));  // still sees it, turned a little away
    // Taken before the call, because goalPos is measured against the place where person 5 stood
    // when the onlookers noticed.
    const engine::Vec3 there = object(5).transform().position();
    person(5).wow(k.flag);
    EXPECT_EQ(balloon(4), k.jealous);
    EXPECT_EQ(balloon(3), k.other);
    for (int n : {3, 4}) {
      EXPECT_TRUE(facing(n, 5)) << n;
      EXPECT_EQ(person(n).state, st::Call) << n;
      // The onlooker keeps the number of the person it came to see in reportNo, but walks to the
      // point in goalPos: goalNo stays -1 and goal stays empty, so it does not follow anybody.
      EXPECT_EQ(person(n).reportNo, 5) << n;
      EXPECT_LT(engine::distance(person(n).goalPos, there), 2.5f) << n << ": where A was, spread by the walk";
      EXPECT_EQ(person(n).goalNo, -1) << n;
      EXPECT_FALSE(person(n).goal) << n;
    }
    // Too far, or facing away.
    for (int n : {1, 6, 7}) {
      // Person n stands at z = 30 + 6n, so person 1 at 36 is 24 m behind person 5 at 60, while
      // persons 6 and 7 are near but have their backs to it.
      EXPECT_EQ(balloon(n), "") << n;
      EXPECT_NE(person(n).state, st::Call) << n;
    }
    EXPECT_EQ(balloon(5), "");
  }
}

// Only person 4 is altered in the table. Person 3, further back but with person 5 in view, is the
// control that shows that the call itself still reached people, so that silence from person 4
// comes from its own condition.
TEST_F(Reactions, SomeOnlookersOnlyLookOrDoNotReact) {
  struct Case {
    const char* what;
    void (*make)(Character&);
    bool says;
  } cases[] = {
      {"dead", [](Character& c) { c.isDead = true; }, false},
      {"gone", [](Character& c) { c.isExit = true; }, false},
      {"stone", [](Character& c) { c.isRocked = true; }, false},
      {"asleep", [](Character& c) { c.isSleep = true; }, false},
      {"lying", [](Character& c) { c.sleep = true; }, false},
      {"iced", [](Character& c) { c.isIced = true; }, false},
      {"teacher", [](Character& c) { c.type = kind::classTeacher; }, false},
      {"lecturer", [](Character& c) { c.type = kind::lecturer; }, false},
      {"police", [](Character& c) { c.type = kind::vuruzu; }, false},
      {"zombie", [](Character& c) { c.type = kind::zombified; }, false},
      {"crowd", [](Character& c) { c.type = kind::crowd; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    // The condition has to be in place before wow, which picks its onlookers during the call: the
    // balloon and the state are checked without a frame in between.
    k.make(person(4));
    person(5).wow(false);
    EXPECT_EQ(balloon(4).empty(), !k.says);
    EXPECT_EQ(person(4).state == st::Call, k.says);
    EXPECT_EQ(person(3).state, st::Call) << "the others still come";
  }

  // Held in the player's arms: it exclaims and looks, but stays where it is.
  freshWorld();
  // isDakko holds the number of the person being carried, here 4. Being carried stops the walk but
  // not the reaction, so the balloon and the turn are expected while the state stays freetime.
  person(people::player).isDakko = 4;
  person(5).wow(false);
  EXPECT_EQ(balloon(4), "哇喔");
  EXPECT_TRUE(facing(4, 5));
  EXPECT_EQ(person(4).state, st::freetime);
}

TEST_F(Reactions, AWettingAccidentBringsTearsAndOnlookers) {
  Character& c = person(5);
  // The accident takes about 2 s to be noticed. The first wait runs 58 frames and the second 7
  // more, 65 in all, so frame 60 lies between the two sets of checks.
  c.startRoutine(c.statePee());
  seconds(1.9f);
  EXPECT_EQ(person(4).state, st::freetime);
  seconds(0.2f);
  EXPECT_TRUE(c.NamidaImage->enabled());
  EXPECT_EQ(balloon(4), "哇喔");
  EXPECT_EQ(person(4).state, st::Call);
  EXPECT_EQ(person(4).reportNo, 5);
}

// Frames of 1/30 s: the thanks come at frame 30, the turning stops at frame 120, the walk goes on at 210.
TEST_F(Reactions, TheHelpedPersonThanksThePlayerAndWalksOnLater) {
  Character& saved = person(4);
  // A ragdoll gives no thanks, so this flag must be set before the second is up.
  saved.isNoRagDoll = true;
  // The player is placed relative to where person 4 is at the time of the call, 1 m along +z and x
  // to the side. Going from -5 to 5 swings the direction by about 157 degrees, so a person who has
  // stopped turning can't pass as facing the player.
  auto playerAt = [&](float x) {
    object(people::player).transform().setPosition(object(4).transform().position() + engine::Vec3(x, 0, 1));
  };
  // Started on somebody else: only the number counts.
  person(0).startRoutine(Character::ThankYou(4));
  world->step(29);
  EXPECT_EQ(balloon(4), "");
  EXPECT_FALSE(saved.wait);
  world->step();
  EXPECT_EQ(balloon(4), "谢谢");
  EXPECT_TRUE(saved.wait);
  // The greeting may still be blending in at this frame, so it counts both as the current state
  // and as the next one.
  EXPECT_TRUE(saved.anim->stateIs("Greet2") || saved.anim->nextStateName() == "Greet2");
  // It keeps turning to the player while it thanks.
  playerAt(-5);
  // Up to here 30 frames have run. This brings the count to 90, inside the turning; the next 35
  // bring it to 125, just past its end at 120, and only then does the player change sides.
  world->step(60);
  EXPECT_TRUE(facing(4, people::player));
  world->step(35);
  playerAt(5);
  world->step(10);
  EXPECT_FALSE(facing(4, people::player)) << "the 3 s of facing are over";
  EXPECT_TRUE(saved.wait);
  // Frame 135 becomes 205 here, shortly before the walk is released at 210, and the last 10 frames
  // lead to 215, shortly after it.
  world->step(70);
  EXPECT_TRUE(saved.wait);
  world->step(10);
  EXPECT_FALSE(saved.wait);
}

// For the player the routine ends at once, before any wait. The other rows start as somebody who
// would give thanks and are spoiled halfway through the wait, so they pass only if the person is
// examined when the second is over, not when the routine starts.
TEST_F(Reactions, OnlyAStandingLivingHumanThanksAndThePlayerNever) {
  struct Case {
    const char* what;
    int no;
    void (*make)(Character&);
  } cases[] = {
      {"the player", people::player, [](Character&) {}},
      {"a ragdoll", 4, [](Character& c) { c.isNoRagDoll = false; }},
      {"dead", 4, [](Character& c) { c.isDead = true; }},
      {"lying", 4, [](Character& c) { c.sleep = true; }},
      {"a zombie", 4, [](Character& c) { c.type = kind::zombified; }},
      {"gone", 4, [](Character& c) { c.isExit = true; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    Character& c = person(k.no);
    c.isNoRagDoll = true;
    auto thanks = person(0).startRoutine(Character::ThankYou(k.no));
    EXPECT_EQ(thanks.done(), k.no == people::player);
    // This runs 16 frames and the later wait 19, so the change falls before frame 30 and the
    // checks at frame 35 come after it.
    seconds(0.5f);
    k.make(c);  // what the person has become by the time the second is up
    seconds(0.6f);
    EXPECT_TRUE(thanks.done());
    EXPECT_EQ(balloon(k.no), "");
    EXPECT_FALSE(c.wait);
  }
}

class EmotionMarks : public Reactions {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(Reactions::makeWorld());
    // A face other than the normal one, to see it set back.
    person(3).emotionFace = face::angry;
  }
  // Any name other than the first two gives the warning mark. The image is dereferenced, so mark
  // and anyShown need a person whose three images exist.
  engine::render::MeshRenderer& mark(const char* name) {
    Character& c = person(3);
    return std::string(name) == "Smile" ? *c.SmileImage : std::string(name) == "Namida" ? *c.NamidaImage : *c.WarnImage;
  }
  bool anyShown() { return mark("Smile").enabled() || mark("Namida").enabled() || mark("Warn").enabled(); }
  bool faceReset() { return person(3).emotionFace == face::normal; }
};

// Seven bobs fill 140 frames, 20 frames each with one top, 2 units above rest. The loop stops at
// frame 139 to see the mark still shown, and the single step after it must hide the mark and put
// it back exactly where it was.
TEST_F(EmotionMarks, AMarkBobsSevenTimesOverTheHeadThenGoes) {
  for (const char* name : {"Smile", "Namida", "Warn"}) {
    SCOPED_TRACE(name);
    freshWorld();
    engine::render::MeshRenderer& shown = mark(name);
    // The rest place is kept both locally and in the world: the bob is exact in local units,
    // whereas the world height shows what is left of it after scaling. A local rise of 2 that
    // shows as 0.05 to 0.2 means a scale between 0.025 and 0.1.
    const engine::Vec3 rest = shown.transform().localPosition();
    const float restHeight = shown.transform().position().y;
    person(3).startRoutine(person(3).EmotionMarkMoving(name, 7));
    EXPECT_TRUE(shown.enabled());
    float highest = 0;
    int tops = 0;
    for (int frame = 1; frame < 140; ++frame) {
      world->step();
      if (std::abs(shown.transform().localPosition().y - (rest.y + 2)) < 1e-3f) ++tops;
      highest = std::max(highest, shown.transform().position().y - restHeight);
      ASSERT_TRUE(shown.enabled()) << frame;
    }
    EXPECT_EQ(tops, 7);
    // Nine tenths of the way to two units up, which the balloon's scale makes a hand's breadth.
    EXPECT_NEAR(shown.transform().localPosition().y, rest.y + 0.2f, 1e-4f);
    EXPECT_GT(highest, 0.05f);
    EXPECT_LT(highest, 0.2f);
    EXPECT_FALSE(faceReset());
    world->step();
    EXPECT_FALSE(anyShown());
    EXPECT_EQ(shown.transform().localPosition(), rest);
    // The warning mark leaves the angry face from makeWorld as it is; the other two set it back to
    // normal when they end.
    EXPECT_EQ(faceReset(), std::string(name) != "Warn");
  }
}

TEST_F(EmotionMarks, TheSameMarkAgainEndsAtOnceAndAnotherTakesOver) {
  Character& c = person(3);
  c.startRoutine(c.EmotionMarkMoving("Smile", -1));
  world->step(5);
  const engine::Vec3 mid = mark("Smile").transform().localPosition();
  // Asking for the mark that is already showing must neither restart nor move it, so the position
  // is compared exactly and the second routine is done without a frame.
  auto again = c.startRoutine(c.EmotionMarkMoving("Smile", -1));
  EXPECT_TRUE(again.done());
  EXPECT_EQ(mark("Smile").transform().localPosition(), mid);

  // Read before the tears start, so that one frame of their own bobbing shows as a rise. Starting
  // them hides the smile at once, as two marks are not shown together.
  const float rest = mark("Namida").transform().localPosition().y;
  auto tears = c.startRoutine(c.EmotionMarkMoving("Namida", -1));
  EXPECT_FALSE(tears.done());
  EXPECT_FALSE(mark("Smile").enabled());
  EXPECT_TRUE(mark("Namida").enabled());
  world->step();
  EXPECT_GT(mark("Namida").transform().localPosition().y, rest);
}

TEST_F(EmotionMarks, ZombiesAndPeopleWithoutMarksShowNone) {
  Character& c = person(3);
  c.type = kind::zombified;
  EXPECT_TRUE(c.startRoutine(c.EmotionMarkMoving("Smile", -1)).done());
  EXPECT_FALSE(anyShown());

  freshWorld();
  Character& d = person(3);
  // One missing image is enough to suppress the others too. The check below reads SmileImage
  // directly, because anyShown would go on to dereference the warning mark that is now null.
  d.WarnImage = nullptr;
  EXPECT_TRUE(d.startRoutine(d.EmotionMarkMoving("Smile", -1)).done());
  EXPECT_FALSE(d.SmileImage->enabled());
}

TEST_F(EmotionMarks, AConversationEndsFiveSecondsAfterTheMarkUnlessTheMarkIsGone) {
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "mark destroyed" : "mark kept");
    freshWorld();
    Character& c = person(3);
    ASSERT_TRUE(c.startTalk(4, "") && person(4).startTalk2(3, ""));
    // The talk's own timer is set far beyond the roughly 10 s that this test runs, so that an
    // ended conversation can be put down to the mark.
    c.talkTimer = person(4).talkTimer = 100;
    auto shown = c.startRoutine(c.EmotionMarkMoving("Smile", -1));
    world->step(10);
    // Destroyed after 10 frames, in the middle of its bobbing. The routine must then finish
    // without touching the talk, so both partners are still talking at the end.
    if (destroyed) engine::destroy(&c.SmileImage->object());
    world->step(131);
    // The mark is over after 140 frames and 5 s more make 290. The count is 277 after this wait
    // and 299 after the next, one on each side of the end.
    seconds(4.5f);
    EXPECT_TRUE(c.isCommunicate);
    seconds(0.7f);
    EXPECT_TRUE(shown.done());
    EXPECT_EQ(c.isCommunicate, destroyed);
    EXPECT_EQ(person(4).isCommunicate, destroyed);
  }
}

class Lover : public Reactions {
 protected:
  void makeWorld() override {
    ASSERT_NO_FATAL_FAILURE(Reactions::makeWorld());
    person(people::player).lover = 4;
    person(4).lover = people::player;
  }
};

TEST_F(Lover, TheLoverStaysInTheBathWhileThePlayerBathesThenDressesAgain) {
  Character& player = person(people::player);
  Character& lover = person(4);
  // Set after makeWorld has dressed everybody, so myMegane is still empty and the glasses can
  // appear only when the lover is dressed again after the bath.
  lover.megane = 1;
  player.isBath = true;
  lover.freeze = true;
  lover.anim->setBool("Bath", true);
  // The routine waits for the player's isBath to drop. Thirty frames with the flag set change
  // nothing, and one frame after it is cleared the lover is freed, dressed and out of the bath
  // pose.
  auto after = player.startRoutine(player.loverAfterBath(4));
  world->step(30);
  EXPECT_TRUE(lover.freeze);
  EXPECT_TRUE(lover.anim->getBool("Bath"));
  EXPECT_FALSE(lover.myMegane) << "still dressed for the bath";
  player.isBath = false;
  world->step();
  EXPECT_TRUE(after.done());
  EXPECT_FALSE(lover.freeze);
  EXPECT_FALSE(lover.anim->getBool("Bath"));
  EXPECT_TRUE(lover.myMegane) << "its own glasses are back";
}

TEST_F(Lover, TheLoverWithinThreeMetresKneelsAtThePlayersRightAtOnce) {
  struct Case {
    float away;
    bool comes;
  } cases[] = {{3.0f, true}, {3.1f, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.away);
    freshWorld();
    Character& player = person(people::player);
    player.transform().setRotation(engine::euler(0, 90, 0));
    const engine::Vec3 at = player.transform().position();
    const engine::Vec3 from = at + engine::Vec3(0, 0, k.away);
    object(4).transform().setPosition(from);
    // Checks the set-up itself: 3.0 must count as within reach by the game's own measure and 3.1
    // must not, otherwise the two rows would not sit on either side of the limit.
    ASSERT_EQ(player.getDistance(4) <= 3, k.comes);
    player.loverComeOn();
    world->step();
    Character& lover = person(4);
    if (!k.comes) {
      EXPECT_EQ(object(4).transform().position(), from);
      EXPECT_FALSE(lover.isPoseDanceAnime);
      continue;
    }
    // Turned by 90°, the player's right is -z.
    const engine::Vec3 placed = object(4).transform().position() - at;
    EXPECT_NEAR(placed.x, 0, 1e-4f);
    EXPECT_NEAR(placed.z, -0.5f, 1e-4f);
    EXPECT_LT(engine::angle(object(4).transform().rotation(), player.transform().rotation()), 0.01f);
    EXPECT_TRUE(lover.isPoseDanceAnime);
    EXPECT_TRUE(lover.anim->stateIs("Seiza"));
  }
}

TEST_F(Lover, NobodyComesWhenTheLoverCannot) {
  struct Case {
    const char* what;
    void (*make)(Character& player, Character& lover);
  } cases[] = {
      {"no lover", [](Character& p, Character&) { p.lover = -1; }},
      {"dragged", [](Character& p, Character& l) { p.isDrag2 = l.no; }},
      {"dead", [](Character&, Character& l) { l.isDead = true; }},
      {"asleep", [](Character&, Character& l) { l.isSleep = true; }},
      {"a zombie", [](Character&, Character& l) { l.type = kind::zombified; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    freshWorld();
    // One metre is well within the 3 m reach, so the changed condition is the one thing that can
    // keep the lover away. Some rows alter the player and others the lover, hence the two
    // parameters of make.
    const engine::Vec3 from = object(people::player).transform().position() + engine::Vec3(0, 0, 1);
    object(4).transform().setPosition(from);
    k.make(person(people::player), person(4));
    person(people::player).loverComeOn();
    EXPECT_EQ(object(4).transform().position(), from);
    EXPECT_FALSE(person(4).isPoseDanceAnime);
  }
}

}  // namespace
}  // namespace test
