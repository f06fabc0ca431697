// State 47: a person held in the basement wanders a few steps at a time, pleads now and then and sits
// down for a while about one pause in five. The pauses follow the game speed.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "game/director/main.h"
#include "game/person/character.h"

namespace {

constexpr float kWander = 2;  // metres
constexpr float kSlowest = 0.4f, kFastest = 1.3f;
constexpr int kDraws = 10000;
constexpr int kHelpBelow = 1000, kHomeBelow = 2000, kScaredBelow = 3000;  // of the plea draw
constexpr int kSitBelow = 2000;                                           // of the pause draw
constexpr float kSitFrom = 10, kSitTo = 20;                               // game seconds seated
constexpr float kStandFrom = 1, kStandTo = 20;                            // game seconds standing

void seat(Character& c, bool on) {
  c.isSitdown = on;
  if (c.anim) c.anim->setBool("Bath", on);
}

void plead(Character& c) {
  const int draw = engine::Random::range(0, kDraws);
  if (draw < kHelpBelow) c.say("help me", "快来帮忙");
  else if (draw < kHomeBelow)
    c.say("I want to go home", "想回家");
  else if (draw < kScaredBelow)
    c.say("I'm scared!", "我很害怕!");
  else
    c.showTalkText("");
}

}  // namespace

engine::Routine Character::stateBasement() {
  say("help me", "快来帮忙");
  while (true) {
    if (no == playerNo && !Main::Auto) {
      showTalkText("");
      co_return;
    }
    seat(*this, false);
    speed = engine::Random::range(kSlowest, kFastest);
    goal = {};
    goalNo = -1;
    goalPos = getEscapePos(kWander);
    calcPath();
    isGoal = isGoal2 = false;
    while (!isGoal && !isGoal2) co_await engine::nextFrame();
    plead(*this);
    const bool sits = engine::Random::range(0, kDraws) < kSitBelow;
    if (sits) seat(*this, true);
    const float pause = sits ? engine::Random::range(kSitFrom, kSitTo) : engine::Random::range(kStandFrom, kStandTo);
    co_await engine::waitSeconds(pause / Main::speed4);
  }
}
