// A police officer on a chase who sees a fallen colleague stops to revive it, unless somebody
// already attends it, and then takes up the chase again.
#include "engine/anim/animator.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/people.h"

namespace {
constexpr float kBeside = 3;  // metres
constexpr float kKneel = 2;   // game seconds
constexpr float kPause = 1;   // game seconds, before and after the revival
}  // namespace

engine::Routine Character::helpFallenOfficer(int body) {
  while (!isGoal && !isGoal2 && !isDead) {
    const Character* b = Main::personAt(body);
    if (!b || b->isExit) break;
    co_await engine::nextFrame();
  }
  Character* b = Main::personAt(body);
  if (b && !b->isExit && getDistance(body) <= kBeside) {
    if (b->targetedTeacher != -1) {
      say("I'll Leave it\n to you", "我把它交给你");
    } else {
      b->targetedTeacher = no;
      // A claim cut short by a new activity is given up.
      const engine::Ref<Character> claimed(b);
      const int me = no;
      engine::RoutineGuard giveUp([claimed, me] {
        if (claimed && claimed->targetedTeacher == me) claimed->targetedTeacher = -1;
      });
      if (Character* player = Main::personAt(people::player)) {
        for (int* drag : {&player->isDrag, &player->isDrag2}) {
          if (*drag != body) continue;
          player->dragDisConnect(body);
          *drag = -1;
        }
      }
      if (anim) anim->setBool("Crouch", true);
      personalSpace();
      LookAtNow(body);
      co_await engine::waitSeconds(kKneel / Main::speed4);
      say("I heal " + getName(body), getName(body) + "治疗了他们");
      co_await engine::waitSeconds(kPause / Main::speed4);
      co_await startRoutine(Heal(body));
      co_await engine::waitSeconds(kPause / Main::speed4);
      if (anim) anim->setBool("Crouch", false);
    }
  }
  goal = {};
  goalNo = murderNo;
  calcPath();
  isGoal = false;
  isGoal2 = false;
}
