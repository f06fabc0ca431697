// The hug and the kiss: where the two stand, what they gain, and who comes after them.
#include <gtest/gtest.h>

#include <string>

#include "game/vocab/activities.h"
#include "game/vocab/missions.h"
#include "tests/game/social/romance_world.h"

namespace test {
namespace {

TEST_F(Romance, AHugHoldsThePairTogetherAndNobodyMinds) {
  for (float speed : {1.0f, 2.0f}) {
    freshWorld();
    Main::speed4 = speed;
    Character& a = person(kA);
    Character& p = person(kP);
    // A class teacher is a watcher who would go after a kisser, so a hug that alarmed staff would
    // show in this person's state.
    person(kW).type = kind::classTeacher;
    watchFrom(kW, 1, 4);
    const float moodA = a.emotion, moodP = p.emotion;
    run(a.hug(kP));
    const engine::Transform& t = object(kP).transform();
    // The partner stands 0.3 behind and 0.23 to the right of the hugger, measured along the
    // partner's own axes after the move.
    const engine::Vec3 expected = at(kA) - 0.3f * t.forward() + 0.23f * t.right();
    EXPECT_LT(engine::distance(at(kP), expected), 1e-4f) << speed;
    EXPECT_TRUE(a.isPoseDanceAnime && p.isPoseDanceAnime) << speed;
    // The hold is five seconds of frames divided by the game speed, so speed 2 halves it. The pair
    // is checked three frames before the end and, after six more, three frames past it.
    const int length = static_cast<int>(5 * kFrames / speed);
    world->step(length - 3);
    EXPECT_TRUE(a.freeze && p.freeze) << speed;
    world->step(6);
    EXPECT_FALSE(a.freeze || p.freeze) << speed;
    // Moods are compared with the values read before the hug, but the opinions below are absolute,
    // so a world in which the two already had an opinion of each other would shift those bounds.
    for (auto [gain, who] : {std::pair{a.emotion - moodA, "the player"}, std::pair{p.emotion - moodP, "the partner"}}) {
      EXPECT_GE(gain, 5) << who;
      EXPECT_LE(gain, 14) << who;
    }
    EXPECT_GE(opinion(kA, kP), 2);
    EXPECT_LE(opinion(kA, kP), 7);
    EXPECT_GE(opinion(kP, kA), 2);
    EXPECT_LE(opinion(kP, kA), 7);
    EXPECT_EQ(person(kW).state, st::freetime) << "a hug calls no staff";
    // Walks the mission numbers from askOut to kissBeforeLover as one unbroken range; a hug must
    // leave each of them at 0.
    for (int m = mission::askOut; m <= mission::kissBeforeLover; ++m) EXPECT_EQ(missionState(m), 0) << m;
  }
}

TEST_F(Romance, TheKissersStandBySexAndHeight) {
  struct Case {
    const char* what;
    int sexA, sexP;
    float heightA, heightP;
    bool partnerMoved;
    float spacing, raised;
  };
  // Sex 1 is a boy and 0 a girl. The spacing follows the pair: 0.40 mixed, 0.36 for girls, 0.46
  // for boys. The smaller one is moved and raised by twice the difference in height, so 1.0
  // against 0.9 gives 0.2 and 0.95 against 1.0 gives 0.1. At equal height the kisser moves and
  // nobody is raised.
  const Case cases[] = {
      {"a smaller partner of the other sex", 1, 0, 1.0f, 0.9f, true, 0.40f, 0.2f},
      {"two girls of one size", 0, 0, 1.0f, 1.0f, false, 0.36f, 0},
      {"two boys, the partner taller", 1, 1, 0.95f, 1.0f, false, 0.46f, 0.1f},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& a = person(kA);
    Character& p = person(kP);
    a.sex = k.sexA;
    p.sex = k.sexP;
    a.height = k.heightA;
    p.height = k.heightP;
    const engine::Vec3 startA = at(kA), startP = at(kP);
    run(a.kiss(kP));
    const int moved = k.partnerMoved ? kP : kA;
    const engine::Vec3 still = k.partnerMoved ? startA : startP;
    // Compared exactly, since the one who stays must not be shifted at all.
    EXPECT_EQ(at(k.partnerMoved ? kA : kP), still) << k.what;
    const engine::Vec3 d = at(moved) - still;
    EXPECT_NEAR(d.y, k.raised, 1e-4f) << k.what;
    // Only the horizontal gap counts as spacing; the raise is checked on its own above.
    EXPECT_NEAR(std::hypot(d.x, d.z), k.spacing, 1e-4f) << k.what;
    EXPECT_TRUE(a.isPoseDanceAnime && p.isPoseDanceAnime) << k.what;
  }
}

TEST_F(Romance, AKissRaisesMoodsAndOpinionsAndLastsFiveSeconds) {
  Character& a = person(kA);
  Character& p = person(kP);
  const float moodA = a.emotion, moodP = p.emotion;
  run(a.kiss(kP));
  // The mission is already counted while the two are still held, as the freeze checks below show.
  EXPECT_EQ(missionState(mission::kissSomeone), 1);
  world->step(5 * kFrames - 3);
  EXPECT_TRUE(a.freeze && p.freeze);
  world->step(6);
  EXPECT_FALSE(a.freeze || p.freeze);
  // The bounds are about twice those of a hug: 10 to 29 against 5 to 14 for the mood, and 5 to 14
  // against 2 to 7 for the opinion.
  EXPECT_GE(a.emotion - moodA, 10);
  EXPECT_LE(a.emotion - moodA, 29);
  EXPECT_GE(p.emotion - moodP, 10);
  EXPECT_LE(p.emotion - moodP, 29);
  EXPECT_GE(opinion(kA, kP), 5);
  EXPECT_LE(opinion(kA, kP), 14);
  EXPECT_GE(opinion(kP, kA), 5);
  EXPECT_LE(opinion(kP, kA), 14);
}

TEST_F(Romance, StaffWhoSeeAKissGoAfterTheKisser) {
  struct Case {
    const char* what;
    int watcherKind, club;
    float x;
    bool behindWall, chases;
  };
  // The rows at 14 and 16 m lie on either side of the limit of sight. In the wall row the teacher
  // is at 6 m, well within it, with the wall at 3 between the two, so only the wall can stop the
  // chase.
  const Case cases[] = {
      {"a class teacher at 14 m", kind::classTeacher, activity::none, 14, false, true},
      {"a class teacher at 16 m", kind::classTeacher, activity::none, 16, false, false},
      {"a class teacher behind a wall", kind::classTeacher, activity::none, 6, true, false},
      {"the principal", kind::principal, activity::none, 5, false, true},
      {"the safety committee", kind::student, activity::safetyCommittee, 5, false, true},
      {"the council president", kind::student, activity::councilPresident, 5, false, true},
      {"the armed police only look", kind::vuruzu, activity::none, 5, false, false},
  };
  for (const Case& k : cases) {
    freshWorld();
    Character& w = person(kW);
    // Kind and club are both set, because a student counts as staff through the club alone, while
    // teachers and the principal count through their kind.
    w.type = k.watcherKind;
    w.clubNo = k.club;
    watchFrom(kW, k.x, 0);
    if (k.behindWall) wall(3);
    run(person(kA).kiss(kP));
    if (k.chases) {
      EXPECT_EQ(w.state, st::gotoCapture) << k.what;
      // murderNo holds the number of the person being chased and stays -1 when there is no chase.
      EXPECT_EQ(w.murderNo, kA) << k.what;
      EXPECT_EQ(w.captureReason, 1) << k.what;
      // The shout gives way at once to the chase's own call after the kisser.
      EXPECT_EQ(balloon(kW), "等等ー\n" + w.getLname(kA)) << k.what;
    } else {
      EXPECT_NE(w.state, st::gotoCapture) << k.what;
      EXPECT_EQ(w.murderNo, -1) << k.what;
      // The armed police do react, but with the Call state and a short exclamation in place of a
      // chase; the other watchers who do not chase stay in free time.
      const bool looks = k.watcherKind == kind::vuruzu;
      EXPECT_EQ(w.state, looks ? st::Call : st::freetime) << k.what;
      EXPECT_EQ(balloon(kW), looks ? "哦" : "") << k.what;
    }
  }
}

TEST_F(Romance, OnlyThePlayersOwnKissCountsForItsMissionsAndItsMessage) {
  struct Case {
    const char* what;
    int kisser, partner;
  };
  const Case cases[] = {{"the player kisses", kA, kP}, {"two computer-driven lovers kiss", 6, 7}};
  for (const Case& k : cases) {
    freshWorld();
    put(k.kisser, 0, 0);
    put(k.partner, 0, 1);
    face(k.partner, k.kisser);
    // For the computer-driven pair, the player and the usual partner are moved 20 m to either
    // side, out of the scene.
    if (k.kisser != kA) {
      put(kA, -20, 0);
      put(kP, 20, 0);
    }
    // The kisser's other lover watches and thinks little of it; a teacher watches too.
    person(kW).lover = k.kisser;
    // The low opinion is what lets the kiss end the love; the lover field is then expected to drop
    // to -1.
    opinion(kW, k.kisser) = 30;
    watchFrom(kW, 1, 4);
    face(kW, k.kisser);
    person(8).type = kind::classTeacher;
    put(8, -1, 5);
    face(8, k.kisser);
    const bool own = k.kisser == kA;
    // The first kiss's own mission would take the message line in the same frame.
    if (own) main->mis1.locked[mission::kissSomeone] = 2;
    // No world step follows, so the break-up, the mission, the message and the teacher's chase are
    // all checked as the kiss starts.
    person(k.kisser).startRoutine(person(k.kisser).kiss(k.partner));
    if (!own) {
      // Checked only for the other pair, because in the player's row this mission's entry has been
      // set by hand above.
      EXPECT_EQ(missionState(mission::kissSomeone), 0) << k.what;
    }
    EXPECT_EQ(missionState(mission::kissBeforeLover), own ? 1 : 0) << k.what;
    EXPECT_EQ(person(kW).lover, -1) << k.what << ": the break-up happens either way";
    EXPECT_EQ(message(), own ? person(kA).getName(kW) + "和你分手了" : "") << k.what;
    EXPECT_EQ(person(8).state, st::gotoCapture) << k.what;
    EXPECT_EQ(person(8).murderNo, k.kisser) << k.what;
  }
}

}  // namespace
}  // namespace test
