// Flight: a witness of a culprit or a body runs to a flight goal (state 1); a person in danger gets out
// of the way (state 2). Both go back to free time on arrival.
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kFleeStartle = 0.5f;      // seconds frozen before running
constexpr float kWitnessFlight = 4;       // metres: how far a witness who is no student runs
constexpr int kStareFrames[] = {20, 80};  // a witness stares at what it saw this many frames first

void setOffForGoal(Character& c) {
  c.calcPath();
  c.isGoal = false;
  c.isGoal2 = false;
}

void backToFreeTime(Character& c) {
  c.state = Character::st::freetime;
  c.newGoalTanomu = true;
}

}  // namespace

engine::Routine Character::stateEscape() {
  isGoal = true;
  const int seen = murderNo >= 0 ? murderNo : deadNo;
  for (int stare = engine::Random::range(kStareFrames[0], kStareFrames[1]); stare > 0; --stare) {
    LookAtNow(seen);
    co_await engine::nextFrame();
  }
  say("Oh, my gosh", "哎呀");
  goal = {};
  if (type == kind::student) getEscapeGoalPos();
  else
    goalPos = getEscapePos(kWitnessFlight);
  setOffForGoal(*this);
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  backToFreeTime(*this);
}

engine::Routine Character::stateEscape2() {
  if (WarnImage) WarnImage->setEnabled(true);
  wait = true;
  co_await engine::waitSeconds(kFleeStartle);
  wait = false;
  if (WarnImage) WarnImage->setEnabled(false);
  getEscapeGoalPos();
  setOffForGoal(*this);
  while (!isGoal && !isGoal2) co_await engine::nextFrame();
  backToFreeTime(*this);
}
