// Divaz goes to her post and stays there until she is switched to something else.
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/person/character.h"
#include "game/schedule/school_day.h"

using namespace school_day;

namespace {
constexpr size_t kPost = 8;
constexpr float kSettle = 2;  // real seconds before she sets off
constexpr float kPaceMin = 1, kPaceMax = 2;
constexpr float kSpread = 1;  // m round the post she may end at
}  // namespace

engine::Routine Character::stateDivaz() {
  co_await engine::waitSeconds(kSettle);
  showTalkText("");
  speed = engine::Random::range(kPaceMin, kPaceMax);
  const ObjectRef post = wayPoint(*this, kPost);
  if (!post) {
    engine::log::once("divaz post", "Divaz's post is missing: #" + std::to_string(no) + " stays where she is");
    co_return;
  }
  while (true) {
    goal = post;
    goalNo = -1;
    goalBias = getEscapePos(kSpread) - transform().position();
    planWalk(*this);
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    if (isGoal) break;
  }
  if (post) transform().setRotation(post->transform().rotation());
}
