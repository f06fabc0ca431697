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
#include "game/schedule/school_day.h"

namespace {

constexpr int kCafePasses = 2, kCafeFrames = 40;
constexpr int kLongPasses = 4, kLongFrames = 100;
constexpr float kCafeLiking = 5;
constexpr float kLetGo = 3;  // game seconds before the target may move again

float letGoPause() { return school_day::speedDivided(kLetGo) + 1; }

engine::Vec3 headOf(const Character& target) {
  return target.playerHead ? target.playerHead->transform().position() : target.transform().position();
}

// However a long show ends, its target may move again.
engine::RoutineGuard releaseTarget(int no2) {
  const engine::Ref<Character> target(Main::personAt(no2));
  return engine::RoutineGuard([target] {
    if (target) target->freeze = false;
  });
}

}  // namespace

engine::Routine Character::heartShow(int no2, int passes, int framesPerPass, bool whileInCafe) {
  const auto inCafe = [no2, whileInCafe] { return !whileInCafe || cafe::visitStep(no2) != 0; };
  freeze = true;
  const Ref<engine::render::ParticleEmitter> effect = heart;
  const engine::Vec3 home = effect ? effect->object().transform().position() : engine::Vec3{0};
  // Stopped early or not, the actor is let go and her heart comes back.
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
  if (effect) effect->play();
  if (anim) anim->setTrigger("HeartInjection");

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
  if (whileInCafe && inCafe())
    if (Character* target = Main::personAt(no2)) target->sendEval0(no, kCafeLiking);
}

engine::Routine Character::stateHeartAttack(int no2) {
  showTalkText("");
  if (cafe::visitStep(no2) == 0) co_return;
  co_await startRoutine(heartShow(no2, kCafePasses, kCafeFrames, true));
}

engine::Routine Character::stateHeartAttack2(int no2) {
  const engine::RoutineGuard letGo = releaseTarget(no2);
  co_await startRoutine(heartShow(no2, kLongPasses, kLongFrames, false));
  RestoreZombie(no2);
  co_await engine::waitSeconds(letGoPause());
}

engine::Routine Character::stateHeartAttack3(int no2) {
  const engine::RoutineGuard letGo = releaseTarget(no2);
  co_await startRoutine(heartShow(no2, kLongPasses, kLongFrames, false));
  if (Character* target = Main::personAt(no2)) {
    target->hp = target->hpMax;
    target->pointText("hp recovery", engine::Vec4(1, 1, 1, 1));
  }
  co_await engine::waitSeconds(letGoPause());
}
