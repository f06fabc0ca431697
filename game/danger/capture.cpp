// The chase of a culprit (state 4): the chaser follows the culprit as its goal person until the culprit is
// forgiven, dies or turns, and then goes back to free time.
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

engine::Routine Character::stateGotoCapture() {
  const engine::Ref<Character> culprit = Main::personAt(murderNo);
  if (culprit) {
    goal = Main::objectAt(murderNo);
    goalNo = murderNo;
    calcPath();
    isGoal = false;
    isGoal2 = false;
  }
  while (culprit && murderNo == culprit->no && !culprit->isDead && !kind::isZombie(culprit->type))
    co_await engine::nextFrame();
  goal = {};
  goalNo = -1;
  state = st::freetime;
  newGoalTanomu = true;
}
