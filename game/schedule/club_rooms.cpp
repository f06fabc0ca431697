// Rooms with shared seats: the game club types at the game room's seats, readers browse the library
// and sit at its chairs while the committee member keeps its post, and the council strolls and sits
// in the council room. Library and council chairs are claimed only on arrival, so two people may
// head for one chair: the first to get there sits, the other tries the next.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/director/main.h"
#include "game/director/main2.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/vocab/activities.h"

using namespace school_day;

namespace {
using st = Character::st;

constexpr int kDraws = 10000;  // every draw here is 0..9999
constexpr int kGameSeats[] = {10, 31, 32, 33, 34, 35, 36};
constexpr int kStandUpUpTo = 2999;
constexpr float kGameStroll = 4;
constexpr float kGameSlowest = 1.4f, kGameFastest = 1.6f;
constexpr size_t kLibrary = 0, kCommitteePost = 12, kCouncilRoom = 2;  // the registry's way points
constexpr int kLeaveLibraryUpTo = 499;
constexpr int kChairAbove = 7999;
constexpr int kAskUpTo = 4999;
constexpr float kRoomStroll = 2;
constexpr float kStrollSlowest = 1, kStrollFastest = 2;
constexpr float kInFrontOfChair = 0.13f;

int draw() { return engine::Random::range(0, kDraws); }

// Game seconds between a and b, shortened by the game speed.
float waitBetween(float a, float b) { return speedDivided(engine::Random::range(a, b)); }

void walkTo(Character& person, const engine::Vec3& point) {
  person.goal = {};
  person.goalNo = -1;
  person.goalPos = point;
  planWalk(person);
}

void takePoseOf(Character& person, const engine::SceneObject& place) {
  person.transform().setPositionAndRotation(place.transform().position(), place.transform().rotation());
}

// Stands up and gives back every free seat reserved in the person's name, wherever it was reserved.
void standUpFromSeats(Character& person) {
  standUpAnimator(person);
  Main* director = person.main.get();
  if (!director) return;
  for (size_t k = 0; k < director->FreeSeats.size(); ++k) {
    if (director->FreeSeats[k] != person.no) continue;
    if (k < director->sittingSeat.size()) director->sittingSeat[k] = -1;
    director->FreeSeats[k] = -1;
  }
}

// Reserves the first game-club seat nobody holds and sets off to it; false when all are held.
bool setOffToGameSeat(Character& person) {
  Main* director = person.main.get();
  if (!director) return false;
  for (const int k : kGameSeats) {
    const size_t seat = static_cast<size_t>(k);
    if (seat >= director->FreeSeats.size() || seat >= director->freeSeat.size()) continue;
    if (director->FreeSeats[seat] != -1) continue;
    if (!director->freeSeat[seat]) {
      engine::log::once("game seat " + std::to_string(k), "free seat " + std::to_string(k) + " is not in the scene");
      continue;
    }
    director->FreeSeats[seat] = person.no;
    person.goal = director->freeSeat[seat];
    planWalk(person);
    return true;
  }
  return false;
}

// The library's or the council room's chairs with their holders, as the registry has them now.
struct RoomChairs {
  std::vector<Character::ObjectRef>* chairs = nullptr;
  std::vector<int>* holders = nullptr;
  size_t size() const { return chairs && holders ? std::min(chairs->size(), holders->size()) : 0; }
  bool freeAt(size_t k) const { return k < size() && (*chairs)[k] && (*holders)[k] == -1; }
};

RoomChairs roomChairs(Character& person, bool council) {
  Main2* spots = person.main2.get();
  if (!spots) return {};
  return council ? RoomChairs{&spots->CouncilChairs, &spots->CouncilChairsOwn}
                 : RoomChairs{&spots->libChairs, &spots->libChairsOwn};
}

Character::ObjectRef roomPlace(const Character& person, size_t index, const char* room) {
  Character::ObjectRef place = wayPoint(person, index);
  if (!place)
    engine::log::once(std::string("room ") + room, std::string("the ") + room + " (way point " + std::to_string(index) +
                                                       ") is not in the scene: its visitors go to free time");
  return place;
}
}  // namespace

engine::Routine Character::stateGameClub() {
  const ObjectRef room = engine::find("/WayPoint/game");
  if (!room) {
    engine::log::once("game room", "the game room (/WayPoint/game) is not in the scene: the game club stays standing");
    co_return;
  }
  speed = engine::Random::range(kGameSlowest, kGameFastest);
  stackPoint = 0;
  say("I'll go to\n the game club", "我要去游戏俱乐部");
  state = st::toGameClub;
  walkTo(*this, room->transform().position());
  standUpAnimator(*this);
  while (!isGoal) co_await engine::nextFrame();
  dropBag();
  bool seated = false;
  const engine::Vec3 pos0 = goalPos;
  const int state0 = state;
  while (true) {
    if (state != state0) co_return;
    if (draw() <= kStandUpUpTo || (!seated && !setOffToGameSeat(*this))) {
      standUpFromSeats(*this);
      seated = false;
      walkTo(*this, getEscapePos(pos0, kGameStroll));
    } else if (seated) {
      showTalkText("");
      co_await engine::waitSeconds(waitBetween(6, 10));
      continue;
    }
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal2) {
      personalSpace();
      co_await engine::waitSeconds(waitBetween(2, 3));
    } else if (nameHas(goal, "Chair")) {
      seated = true;
      say("I'm fun.", "我充满乐趣");
      takePoseOf(*this, *goal);
      if (anim) anim->setBool("typing", true);
      co_await engine::waitSeconds(waitBetween(20, 50));
    } else {
      personalSpace();
      showTalkText("");
      co_await engine::waitSeconds(waitBetween(6, 10));
    }
  }
}

engine::Routine Character::stateLibrary() {
  say("I'll go to\nthe library.", "去图书馆。");
  if (clubNo == activity::libraryCommittee) {
    const ObjectRef post = wayPoint(*this, kCommitteePost);
    if (!post) {
      engine::log::once("library post", "the library committee's post (way point 12) is not in the scene");
      co_return;
    }
    walkTo(*this, post->transform().position());
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    takePoseOf(*this, *post);  // and stays there, in the library state, until switched
    co_return;
  }
  const ObjectRef library = roomPlace(*this, kLibrary, "library");
  if (!library) {
    handOver(*this, st::freetime);
    co_return;
  }
  walkTo(*this, library->transform().position());
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  if (isGoal2) {
    handOver(*this, st::freetime);
    co_return;
  }
  while (true) {
    if (draw() <= kLeaveLibraryUpTo) {
      showTalkText("");
      handOver(*this, st::freetime);
      co_return;
    }
    speed = engine::Random::range(kStrollSlowest, kStrollFastest);
    if (draw() > kChairAbove) {
      showTalkText("");
      co_await startRoutine(sitOnRoomChair(false, 0));
      continue;
    }
    if (draw() <= kAskUpTo) say("Any good book?", "有没有什么好书呢");
    else
      showTalkText("");
    walkTo(*this, getEscapePos(kRoomStroll));
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    co_await engine::waitSeconds(waitBetween(1, 10));
  }
}

engine::Routine Character::stateCouncil() {
  say("I'll go to\nthe council.", "去学生会办公室。");
  const ObjectRef room = roomPlace(*this, kCouncilRoom, "council room");
  if (!room) {
    handOver(*this, st::freetime);
    co_return;
  }
  walkTo(*this, room->transform().position());
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  if (isGoal2) {
    handOver(*this, st::freetime);
    co_return;
  }
  while (true) {
    speed = engine::Random::range(kStrollSlowest, kStrollFastest);
    if (draw() > kChairAbove) {
      showTalkText("");
      co_await startRoutine(sitOnRoomChair(true, 0));
      continue;
    }
    walkTo(*this, getEscapePos(kRoomStroll));
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    co_await engine::waitSeconds(waitBetween(1, 10));
  }
}

engine::Routine Character::sitOnRoomChair(bool council, int i) {
  // One chair a frame; the registry's lists are asked for again after every wait.
  for (size_t k = static_cast<size_t>(std::max(i, 0)); k < roomChairs(*this, council).size(); ++k) {
    if (roomChairs(*this, council).freeAt(k)) {
      const ObjectRef seat = (*roomChairs(*this, council).chairs)[k];
      walkTo(*this, seat->transform().position());
      while (!isGoal && !isGoal2 && roomChairs(*this, council).freeAt(k)) co_await engine::nextFrame();
      if (isGoal && seat) {
        (*roomChairs(*this, council).holders)[k] = no;
        takePoseOf(*this, *seat);
        transform().setPosition(transform().position() + seat->transform().forward() * kInFrontOfChair);
        if (anim) anim->setBool("SitDown", true);
        isSitdown = true;
        co_await engine::waitSeconds(waitBetween(10, 25));
        if (anim) anim->setBool("SitDown", false);
        isSitdown = false;
        co_return;
      }
    }
    co_await engine::nextFrame();
  }
}
