// The love injection: the actor calls out while her heart flies to the target's head, pass after pass,
// standing still meanwhile. At the maid cafe it ends once the customer leaves, and pleases a customer
// who stayed; against a zombie it cures it; its healing form heals the target fully.
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"
#include "engine/routine/routine.h"
#include "game/director/main.h"
#include "game/person/character.h"
#include "game/schedule/cafe.h"

namespace {

enum Ending { kCafeLiking, kCure, kHealing };

constexpr int kCafePasses = 2, kCafeFrames = 40;
constexpr int kLongPasses = 4, kLongFrames = 100;
constexpr float kLiking = 5;
constexpr float kLetGo = 3;  // game seconds before the target may move again

engine::Vec3 headOf(const Character& target) {
  return target.playerHead ? target.playerHead->transform().position() : target.transform().position();
}

}  // namespace

engine::Routine Character::stateHeartAttack(int no2) { return heartShow(no2, kCafeLiking); }

engine::Routine Character::stateHeartAttack2(int no2) { return heartShow(no2, kCure); }

engine::Routine Character::stateHeartAttack3(int no2) { return heartShow(no2, kHealing); }

engine::Routine Character::heartShow(int no2, int ending) {
  const bool atCafe = ending == kCafeLiking;
  const auto inCafe = [no2, atCafe] { return !atCafe || cafe::visitStep(no2) != 0; };
  if (atCafe) {
    showTalkText("");
    if (!inCafe()) co_return;
  }
  freeze = true;
  const Ref<engine::render::ParticleEmitter> effect = heart;
  const engine::Vec3 home = effect ? effect->object().transform().position() : engine::Vec3{0};
  // Stopped early or not, the actor is let go and her heart comes back, and a target held for the cure
  // or the healing may move again.
  const Ref<Character> actor(this);
  engine::RoutineGuard restore([actor, effect, home] {
    if (effect) {
      effect->stop();
      effect->object().transform().setPosition(home);
    }
    if (actor) {
      actor->showTalkText("");
      actor->freeze = false;
    }
  });
  const Ref<Character> held(atCafe ? nullptr : Main::personAt(no2));
  engine::RoutineGuard letGo([held] {
    if (held) held->freeze = false;
  });
  if (effect) effect->play();
  if (anim) anim->setTrigger("HeartInjection");

  const int passes = atCafe ? kCafePasses : kLongPasses;
  const int framesPerPass = atCafe ? kCafeFrames : kLongFrames;
  for (int pass = 0; pass < passes;) {
    say("Moe\n Moe\n injection!", "萌，萌，萌~ ~！");
    co_await engine::nextFrame();
    if (effect) effect->object().transform().setPosition(home);
    for (int frame = 0; frame < framesPerPass && inCafe(); ++frame) {
      if (const Character* target = Main::personAt(no2); target && effect) {
        engine::Transform& at = effect->object().transform();
        at.setPosition(glm::mix(at.position(), headOf(*target), engine::Time::frameTime()));
      }
      co_await engine::nextFrame();
      LookAtNow(no2);
    }
    if (!inCafe()) break;
    ++pass;
  }
  restore.run();

  if (atCafe) {
    if (Character* target = Main::personAt(no2); target && inCafe()) target->sendEval0(no, kLiking);
    co_return;
  }
  if (ending == kCure) {
    RestoreZombie(no2);
  } else if (Character* target = Main::personAt(no2)) {
    target->hp = target->hpMax;
    target->pointText("hp recovery", engine::Vec4(1, 1, 1, 1));
  }
  co_await engine::waitSeconds(cafe::pause(kLetGo));
}
