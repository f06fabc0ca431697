// The girls' toilet: wait at the room's standing place for a free stall, sit a while, then step back
// out to the standing place and return to free time.
#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"
#include "game/schedule/toilets.h"
#include "game/vocab/bladder.h"

using namespace school_day;

namespace {
using st = Character::st;
constexpr float kSettleMin = 2, kSettleMax = 3;  // game seconds, while she is already on her way
constexpr float kSeatedMin = 6, kSeatedMax = 12;
constexpr float kLingerMin = 3, kLingerMax = 4;  // at the standing place afterwards
constexpr float kSidestep = 0.1f;

float gameSeconds(float from, float to) { return speedDivided(engine::Random::range(from, to)); }

// The first free stall, reserved for the person; none when both are taken.
ObjectRef takeStall(Character& person, Main& director) {
  for (auto [holder, place] :
       {std::pair{&director.Toilet01, director.Toilet01Pos}, std::pair{&director.Toilet02, director.Toilet02Pos}}) {
    if (*holder != -1) continue;
    *holder = person.no;
    if (!place) engine::log::once("girls stall", "the girls' toilet has a stall without its place in the scene");
    return place ? place : person.toilet03;
  }
  return {};
}
}  // namespace

namespace toilets {

void relieve(Character& person) {
  person.pointText("-" + engine::text::fixed(person.urine, 0), engine::Vec4(1, 1, 1, 1));
  person.urine = 0;
  if (person.main) person.playSound(person.main->se12);
}

}  // namespace toilets

engine::Routine Character::stateGotoToilet() {
  if (urine < bladder::toiletNeed || !main) {
    handOver(*this, st::freetime);
    co_return;
  }
  co_await engine::waitSeconds(gameSeconds(kSettleMin, kSettleMax));
  standUpAnimator(*this);
  isGoal = isGoal2 = false;
  while (!isGoal) {
    if (urine < bladder::toiletNeed) {
      handOver(*this, st::freetime);
      co_return;
    }
    co_await engine::nextFrame();
  }

  personalSpace();
  if (main->Toilet01 != -1 && main->Toilet02 != -1) say("hurry up", "快出去!");
  ObjectRef stall;
  while (!(stall = takeStall(*this, *main))) {
    if (urine < bladder::toiletNeed) {
      handOver(*this, st::freetime);
      co_return;
    }
    if (state != st::actToilet) co_return;
    co_await engine::nextFrame();
  }

  goal = stall;
  goalBias = engine::Vec3(0);
  planWalk(*this);
  while (!isGoal) co_await engine::nextFrame();
  if (urine < bladder::toiletNeed) {  // the stall stays hers until the core sees her gone
    handOver(*this, st::freetime);
    co_return;
  }
  showTalkText("");
  if (anim) anim->setFloat("speed", 0);
  if (stall) sitAt(*this, *stall);
  co_await engine::waitSeconds(gameSeconds(kSeatedMin, kSeatedMax));

  toilets::relieve(*this);
  standUpAnimator(*this);
  say("I feel so much better", "我感觉好多了");
  emotion += 10;

  goal = toilet03;
  planWalk(*this);
  while (!isGoal) co_await engine::nextFrame();
  if (toilet03) transform().setRotation(toilet03->transform().rotation());
  transform().setPosition(transform().position() + transform().right() * engine::Random::range(-kSidestep, kSidestep));
  personalSpace();
  co_await engine::waitSeconds(gameSeconds(kLingerMin, kLingerMax));
  handOver(*this, st::freetime);
}
