// A zombie's bite: both hold still, the victim is killed and eaten, stands up again on its animated body
// and turns into a zombie. The pauses are real seconds but for the eating, which follows the game speed.
// A bite cut short lets both go again, so nobody is left frozen.
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/vocab/kinds.h"

namespace {

constexpr float kReach = 2.3f;      // metres: a victim farther away is not bitten
constexpr float kAfterAttack = 2;   // seconds once the attack has played
constexpr float kEatingPlayer = 3;  // game seconds a zombie player eats
constexpr float kEating = 4;        // game seconds any other zombie eats
constexpr float kEatingExtra = 1;   // real seconds on top
constexpr float kBeforeTurning = 0.5f;

void eatingPose(Character& zombie, bool eating) {
  if (!zombie.anim) return;
  zombie.anim->setBool("Zombie", true);
  zombie.anim->setBool("ZomEat", eating);
  zombie.anim->setBool("ZomWalk", false);
}

const char* bloodPart(const Character& victim) { return victim.type == kind::divaz ? "joint_Torso" : "Spine"; }

}  // namespace

engine::Routine Character::ZombieAttack(int no2) {
  if (agent && !agent->enabled()) {
    agent->updatePosition = true;
    agent->setEnabled(true);
  }
  Character* victim = Main::personAt(no2);
  if (!victim || engine::distance(victim->transform().position(), transform().position()) > kReach) co_return;

  const bool frozeVictim = no2 != people::player;
  if (frozeVictim) victim->freeze = true;
  freeze = true;
  const Ref<Character> zombie(this), held(victim);
  engine::RoutineGuard letGo([zombie, held, frozeVictim] {
    if (held && frozeVictim) held->freeze = false;
    // A zombie cured meanwhile is let go by whoever cured it.
    if (zombie && kind::isZombie(zombie->type)) zombie->freeze = false;
  });
  emotion += 10;
  LookAtNow(no2);
  transform().setPosition(victim->transform().position());
  clearMurderNo(no2);
  killedVoice(no2);
  victim->splash(bloodPart(*victim));
  if (anim) anim->setTrigger("ZomAttack");

  while (isAnime("ZomAttack")) {
    LookAtNow(no2);
    co_await engine::nextFrame();
  }
  co_await engine::waitSeconds(kAfterAttack);
  victim = held.get();
  if (isDead || !victim) co_return;

  victim->splash("Spine");
  // A bitten player lives on as a zombie: the death does not end the game, nor undo a game over under way.
  const bool gameWasOver = Main::isGameOver;
  victim->kill(transform().forward(), 0);
  if (no2 == people::player) {
    victim->isDead = false;
    Main::isGameOver = gameWasOver;
  }

  transform().setPosition(victim->transform().position());
  LookAtNow(no2);
  victim->splash("Spine");
  if (type > kind::zombieMan) say("Om nom nom nom", "狼吞虎咽");
  if (main && main->caniOS()) playSound(main->se15);
  eatingPose(*this, true);
  hungry /= 2;
  co_await engine::waitSeconds((no == playerNo ? kEatingPlayer : kEating) / Main::speed4 + kEatingExtra);
  victim = held.get();
  if (!victim) co_return;

  eatingPose(*this, false);
  showTalkText("");
  hungry = 0;
  victim->isDead = false;
  restoreRagDoll(no2, true, true);
  co_await engine::waitSeconds(kBeforeTurning);
  victim = held.get();
  if (!victim) co_return;

  if (no2 == people::player && victim->cc) victim->cc->setEnabled(true);
  makeZombie(no2);
  freeze = false;
}
