// Clubs that gather at a place: members walk there and mill about, karate practises, musicians take
// an instrument and the piano stool, and the tea ceremony kneels in its row.
#include "game/schedule/gathering_clubs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "game/director/main2.h"
#include "game/scene/templates/templates.h"
#include "game/vocab/activities.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

// Adds to the routine world a way to look up the scene's way points and a fast-forward through
// many walks. The tests start a member with dispatch(), end its walk with arrive() or
// playArriving(), and compare goals and poses with the places registered in Main2.
class GatheringClubs : public RoutineWorld {
 protected:
  // The result is dereferenced unchecked, so the scene must hold an object at /Main2 with a Main2
  // component.
  static Main2& spots() { return *world->find("/Main2")->getComponent<Main2>(); }
  static Vec3 wayPoint(size_t w) { return spots().wayPoints[w]->transform().position(); }
  // Arrival after arrival, as if every walk ended at once, for about that many game seconds.
  static void playArriving(float gameSeconds, const std::function<bool()>& until = {}) {
    // The time is divided by the game speed, so speed4 has to be set before the call: 120 s at
    // speed 10 make 3600 / 10 + 1 = 361 frames.
    for (int f = 0; f < static_cast<int>(gameSeconds * 30 / Main::speed4) + 1; ++f) {
      // The condition is asked before the arrivals, so it sees a newly planned goal while the walk
      // to it is still open.
      if (until && until()) return;
      for (auto& c : Main::chcc)
        if (c && !c->isGoal) arrive(c.get());
      world->step();
    }
  }
};

TEST_F(GatheringClubs, MembersSetOffToTheirClubsPlaceWithTheClubsOrTheLessonsWords) {
  struct Case {
    int state, taikuNo;
    const char* place;  // a named place, or none for the way point
    size_t wayPoint;
    float slowest, fastest;
    const char* balloon;
  };
  // The two soccer rows share the state and way point 10 and differ only in taikuNo: 0 gives the
  // club's words, the lesson's activity number the lesson's.
  const Case cases[] = {
      {st::toSoccerClub, 0, nullptr, 10, 2, 2.2f, "我要去足球俱乐部"},
      {st::toSoccerClub, activity::soccer, nullptr, 10, 2, 2.2f, "我要去上足球课"},
      {st::toCookingClub, 0, nullptr, 9, 1.4f, 1.6f, "我要去参加烹饪俱乐部"},
      {st::toGardeningClub, activity::gardening, nullptr, 4, 2, 2.2f, "我要去上园艺课"},
      {st::toKarateClub, 0, "/WayPoint/karate", 0, 1.4f, 1.6f, "我要去空手道俱乐部"},
      {st::toMusicClub, activity::music, nullptr, 11, 1.4f, 1.6f, "我要去上音乐课"},
  };
  for (const Case& k : cases) {
    freshWorld();
    SCOPED_TRACE(std::string(st::name(k.state)) + (k.taikuNo ? " lesson" : " club"));
    Character* c = person(5);
    giveAnimator(c);
    c->taikuNo = k.taikuNo;
    dispatch(c, k.state);
    EXPECT_EQ(c->state, k.state);
    EXPECT_EQ(balloon(c), k.balloon);
    EXPECT_GE(c->speed, k.slowest);
    EXPECT_LE(c->speed, k.fastest);
    EXPECT_FALSE(c->isGoal);
    const Vec3 place = k.place ? world->find(k.place)->transform().position() : wayPoint(k.wayPoint);
    // The dispatcher's spread is added to the place.
    EXPECT_LT(glm::distance(c->goalPos, place + c->goalBias), 0.3f);
    EXPECT_EQ(c->goalNo, -1);
  }
}

// The edge lies between 5000 and 5001: up to and including 5000 the radius is 2 m, above it 4 m.
TEST_F(GatheringClubs, TheMillLoopsDrawDecidesHowFarAMemberStrolls) {
  EXPECT_EQ(gathering_clubs::millRadius(0), 2);
  EXPECT_EQ(gathering_clubs::millRadius(5000), 2);
  EXPECT_EQ(gathering_clubs::millRadius(5001), 4);
  EXPECT_EQ(gathering_clubs::millRadius(9999), 4);
}

TEST_F(GatheringClubs, TheKarateDrawChoosesTheMove) {
  struct Case {
    int draw;
    const char* trigger;  // none: a few steps about the dojo
    bool shout;
  };
  // Each band is tested at its last draw and at the first of the next, since the upper ends are
  // inclusive: 1000 is still the throw with a shout, 1001 already the punch. From 5501 on there is
  // no move at all.
  for (const Case& k :
       {Case{0, "Nage", true}, Case{1000, "Nage", true}, Case{1001, "Punch", false}, Case{2500, "Punch", false},
        Case{2501, "Kick2", false}, Case{4000, "Kick2", false}, Case{4001, "Kick", false}, Case{5500, "Kick", false},
        Case{5501, nullptr, false}, Case{9999, nullptr, false}}) {
    SCOPED_TRACE(k.draw);
    const auto move = gathering_clubs::karateMove(k.draw);
    ASSERT_EQ(move.has_value(), k.trigger != nullptr);
    // An empty result has no trigger or shout to compare, so the case ends here once its emptiness
    // has been checked.
    if (!move) continue;
    EXPECT_STREQ(move->trigger, k.trigger);
    EXPECT_EQ(move->shout, k.shout);
  }
}

TEST_F(GatheringClubs, CookingMembersPutTheirBagDownAndMillAboutTheirPlace) {
  Character* c = person(5);
  giveAnimator(c);
  c->holdItem2 = engine::Templates::create("bag");
  c->holdItem2->setName("bag");
  c->isItemHave2 = 0;
  made.push_back(c->holdItem2);
  dispatch(c, st::toCookingClub);
  // The spread is read after the dispatch, which sets it, and is taken off each stroll's goal
  // below so that only the drawn offset remains.
  const Vec3 bias = c->goalBias;
  arrive(c);
  const Vec3 pos0 = c->goalPos;  // the gathering point, the spread included
  world->step();
  EXPECT_FALSE(c->holdItem2) << "the bag is put down";
  Main::speed4 = 10;
  // The farthest allowed point is a corner of the square: 4 m times 1.414 is 5.66 m, and the 0.3 m
  // of tolerance makes 5.96 m.
  for (int walk = 0; walk < 8; ++walk) {
    // Each stroll goes to a reachable point drawn in a square of up to 4 m each way about the
    // gathering point, the spread added once more.
    EXPECT_LE(glm::distance(c->goalPos - bias, pos0), 4 * std::sqrt(2.0f) + 0.3f) << walk;
    EXPECT_EQ(c->state, st::toCookingClub);
    arrive(c);
    seconds(1.1f);  // the pause of 6 to 10 s, at ten times the speed
  }
}

TEST_F(GatheringClubs, AStateWrittenWithoutASwitchEndsTheMillAtItsNextRound) {
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::toSoccerClub);
  arrive(c);
  world->step();
  // Writing the field directly leaves the old routine running, unlike dispatch(). The routine has
  // to notice the foreign state by itself, which it does only after the current pause.
  c->state = st::freetime;
  arrive(c);
  world->step();
  EXPECT_FALSE(c->routine.done()) << "the pause is waited out first";
  seconds(10.1f);
  EXPECT_TRUE(c->routine.done());
  EXPECT_EQ(c->state, st::freetime);
}

TEST_F(GatheringClubs, KarateHidesTheBalloonOnArrivalAndPractisesAtTheDojo) {
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::toKarateClub);
  arrive(c);
  world->step();
  EXPECT_EQ(balloon(c), "");
  const Vec3 dojo = world->find("/WayPoint/karate")->transform().position();
  Main::speed4 = 10;
  playArriving(120);
  EXPECT_EQ(c->state, st::toKarateClub);
  EXPECT_TRUE(c->routine.running());
  // The bound adds up to 5.3 m: 2 m of stroll, twice 1.5 m for the spread and 0.3 m of tolerance.
  EXPECT_LT(glm::distance(c->transform().position(), dojo), 2 + 2 * 1.5f + 0.3f) << "within 2 m of the spread place";
}

TEST_F(GatheringClubs, AMusicianTakesAnInstrumentAndReplansAStuckWayThere) {
  director.gameItems = scene::directorItemTemplates();
  Character* c = person(5);
  giveAnimator(c);
  // The guitar hangs on the torso, the trumpet sits in the hand: whichever the draw gives, it has a bone.
  if (!c->playerTorso) c->playerTorso = world->scene.create("Spine", &c->object());
  dispatch(c, st::toMusicClub);
  // Marks the walk as ended short. One step later the flag is cleared and there is still no
  // instrument, so only a real arrival hands one out.
  c->isGoal2 = true;
  world->step();
  EXPECT_FALSE(c->isGoal2) << "planned again";
  EXPECT_FALSE(c->tempItem);
  arrive(c);
  world->step();
  ASSERT_TRUE(c->tempItem);
  const std::string name = c->tempItem->name();
  EXPECT_TRUE(name == "trumpet" || name == "acustic_guitar") << name;
  EXPECT_TRUE(c->tempItem->transform().isChildOf(c->transform())) << "held by the musician";
  // The next switch takes the instrument away.
  const auto instrument = c->tempItem;
  dispatch(c, st::freetime);
  world->step();
  // The check uses the copied reference, not c->tempItem: it turns empty because the object itself
  // is gone, which clearing the member alone would not show.
  EXPECT_FALSE(instrument);
}

TEST_F(GatheringClubs, ThePianoStoolIsTakenOnlyWhenNobodyHoldsIt) {
  director.gameItems = scene::directorItemTemplates();
  Main2& registry = spots();
  const auto& stool = registry.libChairs[25];
  Character* c = person(5);
  giveAnimator(c);
  // Entry 25 holds the number of whoever has the stool, and -1 means it is free. Any number other
  // than the musician's own will do here.
  registry.libChairsOwn[25] = 9;
  dispatch(c, st::toMusicClub);
  Main::speed4 = 10;
  bool headedForStool = false;
  // The flag collects with |=, so one glimpse of the stool as goal is enough to stop the run.
  // Without one it lasts 400 * 30 / 10 + 1 = 1201 frames.
  playArriving(400, [&] { return (headedForStool |= c->goal == stool); });
  EXPECT_FALSE(headedForStool) << "another musician holds the stool";

  registry.libChairsOwn[25] = -1;
  playArriving(800, [&] { return registry.libChairsOwn[25] == c->no; });
  ASSERT_EQ(registry.libChairsOwn[25], c->no);
  // The position must match exactly, as the musician is placed on the stool and not merely near
  // it.
  EXPECT_EQ(c->transform().position(), stool->transform().position());
  EXPECT_TRUE(c->anim->getBool("SitDown"));
}

TEST_F(GatheringClubs, TheTeaCeremonyKneelsInARowBeforeItsTeacher) {
  const Vec3 room = wayPoint(22);
  Character* first = person(8);
  first->mySadohNo = 0;
  Character* fourth = person(11);
  fourth->mySadohNo = 3;
  Character* teacher = person(people::divaz, kind::divaz);
  teacher->mySadohNo = -1;
  for (Character* c : {first, fourth, teacher}) dispatch(c, st::sadouClub);
  EXPECT_EQ(teacher->speed, 5);
  EXPECT_GE(first->speed, 2.5f);
  EXPECT_LE(first->speed, 3);
  for (Character* c : {first, fourth, teacher}) arrive(c);
  world->step(3);
  EXPECT_EQ(first->transform().position(), room);
  // Places in the row are 0.9 m apart along negative x, counted from 0 at the way point: number 3
  // kneels at 3 * 0.9 = 2.7 m.
  EXPECT_NEAR(glm::distance(fourth->transform().position(), room + Vec3(-2.7f, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(teacher->transform().position(), room + Vec3(-2, 0, 2.2f)), 0, 1e-4f);
  // A dot product above 0.999 allows a deviation of about 2.6 degrees.
  EXPECT_GT(glm::dot(first->transform().forward(), Vec3(0, 0, 1)), 0.999f);
  EXPECT_GT(glm::dot(teacher->transform().forward(), Vec3(0, 0, -1)), 0.999f) << "faces the pupils";
  for (Character* c : {first, fourth, teacher}) {
    EXPECT_TRUE(c->isSitdown);
    EXPECT_TRUE(c->isPoseDanceAnime);
  }
}

TEST_F(GatheringClubs, APupilInAConversationKeepsItsPoseUntilItEnds) {
  Character* c = person(8);
  c->mySadohNo = 0;
  dispatch(c, st::sadouClub);
  arrive(c);
  world->step(3);
  const Vec3 kneeling = c->transform().position();
  c->isCommunicate = true;
  // The pupil is pushed half a metre aside so that the pose being applied again would show. During
  // the talk it must stay displaced, and within 2.1 s of the talk's end it must be back on the
  // exact spot.
  c->transform().setPosition(kneeling + Vec3(0.5f, 0, 0));
  seconds(2.1f);
  EXPECT_NE(c->transform().position(), kneeling);
  c->isCommunicate = false;
  seconds(2.1f);
  EXPECT_EQ(c->transform().position(), kneeling);
  EXPECT_EQ(c->state, st::sadouClub);
}

}  // namespace
