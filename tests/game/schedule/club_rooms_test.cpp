// Rooms with shared seats: the game club's seats, the library's committee member and readers, and the
// council room.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "game/director/main2.h"
#include "game/vocab/activities.h"
#include "tests/game/schedule/routine_world.h"

namespace {

using engine::Vec3;
using test::RoutineWorld;
using st = Character::st;

// Checks how members claim, use and give back seats that several people share. Claims live in
// lists running parallel to the chairs, with the holder's number at the chair's index and -1 for
// free: the director's FreeSeats and sittingSeat for the game club, and Main2's libChairsOwn and
// CouncilChairsOwn for the two rooms. Tests fill in other holders beforehand, dispatch a member,
// step until it sits or gives up, and then look up its number in the list.
constexpr int kSeats = 37;
// Indices into the director's free seats, in the order a member tries them: with 10 held, the next
// choice is 31.
constexpr int kGameSeats[] = {10, 31, 32, 33, 34, 35, 36};

class ClubRooms : public RoutineWorld {
 protected:
  static Main2& spots() { return *world->find("/Main2")->getComponent<Main2>(); }

  // The director's free seats, as play fills them.
  void fillFreeSeats() {
    // The three lists share one index, so they are filled together and to the same length;
    // clearing first keeps a second call from appending to old seats.
    director.freeSeat.clear();
    for (int j = 0; j < kSeats; ++j)
      director.freeSeat.push_back(world->find("/School/FreeSeat/Chair (" + std::to_string(j) + ")"));
    director.FreeSeats.assign(kSeats, -1);
    director.sittingSeat.assign(kSeats, -1);
  }

  // Every walk ends as soon as it is planned, for about that many game seconds or until `until`.
  static void playArriving(float gameSeconds, const std::function<bool()>& until) {
    // Game seconds shrink with the game speed: 300 at speed 10 are 901 frames, about 30 seconds of
    // world time. The extra frame ensures at least one pass. Nothing is returned and the condition
    // is not tested after the last step, so callers check the outcome themselves.
    for (int f = 0; f < static_cast<int>(gameSeconds * 30 / Main::speed4) + 1; ++f) {
      if (until()) return;
      for (auto& c : Main::chcc)
        if (c && !c->isGoal) arrive(c.get());
      world->step();
    }
  }

  int firstSeatReservedBy(int no) const {
    for (const int k : kGameSeats)
      if (director.FreeSeats[k] == no) return k;
    return -1;
  }
};

TEST_F(ClubRooms, AGameClubMemberTakesTheFirstGameSeatNobodyHolds) {
  fillFreeSeats();
  director.FreeSeats[10] = 9;  // somebody in free time holds the yard bench
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::toGameClub);
  EXPECT_EQ(balloon(c), "我要去游戏俱乐部");
  EXPECT_GE(c->speed, 1.4f);
  EXPECT_LE(c->speed, 1.6f);
  Main::speed4 = 10;
  playArriving(300, [&] { return firstSeatReservedBy(c->no) >= 0; });
  EXPECT_EQ(firstSeatReservedBy(c->no), 31);
  EXPECT_EQ(director.FreeSeats[10], 9);

  playArriving(300, [&] { return c->anim->getBool("typing"); });
  ASSERT_TRUE(c->anim->getBool("typing")) << "sits and types";
  EXPECT_EQ(balloon(c), "我充满乐趣");
  EXPECT_EQ(c->transform().position(), director.freeSeat[31]->transform().position());
}

TEST_F(ClubRooms, StandingUpGivesBackEverySeatReservedInTheMembersName) {
  fillFreeSeats();
  Character* c = person(5);
  giveAnimator(c);
  // Seat 3 is not a game seat, so its release shows that standing up clears all seats under the
  // member's number, not just the one sat on.
  director.FreeSeats[3] = c->no;  // reserved in free time, before the club
  director.sittingSeat[3] = c->no;
  dispatch(c, st::toGameClub);
  Main::speed4 = 10;
  playArriving(600, [&] { return director.FreeSeats[3] == -1; });
  ASSERT_EQ(director.FreeSeats[3], -1);
  EXPECT_EQ(director.sittingSeat[3], -1);
  EXPECT_EQ(std::count(director.FreeSeats.begin(), director.FreeSeats.end(), c->no), 0)
      << "nor does it keep a game seat";
}

TEST_F(ClubRooms, WithEveryGameSeatHeldTheMemberStrollsAndTakesNone) {
  fillFreeSeats();
  for (const int k : kGameSeats) director.FreeSeats[k] = 9;
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::toGameClub);
  Main::speed4 = 10;
  bool sat = false;
  // Remembers typing seen in any frame and stops at the first, so a short sit would not slip by
  // unseen.
  playArriving(200, [&] { return (sat |= c->anim->getBool("typing")); });
  EXPECT_FALSE(sat);
  for (const int k : kGameSeats) EXPECT_EQ(director.FreeSeats[k], 9) << k;
  EXPECT_EQ(c->state, st::toGameClub);
}

TEST_F(ClubRooms, TheLibraryCommitteeMemberStandsAtItsPostFacingItsWay) {
  Character* c = person(5);
  giveAnimator(c);
  c->clubNo = activity::libraryCommittee;
  dispatch(c, st::library);
  EXPECT_EQ(balloon(c), "去图书馆。");
  arrive(c);
  world->step();
  const auto& post = spots().wayPoints[12];
  EXPECT_EQ(c->transform().position(), post->transform().position());
  // A quaternion and its negative describe the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(c->transform().rotation(), post->transform().rotation())), 0.9999f);
  // The routine is over while the state stays, so nothing remains to move the member during the
  // next 30 seconds.
  EXPECT_TRUE(c->routine.done()) << "and stays in the library state";
  EXPECT_EQ(c->state, st::library);
  seconds(30);
  EXPECT_EQ(c->transform().position(), post->transform().position()) << "never browses or sits";
}

TEST_F(ClubRooms, AReaderSitsJustInFrontOfItsChair) {
  Character* c = person(5);
  giveAnimator(c);
  dispatch(c, st::library);
  Main::speed4 = 10;
  // Also stops when the reader leaves the library, so that the checks below can tell leaving apart
  // from never finding a chair.
  playArriving(1000, [&] { return c->isSitdown || c->state != st::library; });
  ASSERT_EQ(c->state, st::library) << "left before sitting";
  ASSERT_TRUE(c->isSitdown);
  const auto& holders = spots().libChairsOwn;
  const auto held = std::find(holders.begin(), holders.end(), c->no);
  ASSERT_NE(held, holders.end());
  // The position of the reader's number in the owner list is also the index of its chair.
  const auto& chair = spots().libChairs[held - holders.begin()];
  const Vec3 expected = chair->transform().position() + chair->transform().forward() * 0.13f;
  EXPECT_LT(glm::distance(c->transform().position(), expected), 1e-4f);
  EXPECT_TRUE(c->anim->getBool("SitDown"));
}

TEST_F(ClubRooms, TheChairSearchMovesOnWhenAChairIsClaimedOrTheWalkIsStuck) {
  Character* c = person(5);
  giveAnimator(c);
  Main2& registry = spots();
  // Frees every chair first, so the search from chair 0 takes a predictable path. It is started
  // directly, without the rest of the library visit.
  std::fill(registry.libChairsOwn.begin(), registry.libChairsOwn.end(), -1);
  registry.libChairsOwn[0] = 9;  // held: skipped
  const auto search = c->startRoutine(c->sitOnRoomChair(false, 0));
  world->step();
  const auto headingFor = [&](size_t k) {
    return glm::distance(c->goalPos, registry.libChairs[k]->transform().position()) < 0.5f;
  };
  EXPECT_TRUE(headingFor(1));
  registry.libChairsOwn[1] = 10;  // claimed by somebody else on the way
  world->step(2);
  EXPECT_TRUE(headingFor(2));
  c->isGoal2 = true;  // stuck: the next chair, though this one is still free
  world->step(2);
  EXPECT_TRUE(headingFor(3));
  // A chair is not claimed while the reader is only walking to it, so giving up on the way leaves
  // nothing to release.
  EXPECT_EQ(registry.libChairsOwn[2], -1);
  // Every other chair held: past the last one the search gives up.
  std::fill(registry.libChairsOwn.begin() + 3, registry.libChairsOwn.end(), 11);
  // Allows one frame per chair and two to spare, enough for the search to run past the end of the
  // list.
  world->step(static_cast<int>(registry.libChairs.size()) + 2);
  EXPECT_TRUE(search.done());
  EXPECT_FALSE(c->isSitdown);
}

TEST_F(ClubRooms, AVisitorStuckOnTheWayInGoesToFreeTime) {
  for (const int state : {st::library, st::council}) {
    freshWorld();
    SCOPED_TRACE(st::name(state));
    Character* c = person(5);
    giveAnimator(c);
    dispatch(c, state);
    c->isGoal2 = true;
    world->step(2);
    EXPECT_EQ(c->state, st::freetime);
  }
}

TEST_F(ClubRooms, CouncilMembersStrollAndSitInTheCouncilRoom) {
  Character* c = person(5);
  giveAnimator(c);
  c->clubNo = activity::councilPresident;
  dispatch(c, st::council);
  EXPECT_EQ(balloon(c), "去学生会办公室。");
  const Vec3 room = spots().wayPoints[2]->transform().position();
  // The goal is the waypoint itself, so a tenth of a metre only covers rounding.
  EXPECT_LT(glm::distance(c->goalPos, room), 0.1f) << "the council room gives no spread";
  Main::speed4 = 10;
  Main2& registry = spots();
  playArriving(1000, [&] { return c->isSitdown; });
  ASSERT_TRUE(c->isSitdown);
  EXPECT_NE(std::find(registry.CouncilChairsOwn.begin(), registry.CouncilChairsOwn.end(), c->no),
            registry.CouncilChairsOwn.end());
  EXPECT_EQ(c->state, st::council);
}

}  // namespace
